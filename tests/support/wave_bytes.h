#pragma once

#include <QByteArray>
#include <cstdint>

#include "tests/support/le_bytes.h"

// A wave file's "fmt " and "data" chunks written by hand, field by field, so that a test can give
// any field a value no encoder would write (0x8000 channels, a length past the end of the file).
struct WaveFields {
    std::int64_t tag = 1;
    std::int64_t channels = 2;
    std::int64_t rate = 44100;
    std::int64_t bits = 16;
    std::int64_t blockAlign = -1;      // -1: channels times the sample size
    std::int64_t dataBytes = 400;      // the declared size
    std::int64_t samplesWritten = -1;  // -1: as many as declared
};

inline QByteArray fmtChunk(const WaveFields& f) {
    const std::int64_t align = f.blockAlign >= 0 ? f.blockAlign : f.channels * f.bits / 8;
    return LeBytes()
        .raw("fmt ")
        .i32(16)
        .i16(f.tag)
        .i16(f.channels)
        .i32(f.rate)
        .i32(f.rate * align)
        .i16(align)
        .i16(f.bits);
}

// The samples are silence: 0x80 for 8-bit (unsigned) samples, 0 for the others.
inline QByteArray dataChunk(const WaveFields& f) {
    const std::int64_t written = f.samplesWritten >= 0 ? f.samplesWritten : f.dataBytes;
    return LeBytes()
        .raw("data")
        .i32(f.dataBytes)
        .raw(QByteArray(static_cast<qsizetype>(written), f.bits == 8 ? '\x80' : '\0'));
}

// "RIFF", the size of what follows, "WAVE", then the chunks.
inline QByteArray riff(const QByteArray& chunks) {
    return LeBytes().raw("RIFF").i32(4 + chunks.size()).raw("WAVE").raw(chunks);
}

inline QByteArray wave(const WaveFields& f) { return riff(fmtChunk(f) + dataChunk(f)); }
