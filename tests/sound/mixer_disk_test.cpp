#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <algorithm>
#include <string>

#include "sound/midi_renderer.h"
#include "sound/mixer_chunk.h"
#include "sound/mixer_sound_device.h"
#include "sound/pcm_samples.h"
#include "tests/sound/sound_test_files.h"
#include "tools/sample_sounds/sample_sounds.h"

namespace {

// The device writes 16-bit stereo at 44100 Hz.
constexpr int kFramesPerSecond = 44100;

struct DiskCase {
    const char* name;
    QByteArray bytes;
    SoundKind kind;
    double seconds;  // how long the sound is at least audible
};

// The same mixer on SDL's disk driver, which writes every sample it is given into a file, as
// fast as it would be heard: the tune's first phrase shows what the whole tune would.
TEST(MixerDiskTest, WaveAndMidiBothReachTheOutputInFull) {
    if (defaultSoundFontPath().isEmpty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    const DiskCase cases[] = {
        {"tone.wav", sampleSounds::toneWave(500, 660.0), SoundKind::Wave, 0.5},
        {"tune.mid", sampleSounds::tuneMidi(4), SoundKind::Sequencer, 1.75},
    };
    for (const DiskCase& c : cases) {
        SCOPED_TRACE(c.name);
        SoundFiles files;
        const QString output = files.path(QStringLiteral("output.raw"));
        ScopedEnv driver{"SDL_AUDIODRIVER", "disk"};
        ScopedEnv target{"SDL_DISKAUDIOFILE", QFile::encodeName(output)};
        {
            MixerSoundDevice device(defaultSoundFontPath());
            ASSERT_TRUE(device.audioAvailable());
            device.open(QStringLiteral("fareunitS1"),
                        files.write(QString::fromLatin1(c.name), c.bytes), c.kind);
            device.play(QStringLiteral("fareunitS1"), true);
        }  // closing the device flushes the file

        const std::vector<std::int16_t> samples = diskAudioSamples(output);
        EXPECT_GT(pcm::peak(samples.data(), samples.size()), 3000);

        // The synchronous play returned only after the whole sound had been mixed: the audible
        // part of the output lasts as long as the sound.
        const double audible = audibleSeconds(samples, kFramesPerSecond);
        ASSERT_GT(audible, 0);
        EXPECT_GT(audible, c.seconds * 0.95);
    }
}

}  // namespace

namespace {

// An asynchronous MIDI play streams the file as it is rendered: the whole piece reaches the output.
TEST(MixerDiskTest, AsynchronousMidiPlayStreamsTheWholePiece) {
    if (defaultSoundFontPath().isEmpty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    SoundFiles files;
    const QString output = files.path(QStringLiteral("output.raw"));
    ScopedEnv driver{"SDL_AUDIODRIVER", "disk"};
    ScopedEnv target{"SDL_DISKAUDIOFILE", QFile::encodeName(output)};
    {
        MixerSoundDevice device(defaultSoundFontPath());
        const QString alias = QStringLiteral("fareunitS3");
        device.open(alias, files.write(QStringLiteral("tune.mid"), sampleSounds::tuneMidi(4)),
                    SoundKind::Sequencer);
        device.play(alias, false);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return device.mode(alias) != SoundMode::Playing; }, 20000));
    }
    const std::vector<std::int16_t> samples = diskAudioSamples(output);
    EXPECT_GT(pcm::peak(samples.data(), samples.size()), 3000);
    const double audible = audibleSeconds(samples, kFramesPerSecond);
    ASSERT_GT(audible, 0);
    EXPECT_GT(audible, 1.75 * 0.95);
}

}  // namespace

namespace {

// After the idle close, a sound plays whole and from its very first sample: the disk driver
// starts its file anew when the output opens again, and that file holds a wave's converted
// samples in one piece, and the whole of a MIDI file rendered while the output was closed.
TEST(MixerDiskTest, ASoundAfterTheIdleCloseReachesTheOutputWholeFromItsStart) {
    struct Case {
        const char* name;
        QByteArray bytes;
        SoundKind kind;
        bool wait;
    };
    const Case cases[] = {
        {"tone.wav", sampleSounds::toneWave(400, 660.0), SoundKind::Wave, true},
        {"tone.wav", sampleSounds::toneWave(400, 660.0), SoundKind::Wave, false},
        {"tune.mid", sampleSounds::tuneMidi(4), SoundKind::Sequencer, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.wait ? ", waited for" : ", asynchronous"));
        if (c.kind == SoundKind::Sequencer && defaultSoundFontPath().isEmpty()) continue;
        SoundFiles files;
        const QString output = files.path(QStringLiteral("output.raw"));
        ScopedEnv driver{"SDL_AUDIODRIVER", "disk"};
        ScopedEnv target{"SDL_DISKAUDIOFILE", QFile::encodeName(output)};
        const QString alias = QStringLiteral("fareunitS1");
        {
            MixerSoundDevice device(defaultSoundFontPath());
            device.setIdleCloseMs(100);
            ASSERT_TRUE(device.audioAvailable());
            ASSERT_TRUE(QTest::qWaitFor([&] { return !device.outputOpen(); }, 3000));
            ASSERT_TRUE(QTest::qWaitFor([] { return sdlAudioThreads() == 0; }, 1000));
            ASSERT_TRUE(QFile::remove(output));
            device.open(alias, files.write(QString::fromLatin1(c.name), c.bytes), c.kind);
            device.play(alias, c.wait);
            EXPECT_TRUE(c.wait || device.mode(alias) == SoundMode::Playing);
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return device.mode(alias) != SoundMode::Playing; }, 20000));
        }  // closing the device flushes the file
        const std::vector<std::int16_t> samples = diskAudioSamples(output);
        if (c.kind == SoundKind::Sequencer) {
            EXPECT_GT(audibleSeconds(samples, kFramesPerSecond), 1.75 * 0.95);
            continue;
        }
        MixerChunk* converted = convertedWaveChunk(c.bytes, kFramesPerSecond, 2);
        ASSERT_NE(converted, nullptr);
        const auto* first = reinterpret_cast<const std::int16_t*>(converted->bytes);
        const std::vector<std::int16_t> expected(first, first + converted->length / 2);
        freeMixerChunk(converted);
        ASSERT_GT(expected.size(), std::size_t{30000});
        EXPECT_NE(std::search(samples.begin(), samples.end(), expected.begin(), expected.end()),
                  samples.end())
            << "the tone is not in the output whole";
    }
}

}  // namespace
