/*
 * Checks which device commands a sound request turns into, and in what order. PlaySoundFile is
 * handed no device: the fixture's doubles only have to exist while it runs, and they log the
 * commands and the sleeps. Each channel has an alias made of the program's name and the channel's,
 * here fareunitS1 to fareunitS4. A playable file closes its alias, opens it anew and plays,
 * waiting for the end only when asked to.
 */
#include "sound/mdl_snd_api.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "tests/sound/recording_sound_device.h"
#include "tests/support/fakes.h"

namespace {

class SoundChannelsTest : public ::testing::Test {
protected:
    // A file that exists (its content does not matter to the channels).
    QString touch(const QString& name) {
        const QString path = dir.filePath(name);
        QFile file(path);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }

    QTemporaryDir dir;
    FakeProcessInfo process{QStringLiteral("/opt/bus/fareunit")};
    RecordingWaits waits;
    RecordingSoundDevice device;
};

// One file name and the device kind it should be opened with.
struct EndingCase {
    const char* name;
    const char* opened;  // device part of the open, empty when nothing is opened
};

// Case and the dot do not matter, only the last three letters: chimeWAV is a wave, while
// chime.wave ends in "ave" and opens nothing.
TEST_F(SoundChannelsTest, LastThreeCharactersChooseTheDevice) {
    const EndingCase cases[] = {
        {"chime.WAV", "wave"}, {"chime.wav", "wave"},     {"chime.Wav", "wave"},
        {"chimeWAV", "wave"},  {"tune.mid", "sequencer"}, {"tune.MID", "sequencer"},
        {"chime.wave", ""},    {"tune.midi", ""},         {"picture.bmp", ""},
    };
    for (const EndingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The channel keeps its sound from the case before, so only the log starts afresh.
        device.log.clear();
        mdlSndAPI::PlaySoundFile(touch(QString::fromLatin1(c.name)), SoundChannel::Keypad, false,
                                 0);
        // The close is expected for an unknown ending too: such a file silences the channel and
        // puts nothing in its place.
        QStringList expected = {QStringLiteral("close fareunitS1")};
        if (*c.opened)
            expected << QStringLiteral("open fareunitS1 %1 %2")
                            .arg(QLatin1String(c.opened), QLatin1String(c.name))
                     << QStringLiteral("stop fareunitS1") << QStringLiteral("play fareunitS1");
        EXPECT_EQ(device.log, expected);
        EXPECT_EQ(device.mode(QStringLiteral("fareunitS1")),
                  *c.opened ? SoundMode::Playing : SoundMode::NotOpen);
    }
}

// A synchronous play has no stop before it, unlike the asynchronous one, and the pause of 250 is
// slept once, after the sound.
TEST_F(SoundChannelsTest, SynchronousPlayWaitsThenSleepsThePause) {
    mdlSndAPI::PlaySoundFile(touch(QStringLiteral("step.wav")), SoundChannel::Step, true, 250);
    EXPECT_EQ(device.log, (QStringList{QStringLiteral("close fareunitS2"),
                                       QStringLiteral("open fareunitS2 wave step.wav"),
                                       QStringLiteral("play fareunitS2 wait")}));
    EXPECT_EQ(waits.sleeps, std::vector<int>{250});
    EXPECT_EQ(device.mode(QStringLiteral("fareunitS2")), SoundMode::Stopped);
}

TEST_F(SoundChannelsTest, AsynchronousPlayYieldsOnceAndReturnsWhilePlaying) {
    // The pause of 250 is passed but must not be slept: an asynchronous play sleeps 0 instead.
    mdlSndAPI::PlaySoundFile(touch(QStringLiteral("key.wav")), SoundChannel::Keypad, false, 250);
    EXPECT_EQ(waits.sleeps, std::vector<int>{0});
    EXPECT_EQ(device.playing(QStringLiteral("fareunitS1")), QStringLiteral("key.wav"));
}

// An empty path, a missing file and a folder are all turned down before the close, so the log
// stays as it was. The single sleep of 0 belongs to the first play.
TEST_F(SoundChannelsTest, EmptyOrMissingFileLeavesTheChannelPlaying) {
    mdlSndAPI::PlaySoundFile(touch(QStringLiteral("route.wav")), SoundChannel::Keypad, false, 0);
    const QStringList before = device.log;
    for (const QString& path :
         {QString(), dir.filePath(QStringLiteral("missing.wav")), dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        mdlSndAPI::PlaySoundFile(path, SoundChannel::Keypad, true, 0);
    }
    EXPECT_EQ(device.log, before);
    EXPECT_EQ(device.playing(QStringLiteral("fareunitS1")), QStringLiteral("route.wav"));
    EXPECT_EQ(waits.sleeps, std::vector<int>{0});
}

TEST_F(SoundChannelsTest, NewSoundReplacesItsChannelAndOverlapsTheOthers) {
    mdlSndAPI::PlaySoundFile(touch(QStringLiteral("first.wav")), SoundChannel::Keypad, false, 0);
    mdlSndAPI::PlaySoundFile(touch(QStringLiteral("step.mid")), SoundChannel::Step, false, 0);
    mdlSndAPI::PlaySoundFile(touch(QStringLiteral("second.wav")), SoundChannel::Keypad, false, 0);
    EXPECT_EQ(device.playing(QStringLiteral("fareunitS1")), QStringLiteral("second.wav"));
    EXPECT_EQ(device.playing(QStringLiteral("fareunitS2")), QStringLiteral("step.mid"));
    // The one close is from the step sound's own play; the second keypad sound must not add
    // another.
    EXPECT_EQ(device.log.count(QStringLiteral("close fareunitS2")), 1);
}

// Only the step channel was opened, yet all four are closed.
TEST_F(SoundChannelsTest, ShutdownClosesAllFourChannelsInOrder) {
    mdlSndAPI::PlaySoundFile(touch(QStringLiteral("step.wav")), SoundChannel::Step, false, 0);
    device.log.clear();
    mdlSndAPI::CloseSoundChannels();
    EXPECT_EQ(
        device.log,
        (QStringList{QStringLiteral("close fareunitS1"), QStringLiteral("close fareunitS2"),
                     QStringLiteral("close fareunitS3"), QStringLiteral("close fareunitS4")}));
    EXPECT_EQ(device.mode(QStringLiteral("fareunitS2")), SoundMode::NotOpen);
}

// Only the last extension is dropped, so fare.v2.exe gives fare.v2.
TEST(ChannelAliasTest, ExecutableNameWithoutExtensionThenChannel) {
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/bus/fareunit", "fareunitS1"},
        {"C:/bus/fare.exe", "fareS1"},
        {"/opt/bus/fare.v2.exe", "fare.v2S1"},
    };
    for (const auto& [path, alias] : cases) {
        FakeProcessInfo process{QString::fromLatin1(path)};
        EXPECT_EQ(mdlSndAPI::ChannelAlias(SoundChannel::Keypad), QLatin1String(alias)) << path;
    }
}

}  // namespace
