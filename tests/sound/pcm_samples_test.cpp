#include "sound/pcm_samples.h"

#include <gtest/gtest.h>

namespace {

TEST(PcmSamplesTest, WaveFileIsByteExact) {
    const QByteArray bytes = pcm::encodeWave({1, -2}, 22050, 1);
    const QByteArray expected = QByteArray::fromHex(
        "52494646"
        "28000000"
        "57415645"  // RIFF, 40, WAVE
        "666d7420"
        "10000000"
        "0100"
        "0100"  // fmt , 16, PCM, mono
        "22560000"
        "44ac0000"
        "0200"
        "1000"  // 22050 Hz, 44100 B/s, 2, 16 bits
        "64617461"
        "04000000"
        "0100"
        "feff");  // data, 4 bytes, 1, -2
    EXPECT_EQ(bytes.toHex(), expected.toHex());
}

TEST(PcmSamplesTest, TrimSilentTailKeepsUpToTheLastLoudFrame) {
    struct Case {
        std::vector<std::int16_t> in;
        int channels;
        std::vector<std::int16_t> out;
    };
    const Case cases[] = {
        {{}, 2, {}},
        {{0, 0, 0, 0}, 2, {}},
        {{500, -500, 3, 0, 0, -8}, 2, {500, -500}},  // threshold 8 is still silence
        {{0, 0, 0, 9, 0, 0}, 2, {0, 0, 0, 9}},       // one loud channel keeps the frame
        {{0, 100, 0, 0, 7}, 1, {0, 100}},
        {{0, 0, 0, 40, 5}, 2, {0, 0, 0, 40}},  // a partial frame is dropped
    };
    for (const Case& c : cases) {
        std::vector<std::int16_t> samples = c.in;
        pcm::trimSilentTail(samples, c.channels, 8);
        EXPECT_EQ(samples, c.out);
    }
}

}  // namespace
