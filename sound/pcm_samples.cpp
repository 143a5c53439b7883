/*
 * Turns interleaved 16-bit samples into an in-memory WAVE file and cuts the quiet end off them,
 * frame by frame, using the same peak measurement that callers can use.
 */
#include "sound/pcm_samples.h"

#include <cstdlib>

#include "platform/le_codec.h"

namespace pcm {

QByteArray encodeWave(const std::vector<std::int16_t>& samples, int sampleRate, int channels) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto blockAlign = static_cast<std::uint16_t>(channels * 2);
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(44 + dataBytes));
    LeWriter out(bytes);
    out.bytes("RIFF");
    // The RIFF size leaves out its own 8-byte chunk header: 6 samples give 12 data bytes, so 48 is
    // written here in a file of 56.
    out.uint32(36 + dataBytes);
    out.bytes("WAVEfmt ");
    out.uint32(16);
    out.uint16(1);  // PCM
    out.uint16(static_cast<std::uint16_t>(channels));
    out.uint32(static_cast<std::uint32_t>(sampleRate));
    out.uint32(static_cast<std::uint32_t>(sampleRate) * blockAlign);
    out.uint16(blockAlign);
    out.uint16(16);
    out.bytes("data");
    out.uint32(dataBytes);
    for (std::int16_t s : samples) out.int16(s);
    return bytes;
}

void trimSilentTail(std::vector<std::int16_t>& samples, int channels, int threshold) {
    if (channels <= 0) return;
    const std::size_t frameSize = static_cast<std::size_t>(channels);
    // The division leaves out an incomplete last frame: 7 samples in 2 channels count as 3 frames,
    // so at most 6 samples remain.
    std::size_t frames = samples.size() / frameSize;
    while (frames > 0) {
        const std::int16_t* frame = samples.data() + (frames - 1) * frameSize;
        if (peak(frame, frameSize) > threshold) break;
        --frames;
    }
    samples.resize(frames * frameSize);
}

int peak(const std::int16_t* samples, std::size_t count) {
    int highest = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Widened before abs, as -32768 has the magnitude 32768, which a signed 16-bit number
        // cannot hold.
        const int magnitude = std::abs(static_cast<int>(samples[i]));
        if (magnitude > highest) highest = magnitude;
    }
    return highest;
}

}  // namespace pcm
