#pragma once

#include <future>

// Reads the machine's fonts into the font database and opens the Japanese faces, on a thread of
// its own: this takes about as long as making the windows, which go on meanwhile, and the first
// text the GUI thread lays out or draws finds the database ready. Only where the process may run
// on more than one processor; elsewhere nothing is started and the future is not valid. Call it
// once the application object exists, and wait for a valid result before that object goes.
std::future<void> warmUpFaces();
