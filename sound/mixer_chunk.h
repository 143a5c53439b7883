#pragma once

#include <QByteArray>
#include <cstdint>

// A sound in the audio output's format (16-bit native samples at its rate and channel count), as
// the channel mixer plays it.
struct MixerChunk {
    std::uint8_t* bytes = nullptr;
    std::uint32_t length = 0;
    // Whether the chunk frees its bytes (they come from SDL_malloc).
    bool owned = false;
};

// A chunk over these bytes; with owned, the chunk frees them, else they must outlive it.
MixerChunk* newMixerChunk(std::uint8_t* bytes, std::uint32_t length, bool owned);
void freeMixerChunk(MixerChunk* chunk);

// A wave file's samples converted to 16-bit native order at this rate and channel count by SDL's
// loader and converter, byte for byte as SDL_mixer's Mix_LoadWAV_RW converts them; null when SDL
// cannot read the file. freeMixerChunk frees it.
MixerChunk* convertedWaveChunk(const QByteArray& bytes, int frequency, int channels);
