// Feeds arbitrary bytes to the wave header check. Whatever the bytes, it must stay inside them
// (the sanitizers watch), and a header it takes must describe samples that lie in the file in a
// format the mixer plays.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "sound/wav_header.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto header = checkWavHeader(bytes);
    if (!header) return 0;
    if (header->dataOffset < 12 || header->dataBytes <= 0 ||
        header->dataOffset + header->dataBytes > bytes.size())
        std::abort();
    if (header->channels < WavLimits::kMinChannels || header->channels > WavLimits::kMaxChannels ||
        header->sampleRate < WavLimits::kMinSampleRate ||
        header->sampleRate > WavLimits::kMaxSampleRate || header->bitsPerSample % 8 != 0 ||
        header->bitsPerSample < 8 || header->bitsPerSample > 32)
        std::abort();
    if (header->format == WavSampleFormat::IeeeFloat && header->bitsPerSample != 32) std::abort();
    return 0;
}
