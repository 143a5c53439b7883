#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "sound/midi_renderer.h"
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
