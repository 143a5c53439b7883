#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

// Interleaved signed 16-bit PCM and the little helpers the sound channels need around it.
namespace pcm {

// A RIFF WAVE file (PCM, 16 bits) holding the interleaved samples.
QByteArray encodeWave(const std::vector<std::int16_t>& samples, int sampleRate, int channels);

// Drops the trailing frames in which no channel's magnitude exceeds threshold.
void trimSilentTail(std::vector<std::int16_t>& samples, int channels, int threshold);

// Largest sample magnitude.
int peak(const std::int16_t* samples, std::size_t count);

}  // namespace pcm
