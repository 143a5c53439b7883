// One catalogue of sound files the mixer must not play: each stays silent (the alias holds
// nothing and a play does nothing), shows nothing, and leaves the sound playing on another
// channel as it was.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include "sound/midi_renderer.h"
#include "sound/mixer_sound_device.h"
#include "tests/sound/sound_test_files.h"
#include "tests/support/le_bytes.h"
#include "tests/support/wave_bytes.h"
#include "tools/sample_sounds/sample_sounds.h"

namespace {

const QString A = QStringLiteral("fareunitS1");
const QString B = QStringLiteral("fareunitS2");

// A wave of 8-bit mono silence, its fields given by hand.
QByteArray wave(std::int64_t channels, std::int64_t rate, std::int64_t dataBytes,
                qsizetype written) {
    return wave(WaveFields{.channels = channels,
                           .rate = rate,
                           .bits = 8,
                           .dataBytes = dataBytes,
                           .samplesWritten = written});
}

QByteArray noise(int bytes) {
    QByteArray b(bytes, '\0');
    QRandomGenerator random(4000);
    for (char& c : b) c = static_cast<char>(random.bounded(256));
    return b;
}

class MalformedSounds : public ::testing::Test {
protected:
    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    SoundFiles files;
};

TEST_F(MalformedSounds, EachIsSilentAndTheOtherChannelPlaysOn) {
    const QByteArray good = wave(1, 8000, 800, 800);
    // The fields' ends: "RIFF", its size, "WAVE", "fmt ", its size, the format tag, channels,
    // rate, bytes a second, block align, bits, "data", its size, then the samples.
    const int ends[] = {4, 8, 12, 16, 20, 22, 24, 28, 32, 34, 36, 40, 44, 45};
    struct Case {
        std::string what;
        QByteArray file;
        SoundKind kind = SoundKind::Wave;
    };
    std::vector<Case> cases;
    for (int end : ends) cases.push_back({"cut after byte " + std::to_string(end), good.left(end)});
    QByteArray riffPastEnd = good;
    riffPastEnd.replace(4, 4, LeBytes().i32(0x7FFFFFFF).bytes());
    const std::vector<Case> more = {
        {"the data's length past the end", wave(1, 8000, 1600, 800)},
        {"the data's length 0xFFFFFFFF", wave(1, 8000, 0xFFFFFFFF, 800)},
        {"the RIFF length past the end", riffPastEnd},
        {"0x7FFF channels", wave(0x7FFF, 8000, 800, 800)},
        {"0x8000 channels", wave(0x8000, 8000, 800, 800)},
        {"0xFFFF channels", wave(0xFFFF, 8000, 800, 800)},
        {"no channel", wave(0, 8000, 800, 800)},
        {"a rate of 0x7FFFFFFF", wave(1, 0x7FFFFFFF, 800, 800)},
        {"a rate of 0x80000000", wave(1, 0x80000000, 800, 800)},
        {"noise", noise(4000)},
        {"noise behind RIFF WAVE", QByteArray("RIFF\xa0\x0f\x00\x00WAVE", 12) + noise(4000)},
        {"text", "chime.wav\r\n"},
        {"a picture", QByteArray("BM") + QByteArray(200, '\0')},
        {"a MIDI file as a wave", sampleSounds::tuneMidi()},
        {"a wave as MIDI", sampleSounds::toneWave(100, 440.0), SoundKind::Sequencer},
        {"noise as MIDI", noise(4000), SoundKind::Sequencer},
        {"noise behind a MIDI header", QByteArray("MThd") + noise(4000), SoundKind::Sequencer},
        {"a MIDI header cut short", sampleSounds::tuneMidi().left(10), SoundKind::Sequencer},
        {"a MIDI track past the end", sampleSounds::tuneMidi().left(30), SoundKind::Sequencer},
    };
    cases.insert(cases.end(), more.begin(), more.end());

    MixerSoundDevice device(defaultSoundFontPath());
    device.open(B, files.write(QStringLiteral("long.wav"), sampleSounds::toneWave(60000, 440.0)),
                SoundKind::Wave);
    device.play(B, false);
    ASSERT_EQ(device.mode(B), SoundMode::Playing);
    const std::size_t playing = device.bytesReady(B);
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = files.write(QStringLiteral("s%1").arg(n++), c.file);
        device.open(A, path, c.kind);
        device.play(A, true);
        EXPECT_EQ(device.mode(A), SoundMode::NotOpen);
        EXPECT_EQ(device.bytesReady(A), 0u);
        EXPECT_EQ(device.mode(B), SoundMode::Playing);
        EXPECT_EQ(device.bytesReady(B), playing);
    }
    // The good wave itself plays: the cuts and the fields above are what is refused.
    device.open(A, files.write(QStringLiteral("good.wav"), good), SoundKind::Wave);
    device.play(A, false);
    EXPECT_EQ(device.mode(A), SoundMode::Playing);
}

// A folder where the sound should be, and a file that may not be read.
TEST_F(MalformedSounds, AFolderOrAnUnreadableFileIsSilent) {
    ASSERT_TRUE(QDir(files.path(QString())).mkdir(QStringLiteral("folder.wav")));
    const QString locked =
        files.write(QStringLiteral("locked.wav"), sampleSounds::toneWave(300, 880.0));
    QFile::setPermissions(locked, QFileDevice::WriteOwner);
    const bool readsEverything = QFile(locked).open(QIODevice::ReadOnly);
    MixerSoundDevice device(defaultSoundFontPath());
    for (const QString& path : {files.path(QStringLiteral("folder.wav")), locked}) {
        if (path == locked && readsEverything) continue;  // root reads every file
        for (SoundKind kind : {SoundKind::Wave, SoundKind::Sequencer}) {
            SCOPED_TRACE(path.toStdString());
            device.open(A, path, kind);
            device.play(A, true);
            EXPECT_EQ(device.mode(A), SoundMode::NotOpen);
        }
    }
}

}  // namespace
