/*
 * Synthesises short wave sounds and builds MIDI files byte by byte, with no input but the
 * arguments. Wave sounds are mixed as doubles, turned into 16-bit samples by quantise and wrapped
 * by pcm::encodeWave. MIDI pieces collect their events in a byte array, each preceded by its delta
 * time, and midiFile then adds the end mark and the headers, so callers must not add an end of
 * track themselves.
 */
#include "tools/sample_sounds/sample_sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "sound/pcm_samples.h"

namespace sampleSounds {
namespace {

constexpr int kRate = 22050;

// A bell-like strike: the tone and two partials, dying away exponentially.
void addStrike(std::vector<double>& mix, double startSeconds, double frequency, double seconds) {
    const auto first = static_cast<std::size_t>(startSeconds * kRate);
    const auto count = static_cast<std::size_t>(seconds * kRate);
    // Only ever grows the mix, with silence, so strikes may overlap and come in any order. In the
    // chime the second starts at sample 7717 while the first still sounds, and the mix ends at
    // 19844 samples, about 0.9 s.
    if (mix.size() < first + count) mix.resize(first + count, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The second factor rises from 0 to 1 in the first 5 ms, so that the strike does not start
        // with a click.
        const double envelope = std::exp(-4.0 * t) * std::min(1.0, t * 200.0);
        const double w = 2.0 * std::numbers::pi * frequency * t;
        mix[first + i] +=
            envelope * (0.6 * std::sin(w) + 0.25 * std::sin(2.0 * w) + 0.1 * std::sin(3.0 * w));
    }
}

std::vector<std::int16_t> quantise(const std::vector<double>& mix, double level) {
    std::vector<std::int16_t> samples;
    samples.reserve(mix.size());
    // Clamping comes before the conversion, since a sum of strikes may exceed 1 and would not fit
    // 16 bits. Full scale is 32767 both ways.
    for (double v : mix)
        samples.push_back(
            static_cast<std::int16_t>(std::lround(std::clamp(v * level, -1.0, 1.0) * 32767.0)));
    return samples;
}

// Writes the lowest bytes of the value, highest first; bytes must be 1 to 4. 500000 in 3 bytes
// gives 07 A1 20.
void putBigEndian(QByteArray& out, std::uint32_t value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        out.append(static_cast<char>((value >> shift) & 0xFF));
}

// Seven bits a byte, highest group first, with the top bit set on all but the last byte. 960 is 7
// * 128 + 64 and gives 87 40; zero still takes one byte. Five groups hold any 32-bit value.
void putVariableLength(QByteArray& out, std::uint32_t value) {
    std::uint8_t groups[5];
    int n = 0;
    do {
        groups[n++] = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (n-- > 0) out.append(static_cast<char>(groups[n] | (n > 0 ? 0x80 : 0x00)));
}

// A standard MIDI file of format 0 around one track's events.
QByteArray midiFile(int ticksPerQuarter, const QByteArray& events) {
    QByteArray track = events;
    putVariableLength(track, 0);
    track.append("\xFF\x2F\x00", 3);  // end of track
    QByteArray file("MThd");
    putBigEndian(file, 6, 4);
    putBigEndian(file, 0, 2);  // format 0
    putBigEndian(file, 1, 2);  // one track
    putBigEndian(file, static_cast<std::uint32_t>(ticksPerQuarter), 2);
    file.append("MTrk");
    // The length must include the end mark, so it is taken after that was appended.
    putBigEndian(file, static_cast<std::uint32_t>(track.size()), 4);
    file.append(track);
    return file;
}

void putEvent(QByteArray& track, std::uint32_t delta, int status, int a, int b) {
    putVariableLength(track, delta);
    track.append(static_cast<char>(status));
    track.append(static_cast<char>(a));
    track.append(static_cast<char>(b));
}

}  // namespace

QByteArray chimeWave() {
    std::vector<double> mix;
    addStrike(mix, 0.0, 1318.5, 0.55);   // E6
    addStrike(mix, 0.35, 1046.5, 0.55);  // C6
    return pcm::encodeWave(quantise(mix, 0.8), kRate, 1);
}

QByteArray denseMidi(int seconds, int seed) {
    constexpr int kTicksPerQuarter = 480;
    constexpr int kSixteenth = kTicksPerQuarter / 4;
    constexpr int kChannels = 8;
    constexpr int kChord = 4;
    const std::uint8_t programs[kChannels] = {0, 11, 19, 24, 33, 48, 56, 73};
    QByteArray track;
    putVariableLength(track, 0);
    track.append("\xFF\x51\x03", 3);  // tempo: 500000 us a quarter
    putBigEndian(track, 500000, 3);
    for (int c = 0; c < kChannels; ++c) {
        putVariableLength(track, 0);
        track.append(static_cast<char>(0xC0 | c));
        track.append(static_cast<char>(programs[c]));
    }
    const int steps = seconds * 8;  // sixteenths at two quarters a second
    for (int step = 0; step < steps; ++step) {
        // The 32 notes of a step start on the same tick. With seed 0, step 1, channel 2, n 3 gives
        // 36 + (7 + 10 + 12) % 60 = 65.
        for (int c = 0; c < kChannels; ++c)
            for (int n = 0; n < kChord; ++n)
                putEvent(track, 0, 0x90 | c, 36 + (step * 7 + c * 5 + n * 4 + seed) % 60, 90);
        // The first note-off carries the whole sixteenth, 120 ticks, and the others follow at 0,
        // so all notes end together. The note formula must match the one above, or notes would be
        // left sounding.
        for (int c = 0; c < kChannels; ++c)
            for (int n = 0; n < kChord; ++n)
                putEvent(track, c == 0 && n == 0 ? kSixteenth : 0, 0x80 | c,
                         36 + (step * 7 + c * 5 + n * 4 + seed) % 60, 0);
    }
    return midiFile(kTicksPerQuarter, track);
}

QByteArray tuneMidi(int notes) {
    constexpr int kTicksPerQuarter = 480;
    constexpr std::uint8_t kVibraphone = 11;
    const std::uint8_t tune[] = {76, 72, 74, 67, 67, 74, 76, 72};  // E5 C5 D5 G4, G4 D5 E5 C5
    QByteArray track;
    putVariableLength(track, 0);
    track.append("\xFF\x51\x03", 3);  // tempo: 500000 us a quarter
    putBigEndian(track, 500000, 3);
    putVariableLength(track, 0);
    track.append(static_cast<char>(0xC0));
    track.append(static_cast<char>(kVibraphone));
    // Negative counts become 0 before the conversion to an unsigned type, and larger ones stop at
    // the eight notes of the tune.
    const std::size_t count = std::min<std::size_t>(std::max(notes, 0), std::size(tune));
    for (std::size_t i = 0; i < count; ++i) {
        // The last note of each phrase lasts 960 ticks, 1 s, the others 240, 0.25 s: 3 * 0.25 + 1
        // = 1.75 s a phrase.
        const int length = (i == 3 || i == 7) ? 2 * kTicksPerQuarter : kTicksPerQuarter / 2;
        putVariableLength(track, 0);
        track.append(static_cast<char>(0x90));
        track.append(static_cast<char>(tune[i]));
        track.append(static_cast<char>(100));
        putVariableLength(track, static_cast<std::uint32_t>(length));
        track.append(static_cast<char>(0x80));
        track.append(static_cast<char>(tune[i]));
        track.append(static_cast<char>(0));
    }
    return midiFile(kTicksPerQuarter, track);
}

QByteArray toneWave(int milliseconds, double frequency) {
    // Widened before multiplying, as milliseconds * 22050 would overflow a 32-bit int beyond about
    // 97 s. Part samples are dropped: 10 ms gives 220.
    const auto count =
        static_cast<std::size_t>(static_cast<long long>(milliseconds) * kRate / 1000);
    std::vector<double> mix(count);
    for (std::size_t i = 0; i < count; ++i)
        mix[i] = std::sin(2.0 * std::numbers::pi * frequency * static_cast<double>(i) / kRate);
    return pcm::encodeWave(quantise(mix, 0.5), kRate, 1);
}

}  // namespace sampleSounds
