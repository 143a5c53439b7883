#include "sound/channel_mixer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "sound/mixer_chunk.h"

namespace {

std::vector<int> endedChannels;
void recordEnd(int channel) { endedChannels.push_back(channel); }

// A chunk of 16-bit samples that it does not own.
struct Samples {
    std::vector<std::int16_t> values;
    MixerChunk chunk{};
    explicit Samples(std::vector<std::int16_t> v) : values(std::move(v)) {
        chunk.bytes = reinterpret_cast<std::uint8_t*>(values.data());
        chunk.length = static_cast<std::uint32_t>(values.size() * 2);
    }
};

// One buffer of the output, mixed by hand as SDL's audio thread would.
std::vector<std::int16_t> mixBuffer(ChannelMixer& mixer, std::size_t samples) {
    std::vector<std::int16_t> out(samples, 12345);
    mixer.mix(reinterpret_cast<std::uint8_t*>(out.data()), static_cast<int>(samples * 2));
    return out;
}

class ChannelMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        endedChannels.clear();
        mixer.setFinished(&recordEnd);
    }
    ChannelMixer mixer;
};

// A chunk shorter than the buffer plays once and silence follows; its end is reported once. Two
// channels at once are added, and what goes past the 16-bit range is clipped.
TEST_F(ChannelMixerTest, ChannelsAreAddedWithClippingAndEachEndIsReportedOnce) {
    Samples first({1000, -1000, 30000, -30000});
    Samples second({500, 500, 10000, -10000, 7});
    ASSERT_TRUE(mixer.play(0, &first.chunk, false));
    ASSERT_TRUE(mixer.play(5, &second.chunk, false));
    EXPECT_EQ(mixer.playingCount(), 2);
    EXPECT_EQ(mixBuffer(mixer, 8),
              (std::vector<std::int16_t>{1500, -500, 32767, -32768, 7, 0, 0, 0}));
    EXPECT_EQ(endedChannels, (std::vector<int>{0, 5}));
    EXPECT_EQ(mixer.playingCount(), 0);
    EXPECT_EQ(mixBuffer(mixer, 4), (std::vector<std::int16_t>(4, 0)));
    EXPECT_EQ(endedChannels.size(), 2u);
}

// A chunk longer than the buffer goes on where it stopped; a looping one starts over within the
// same buffer and never ends by itself.
TEST_F(ChannelMixerTest, PlaysGoOnAcrossBuffersAndLoopsStartOver) {
    Samples tone({1, 2, 3, 4, 5, 6});
    Samples loop({10, 20, 30});
    mixer.play(1, &tone.chunk, false);
    mixer.play(2, &loop.chunk, true);
    EXPECT_EQ(mixBuffer(mixer, 4), (std::vector<std::int16_t>{11, 22, 33, 14}));
    EXPECT_EQ(mixBuffer(mixer, 4), (std::vector<std::int16_t>{25, 36, 10, 20}));
    EXPECT_EQ(endedChannels, std::vector<int>{1});
    EXPECT_TRUE(mixer.playing(2));
    EXPECT_FALSE(mixer.playing(1));
}

// An effect writes over a copy of each part of its channel's chunk (the chunk stays as it is),
// and goes with the channel's end; a halt and a newer play both end a play and report it; a
// chunk about to be freed is let go without a report.
TEST_F(ChannelMixerTest, EffectsHaltsAndForgottenChunks) {
    Samples silence({0, 0, 0});
    struct Seen {
        std::vector<int> lengths;
    } seen;
    const ChannelMixer::Effect writeHundreds = [](int, void* stream, int length, void* data) {
        static_cast<Seen*>(data)->lengths.push_back(length);
        auto* samples = static_cast<std::int16_t*>(stream);
        for (int i = 0; i < length / 2; ++i) samples[i] = 100;
    };
    mixer.play(3, &silence.chunk, true);
    mixer.setEffect(3, writeHundreds, &seen);
    EXPECT_EQ(mixBuffer(mixer, 4), (std::vector<std::int16_t>(4, 100)));
    EXPECT_EQ(seen.lengths, (std::vector<int>{6, 2}));
    EXPECT_EQ(silence.values, (std::vector<std::int16_t>{0, 0, 0}));

    mixer.halt(3);
    EXPECT_EQ(endedChannels, std::vector<int>{3});
    mixer.play(3, &silence.chunk, true);
    EXPECT_EQ(mixBuffer(mixer, 2), (std::vector<std::int16_t>(2, 0))) << "the effect went";

    Samples other({9});
    mixer.play(3, &other.chunk, false);
    EXPECT_EQ(endedChannels, (std::vector<int>{3, 3}));
    mixer.play(4, &silence.chunk, true);
    mixer.forget(&silence.chunk);
    EXPECT_FALSE(mixer.playing(4));
    EXPECT_EQ(endedChannels, (std::vector<int>{3, 3}));
    EXPECT_EQ(mixBuffer(mixer, 2), (std::vector<std::int16_t>{9, 0}));
}

}  // namespace
