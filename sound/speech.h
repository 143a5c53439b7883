#pragma once

// The speech engine that reads the announcements.
namespace speech {

// Creates the engine; false when speech is not available on this machine.
bool InitSpeech();
// Releases the engine (shutdown).
void ReleaseSpeech();

}  // namespace speech
