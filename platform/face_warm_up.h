#pragma once

#include <future>

// Reads the machine's fonts into the font database and opens the Japanese faces, on a thread of
// its own: this takes about as long as making the windows, which go on meanwhile, and the first
// text the GUI thread lays out or draws finds the database ready. Call it once the application
// object exists, and wait for the result before that object goes.
std::future<void> warmUpFaces();
