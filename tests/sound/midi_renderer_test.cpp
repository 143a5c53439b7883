/*
 * Renders sample MIDI data to 16-bit stereo samples and checks their length, loudness and
 * repeatability, and that unusable input gives an empty result. Tests that need real sound are
 * skipped when no soundfont is installed; the last one runs regardless.
 */
#include "sound/midi_renderer.h"

#include <gtest/gtest.h>

#include "sound/pcm_samples.h"
#include "tools/sample_sounds/sample_sounds.h"

namespace {

constexpr int kFrameRate = MidiRenderer::kSampleRate;

class MidiRendererTest : public ::testing::Test {
protected:
    // A skip in SetUp also keeps the test body from running.
    void SetUp() override {
        if (defaultSoundFontPath().isEmpty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    }
};

TEST_F(MidiRendererTest, TuneRendersToStereoWithoutItsSilentTail) {
    MidiRenderer renderer(defaultSoundFontPath());
    ASSERT_TRUE(renderer.ready());
    const std::vector<std::int16_t> samples = renderer.render(sampleSounds::tuneMidi());
    // Left and right samples alternate, so one second holds twice the frame rate.
    const double seconds = static_cast<double>(samples.size()) / (2.0 * kFrameRate);
    // Eight notes at 120 beats a minute last 7 beats, 3.5 s, then the vibraphone rings on a little.
    EXPECT_GT(seconds, 3.5);
    // At most 7 s in all, so a long silent tail left on the end would fail.
    EXPECT_LT(seconds, 3.5 + 3.5);
    EXPECT_GT(pcm::peak(samples.data(), samples.size()), 3000);
    ASSERT_GE(samples.size(), 2u);
    // The last two samples are the final frame, left and right; a peak above 8 shows that the cut
    // falls where sound is still present.
    EXPECT_GT(pcm::peak(samples.data() + samples.size() - 2, 2), 8);
}

TEST_F(MidiRendererTest, SoundFontServesManyRenders) {
    MidiRenderer renderer(defaultSoundFontPath());
    const std::vector<std::int16_t> first = renderer.render(sampleSounds::tuneMidi());
    const std::vector<std::int16_t> second = renderer.render(sampleSounds::tuneMidi());
    EXPECT_FALSE(first.empty());
    // The tail ends where the reverb fades under the threshold, which varies by a few milliseconds.
    const auto tenthOfASecond = static_cast<double>(2 * kFrameRate / 10);
    // The tolerance is 0.1 s counted in samples of both channels.
    EXPECT_NEAR(static_cast<double>(first.size()), static_cast<double>(second.size()),
                tenthOfASecond);
}

TEST_F(MidiRendererTest, WhatIsNotAMidiFileRendersNothing) {
    MidiRenderer renderer(defaultSoundFontPath());
    const QByteArray tune = sampleSounds::tuneMidi();
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("not a sound at all"),
        sampleSounds::toneWave(100, 440.0),
        tune.left(20),  // header and a cut track
        QByteArray(tune).replace(0, 4, "RIFF"),
    };
    for (const QByteArray& bytes : cases)
        EXPECT_TRUE(renderer.render(bytes).empty()) << bytes.left(8).toHex().constData();
}

// Not part of the fixture, so it runs without an installed soundfont. An empty path and a missing
// file both leave the renderer not ready, and rendering a good tune then gives nothing.
TEST(MidiRendererWithoutSoundFontTest, RendersNothing) {
    for (const QString& path : {QString(), QStringLiteral("/nonexistent/TimGM6mb.sf2")}) {
        MidiRenderer renderer(path);
        EXPECT_FALSE(renderer.ready());
        EXPECT_TRUE(renderer.render(sampleSounds::tuneMidi()).empty());
    }
}

}  // namespace
