/*
 * Builds WAV files in memory and checks which ones checkWavHeader takes, what it reads from them,
 * and how large convertedWaveBytes says the sound becomes on a device. A refused file gives an
 * empty optional, so the tests assert a value before they read the header. The size test passes
 * its files through checkWavHeader first, so each of its rows must also be a playable file.
 */
#include "sound/wav_header.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <string>

#include "tests/support/le_bytes.h"
#include "tests/support/wave_bytes.h"

namespace {

// A 48 kHz stereo file with the extensible tag 0xFFFE, whose real format stands in the first two
// bytes of the sub-format. The fmt chunk is 40 bytes long, so the samples start at 12 + 8 + 40 + 8
// = 68. At 16 bits a frame is 2 * 16 / 8 = 4 bytes. The last 14 bytes are passed with their length
// because they contain zeros, at which a plain C string would end.
QByteArray extensible(int subFormat, int bits) {
    const QByteArray fmt = LeBytes()
                               .raw("fmt ")
                               .i32(40)
                               .i16(0xFFFE)
                               .i16(2)
                               .i32(48000)
                               .i32(48000 * 2 * bits / 8)
                               .i16(2 * bits / 8)
                               .i16(bits)
                               .i16(22)
                               .i16(bits)
                               .i32(3)
                               .i16(subFormat)
                               .raw(QByteArray("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38"
                                               "\x9B\x71",
                                               14));
    return riff(fmt + LeBytes().raw("data").i32(64).zeros(64).bytes());
}

TEST(WavHeaderTest, PlayableFormatsAreTakenWithTheirFields) {
    // The size field says 3 and leaves out the pad byte, so the chunk takes 8 + 3 + 1 = 12 bytes
    // and moves the samples from offset 44 to 56. A reader that skipped only 3 bytes would miss
    // the fmt chunk.
    const QByteArray list = LeBytes().raw("LIST").i32(3).raw("abc").zeros(1);  // padded
    const struct {
        const char* name;
        QByteArray file;
        WavSampleFormat format;
        int channels, bits, rate;
        qsizetype dataOffset, dataBytes;
    } cases[] = {
        {"16-bit stereo", wave({}), WavSampleFormat::Pcm, 2, 16, 44100, 44, 400},
        {"8-bit mono 8 kHz", wave({.channels = 1, .rate = 8000, .bits = 8}), WavSampleFormat::Pcm,
         1, 8, 8000, 44, 400},
        {"24-bit 8 channels 192 kHz",
         wave({.channels = 8, .rate = 192000, .bits = 24, .dataBytes = 48}), WavSampleFormat::Pcm,
         8, 24, 192000, 44, 48},
        {"32-bit float", wave({.tag = 3, .channels = 1, .bits = 32}), WavSampleFormat::IeeeFloat, 1,
         32, 44100, 44, 400},
        {"extensible PCM", extensible(1, 16), WavSampleFormat::Pcm, 2, 16, 48000, 68, 64},
        {"extensible float", extensible(3, 32), WavSampleFormat::IeeeFloat, 2, 32, 48000, 68, 64},
        {"odd chunk before fmt", riff(list + fmtChunk({}) + dataChunk({})), WavSampleFormat::Pcm, 2,
         16, 44100, 56, 400},
        {"odd data, pad missing at the end", wave({.channels = 1, .bits = 8, .dataBytes = 401}),
         WavSampleFormat::Pcm, 1, 8, 44100, 44, 401},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto header = checkWavHeader(c.file);
        ASSERT_TRUE(header.has_value());
        EXPECT_EQ(header->format, c.format);
        EXPECT_EQ(header->channels, c.channels);
        EXPECT_EQ(header->bitsPerSample, c.bits);
        EXPECT_EQ(header->sampleRate, c.rate);
        EXPECT_EQ(header->dataOffset, c.dataOffset);
        EXPECT_EQ(header->dataBytes, c.dataBytes);
    }
}

TEST(WavHeaderTest, AnythingElseIsRefused) {
    const QByteArray good = wave({});
    QByteArray riffPastEnd = good;
    // Raises the low byte of the little-endian RIFF size by one, so that it claims one byte more
    // than the file has.
    riffPastEnd[4] = static_cast<char>(riffPastEnd[4] + 1);
    QByteArray notWave = good;
    // Four bytes replace four, so the sizes stay right and only the form type is wrong.
    notWave.replace(8, 4, "AVI ");
    const struct {
        const char* name;
        QByteArray file;
    } cases[] = {
        {"empty", {}},
        {"RIFF alone", good.left(12)},
        {"header cut inside fmt", good.left(30)},
        {"not WAVE", notWave},
        {"RIFF size past the end", riffPastEnd},
        {"data size past the end", wave({.dataBytes = 400, .samplesWritten = 399})},
        {"1 Hz, the mixer's resampler would ask for gigabytes",
         wave({.channels = 1, .rate = 1, .bits = 8, .dataBytes = 200000})},
        {"7,999 Hz", wave({.rate = 7999})},
        {"192,001 Hz", wave({.rate = 192001})},
        {"no channel", wave({.channels = 0, .blockAlign = 2})},
        {"9 channels", wave({.channels = 9})},
        {"4 bits", wave({.bits = 4, .blockAlign = 1})},
        {"12 bits", wave({.bits = 12, .blockAlign = 3})},
        {"64-bit float", wave({.tag = 3, .bits = 64})},
        {"16-bit float", wave({.tag = 3, .bits = 16})},
        {"ADPCM", wave({.tag = 2})},
        {"block align not a frame", wave({.blockAlign = 3})},
        {"extensible, other sub-format GUID", extensible(2, 16)},
        {"no samples", wave({.dataBytes = 0})},
        {"data before fmt", riff(dataChunk({}) + fmtChunk({}))},
        {"no data chunk", riff(fmtChunk({}))},
        {"two fmt chunks", riff(fmtChunk({}) + fmtChunk({}) + dataChunk({}))},
        {"a chunk past the end", riff(LeBytes().raw("LIST").i32(100).zeros(10))},
        {"fmt chunk too short",
         riff(LeBytes().raw("fmt ").i32(8).zeros(8).bytes() + dataChunk({}))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(checkWavHeader(c.file).has_value());
    }
}

// The size after the mixer's conversion, on a device of 44.1 kHz 16-bit stereo and on one of
// 48 kHz 16-bit mono: frames scale by the rates (rounded up), bytes by the device's frame size.
TEST(WavHeaderTest, ConvertedSizeFollowsTheDeviceFormat) {
    // Rate, channels, bytes per sample: a frame is 4 bytes on the first device and 2 on the
    // second.
    const DeviceFormat cd{44100, 2, 2};
    const DeviceFormat mono48{48000, 1, 2};
    const struct {
        const char* name;
        WaveFields fields;
        DeviceFormat device;
        qint64 bytes;
    } cases[] = {
        {"already the device's format", {.dataBytes = 400}, cd, 400},
        {"8 kHz mono 8-bit grows 22 times",
         {.channels = 1, .rate = 8000, .bits = 8, .dataBytes = 8000},
         cd,
         176400},
        {"one frame rounds up", {.channels = 1, .rate = 8000, .bits = 8, .dataBytes = 1}, cd, 24},
        {"192 kHz 24-bit 8 channels shrinks",
         {.channels = 8, .rate = 192000, .bits = 24, .dataBytes = 192000 * 24},
         cd,
         176400},
        {"a part frame at the end is dropped",
         {.channels = 1, .bits = 16, .dataBytes = 401},
         mono48,
         436},
        {"stereo float onto mono 16-bit",
         {.tag = 3, .rate = 48000, .bits = 32, .dataBytes = 8000},
         mono48,
         2000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto header = checkWavHeader(wave(c.fields));
        ASSERT_TRUE(header.has_value());
        EXPECT_EQ(convertedWaveBytes(*header, c.device), c.bytes);
    }
}

}  // namespace
