#include "sound/pcm_samples.h"

#include <cstdlib>

namespace pcm {
namespace {

void putU16(QByteArray& out, std::uint16_t v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>(v >> 8));
}

void putU32(QByteArray& out, std::uint32_t v) {
    putU16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    putU16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

QByteArray encodeWave(const std::vector<std::int16_t>& samples, int sampleRate, int channels) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto blockAlign = static_cast<std::uint16_t>(channels * 2);
    QByteArray out;
    out.reserve(static_cast<qsizetype>(44 + dataBytes));
    out.append("RIFF");
    putU32(out, 36 + dataBytes);
    out.append("WAVEfmt ");
    putU32(out, 16);
    putU16(out, 1);  // PCM
    putU16(out, static_cast<std::uint16_t>(channels));
    putU32(out, static_cast<std::uint32_t>(sampleRate));
    putU32(out, static_cast<std::uint32_t>(sampleRate) * blockAlign);
    putU16(out, blockAlign);
    putU16(out, 16);
    out.append("data");
    putU32(out, dataBytes);
    for (std::int16_t s : samples) putU16(out, static_cast<std::uint16_t>(s));
    return out;
}

void trimSilentTail(std::vector<std::int16_t>& samples, int channels, int threshold) {
    if (channels <= 0) return;
    const std::size_t frameSize = static_cast<std::size_t>(channels);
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
        const int magnitude = std::abs(static_cast<int>(samples[i]));
        if (magnitude > highest) highest = magnitude;
    }
    return highest;
}

}  // namespace pcm
