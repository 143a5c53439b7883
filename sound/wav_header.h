#pragma once

#include <QByteArrayView>
#include <QtGlobal>
#include <optional>

// The wave files the mixer is given: a RIFF WAVE file whose chunks all lie within the file, with
// a "fmt " chunk before its "data" chunk. The format is one the mixer converts without trouble:
// PCM of 8, 16, 24 or 32 bits, or IEEE float of 32 bits (also as WAVE_FORMAT_EXTENSIBLE), 1 to 8
// channels, 8,000 to 192,000 frames a second, each frame exactly channels times the sample size.
// A rate outside that range would make the mixer's resampling ask for a buffer many times the
// file's size; a data chunk longer than the file would read past it.

enum class WavSampleFormat { Pcm, IeeeFloat };

struct WavHeader {
    WavSampleFormat format = WavSampleFormat::Pcm;
    int channels = 0;
    int bitsPerSample = 0;
    int sampleRate = 0;
    // Where the samples start in the file and how many bytes they take (whole frames or not).
    qsizetype dataOffset = 0;
    qsizetype dataBytes = 0;
};

struct WavLimits {
    static constexpr int kMinChannels = 1;
    static constexpr int kMaxChannels = 8;
    static constexpr int kMinSampleRate = 8000;
    static constexpr int kMaxSampleRate = 192000;
};

// The sample format the mixer converts every sound to before it plays it.
struct DeviceFormat {
    int sampleRate = 0;
    int channels = 0;
    int bytesPerSample = 0;
};

// How many bytes the samples of a checked wave take once the mixer has converted them to the
// device's format (rate, channels and sample size): a sound of 8 kHz mono 8-bit grows about 22
// times on a device of 44.1 kHz 16-bit stereo.
qint64 convertedWaveBytes(const WavHeader& header, const DeviceFormat& device);

// The header of a wave file the mixer may be given; nullopt for anything else (not RIFF WAVE, a
// chunk past the end, no "fmt " before "data", a format outside the rules above, no samples).
std::optional<WavHeader> checkWavHeader(QByteArrayView file);
