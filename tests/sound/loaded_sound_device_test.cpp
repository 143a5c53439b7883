#include "sound/loaded_sound_device.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/sound/sound_test_files.h"
#include "tools/sample_sounds/sample_sounds.h"

namespace {

const QString kAlias = QStringLiteral("fareunitS1");

// Stopping, closing and asking about an alias load nothing; the first open loads the mixer
// library and the sound goes through to its device.
TEST(LoadedSoundDeviceTest, TheFirstOpenLoadsTheMixerAndPlaysThroughIt) {
    SoundFiles files;
    const QString tone = files.write(QStringLiteral("tone.wav"), sampleSounds::toneWave(300, 440));
    LoadedSoundDevice device;
    device.stop(kAlias);
    device.close(kAlias);
    device.play(kAlias, false);
    EXPECT_EQ(device.mode(kAlias), SoundMode::NotOpen);
    EXPECT_FALSE(device.loadTried());

    device.open(kAlias, tone, SoundKind::Wave);
    EXPECT_TRUE(device.loadTried());
    ASSERT_NE(device.backend(), nullptr);
    ASSERT_TRUE(device.available());
    EXPECT_EQ(device.mode(kAlias), SoundMode::Stopped);
    device.play(kAlias, false);
    EXPECT_EQ(device.mode(kAlias), SoundMode::Playing);
    device.close(kAlias);
    EXPECT_EQ(device.mode(kAlias), SoundMode::NotOpen);
}

// A sound file is found by its name as given, whatever characters it holds: the paths of the
// settings file, and names it could not keep as well.
TEST(LoadedSoundDeviceTest, AFileOfAnyNameIsFound) {
    SoundFiles files;
    LoadedSoundDevice device;
    for (const char* name : {"bell.wav", "発車ベル.wav", "運転士～夜.wav", "café.wav", "波〜.wav",
                             "−1.wav", "🚌.wav"}) {
        const QString path = files.write(QString::fromUtf8(name), sampleSounds::toneWave(50, 440));
        device.open(kAlias, path, SoundKind::Wave);
        ASSERT_TRUE(device.available());
        EXPECT_EQ(device.mode(kAlias), SoundMode::Stopped) << name;
        device.close(kAlias);
    }
}

// Without the library every sound is silent, as without an audio device.
TEST(LoadedSoundDeviceTest, AMissingLibraryLeavesEverySoundSilent) {
    SoundFiles files;
    const QString tone = files.write(QStringLiteral("tone.wav"), sampleSounds::toneWave(300, 440));
    LoadedSoundDevice device(QStringLiteral("NoSuchMixerLibrary"));
    device.open(kAlias, tone, SoundKind::Wave);
    device.openSamples(kAlias, std::vector<std::int16_t>(100), 44100, 1);
    device.play(kAlias, true);
    EXPECT_TRUE(device.loadTried());
    EXPECT_EQ(device.backend(), nullptr);
    EXPECT_FALSE(device.available());
    EXPECT_EQ(device.mode(kAlias), SoundMode::NotOpen);
}

// A load begun ahead on a worker (once the windows are painted) is waited for by a sound opened
// while it runs: the sound plays, or with a missing library stays silent, as without the preload.
TEST(LoadedSoundDeviceTest, ASoundOpenedDuringThePreloadWaitsForIt) {
    SoundFiles files;
    const QString tone = files.write(QStringLiteral("tone.wav"), sampleSounds::toneWave(300, 440));
    for (const bool present : {true, false}) {
        SCOPED_TRACE(present ? "library present" : "library missing");
        auto device =
            present ? std::make_unique<LoadedSoundDevice>()
                    : std::make_unique<LoadedSoundDevice>(QStringLiteral("NoSuchMixerLibrary"));
        device->preload();
        device->preload();  // a second call begins nothing more
        EXPECT_FALSE(device->loadTried());
        EXPECT_EQ(device->mode(kAlias), SoundMode::NotOpen);
        device->open(kAlias, tone, SoundKind::Wave);
        EXPECT_TRUE(device->loadTried());
        device->play(kAlias, false);
        EXPECT_EQ(device->mode(kAlias), present ? SoundMode::Playing : SoundMode::NotOpen);
        device->close(kAlias);
    }
}

// A device destroyed while its preload still runs waits for the worker.
TEST(LoadedSoundDeviceTest, ADeviceEndedDuringItsPreloadEndsCleanly) {
    auto device = std::make_unique<LoadedSoundDevice>();
    device->preload();
    device.reset();
}

}  // namespace
