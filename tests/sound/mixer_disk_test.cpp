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

// The same mixer on SDL's disk driver, which writes every sample it is given into a file.
TEST(MixerDiskTest, WaveAndMidiBothReachTheOutputInFull) {
    if (defaultSoundFontPath().isEmpty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    const DiskCase cases[] = {
        {"tone.wav", sampleSounds::toneWave(500, 660.0), SoundKind::Wave, 0.5},
        {"tune.mid", sampleSounds::tuneMidi(), SoundKind::Sequencer, 3.5},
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

        QFile raw(output);
        ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
        const QByteArray bytes = raw.readAll();
        const auto* samples = reinterpret_cast<const std::int16_t*>(bytes.constData());
        const std::size_t count = static_cast<std::size_t>(bytes.size()) / 2;
        EXPECT_GT(pcm::peak(samples, count), 3000);

        // The synchronous play returned only after the whole sound had been mixed: the audible
        // part of the output lasts as long as the sound.
        std::size_t firstLoud = count, lastLoud = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (std::abs(static_cast<int>(samples[i])) <= 64) continue;
            firstLoud = std::min(firstLoud, i);
            lastLoud = i;
        }
        ASSERT_LT(firstLoud, count);
        const double audible = static_cast<double>(lastLoud - firstLoud) / (2.0 * kFramesPerSecond);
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
        device.open(alias, files.write(QStringLiteral("tune.mid"), sampleSounds::tuneMidi()),
                    SoundKind::Sequencer);
        device.play(alias, false);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return device.mode(alias) != SoundMode::Playing; }, 20000));
    }
    QFile raw(output);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes.constData());
    const std::size_t count = static_cast<std::size_t>(bytes.size()) / 2;
    EXPECT_GT(pcm::peak(samples, count), 3000);
    std::size_t firstLoud = count, lastLoud = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (std::abs(static_cast<int>(samples[i])) <= 64) continue;
        firstLoud = std::min(firstLoud, i);
        lastLoud = i;
    }
    ASSERT_LT(firstLoud, count);
    EXPECT_GT(static_cast<double>(lastLoud - firstLoud) / (2.0 * kFramesPerSecond), 3.5 * 0.95);
}

}  // namespace
