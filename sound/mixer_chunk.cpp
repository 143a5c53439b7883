/*
 * Decodes WAV bytes into 16-bit chunks for the channel mixer and frees them again. SDL reads the
 * file from memory, and a second buffer is made only when format, rate or channel count must
 * change. The final buffer passes to the chunk, whose owned flag decides whether freeing the chunk
 * releases it.
 */
#include "sound/mixer_chunk.h"

#include <SDL.h>

#include <climits>
#include <cstring>

MixerChunk* newMixerChunk(std::uint8_t* bytes, std::uint32_t length, bool owned) {
    return new MixerChunk{bytes, length, owned};
}

void freeMixerChunk(MixerChunk* chunk) {
    if (!chunk) return;
    if (chunk->owned) SDL_free(chunk->bytes);
    delete chunk;
}

MixerChunk* convertedWaveChunk(const QByteArray& bytes, int frequency, int channels) {
    // SDL takes the size as an int and the channel count as a Uint8, so larger values would be
    // cut.
    if (bytes.size() > INT_MAX || channels < 1 || channels > 255) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SDL_AudioSpec wave{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close rw, on failure too.
    if (!SDL_LoadWAV_RW(rw, 1, &wave, &samples, &length)) return nullptr;
    SDL_AudioCVT cvt{};
    const int needed = SDL_BuildAudioCVT(&cvt, wave.format, wave.channels, wave.freq, AUDIO_S16SYS,
                                         static_cast<Uint8>(channels), frequency);
    if (needed < 0) {
        SDL_FreeWAV(samples);
        return nullptr;
    }
    if (needed > 0) {
        // Whole frames only, in a buffer large enough for every step of the conversion.
        const Uint32 frameBytes = (SDL_AUDIO_BITSIZE(wave.format) / 8) * wave.channels;
        // With 4-byte frames, 1003 loaded bytes become 1000.
        cvt.len = static_cast<int>(frameBytes ? length - length % frameBytes : 0);
        const std::size_t capacity = static_cast<std::size_t>(cvt.len) * cvt.len_mult;
        cvt.buf = static_cast<Uint8*>(SDL_calloc(1, capacity ? capacity : 1));
        if (!cvt.buf) {
            SDL_FreeWAV(samples);
            return nullptr;
        }
        std::memcpy(cvt.buf, samples, static_cast<std::size_t>(cvt.len));
        SDL_FreeWAV(samples);
        if (SDL_ConvertAudio(&cvt) < 0) {
            SDL_free(cvt.buf);
            return nullptr;
        }
        samples = cvt.buf;
        // The converted size, which can be smaller than the buffer's capacity.
        length = static_cast<Uint32>(cvt.len_cvt);
    }
    return newMixerChunk(samples, length, true);
}
