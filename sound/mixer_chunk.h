#pragma once

#include <QByteArray>
#include <cstdint>

struct Mix_Chunk;

// SDL_mixer's chunks made without its output: SDL_mixer's own loaders refuse to work while the
// output is closed, and the mixer device closes it when idle.

// A chunk over bytes already in the output's format; with owned, the chunk frees them (they must
// come from SDL_malloc), else they must outlive it. Null when out of memory.
Mix_Chunk* newMixerChunk(std::uint8_t* bytes, std::uint32_t length, bool owned);

// A wave file's samples converted to 16-bit native order at this rate and channel count, as
// SDL_mixer's Mix_LoadWAV_RW converts them (SDL's loader and converter); null when SDL cannot
// read the file. Mix_FreeChunk frees it.
Mix_Chunk* convertedWaveChunk(const QByteArray& bytes, int frequency, int channels);
