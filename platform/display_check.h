#pragma once

// Whether the X server that DISPLAY names is there: a local one by its socket, any other by a
// connection. Qt ends the program with a long report when it cannot connect, so the start asks
// first and says it in one line instead. True where the check does not apply (no X11 build, or
// a platform other than X11 chosen on purpose).
bool x11DisplayAnswers();
