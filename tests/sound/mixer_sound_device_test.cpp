#include "sound/mixer_sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "sound/midi_renderer.h"
#include "sound/mixer_chunk.h"
#include "tests/sound/sound_test_files.h"
#include "tests/support/le_bytes.h"
#include "tests/support/user_input_queue.h"
#include "tests/support/wave_bytes.h"
#include "tools/sample_sounds/sample_sounds.h"

namespace {

const QString A = QStringLiteral("fareunitS1");
const QString B = QStringLiteral("fareunitS2");

// A change made to a sound file on disk, for the cache tests.
struct FileChange {
    const char* what;
    std::function<void()> apply;
};

// Sets the file's modification time ten seconds on, its bytes unchanged.
void moveModificationTimeOn(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(10),
                                 QFileDevice::FileModificationTime));
}

// The mixer on SDL's dummy driver, which consumes samples in real time and plays nothing aloud.
class MixerSoundDeviceTest : public ::testing::Test {
protected:
    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    SoundFiles files;
    QString shortTone =
        files.write(QStringLiteral("short.wav"), sampleSounds::toneWave(300, 880.0));
    QString longTone = files.write(QStringLiteral("long.wav"), sampleSounds::toneWave(2000, 440.0));
};

TEST_F(MixerSoundDeviceTest, SynchronousPlayReturnsAfterTheSoundEndedAndKeepsEventsRunning) {
    MixerSoundDevice device(defaultSoundFontPath());
    ASSERT_TRUE(device.audioAvailable());
    device.open(A, shortTone, SoundKind::Wave);
    ASSERT_EQ(device.mode(A), SoundMode::Stopped);

    std::vector<QString> order;
    QTimer::singleShot(20, [&] { order.push_back(QStringLiteral("timer while waiting")); });
    device.play(A, true);
    order.push_back(QStringLiteral("play returned"));

    EXPECT_EQ(order, (std::vector<QString>{QStringLiteral("timer while waiting"),
                                           QStringLiteral("play returned")}));
    EXPECT_EQ(device.mode(A), SoundMode::Stopped);
}

// A click queued before a synchronous play is handled only after the play returned, while a
// timer due at once runs during the wait.
TEST_F(MixerSoundDeviceTest, SynchronousPlayDefersAQueuedClickUntilItReturns) {
    MixerSoundDevice device(defaultSoundFontPath());
    device.open(A, shortTone, SoundKind::Wave);
    const auto order = orderAroundWait("play returned", [&] { device.play(A, true); });
    EXPECT_EQ(order, (std::vector<std::string>{"timer", "play returned", "clicked"}));
}

TEST_F(MixerSoundDeviceTest, AsynchronousPlayReturnsWhileTheSoundPlays) {
    MixerSoundDevice device(defaultSoundFontPath());
    device.open(A, shortTone, SoundKind::Wave);
    device.play(A, false);
    EXPECT_EQ(device.mode(A), SoundMode::Playing);
    device.stop(A);
    EXPECT_EQ(device.mode(A), SoundMode::Stopped);
    device.close(A);
    EXPECT_EQ(device.mode(A), SoundMode::NotOpen);
}

TEST_F(MixerSoundDeviceTest, NewSoundOnAnAliasReplacesItWhileAnotherAliasOverlaps) {
    MixerSoundDevice device(defaultSoundFontPath());
    device.open(A, longTone, SoundKind::Wave);
    device.play(A, false);
    device.open(B, longTone, SoundKind::Wave);
    device.play(B, false);
    EXPECT_EQ(device.mode(A), SoundMode::Playing);
    EXPECT_EQ(device.mode(B), SoundMode::Playing);

    device.open(A, shortTone, SoundKind::Wave);
    EXPECT_EQ(device.mode(A), SoundMode::Stopped);
    EXPECT_EQ(device.mode(B), SoundMode::Playing);
    device.play(A, true);
    EXPECT_EQ(device.mode(A), SoundMode::Stopped);
    EXPECT_EQ(device.mode(B), SoundMode::Playing);
}

// After a spell of silence the output closes, SDL's audio thread with it; nothing that plays or
// is waited for lets it close. A play while it is closed is held (reported playing), opens it
// again and then plays as before: asynchronous, or synchronous until the sound's end.
TEST_F(MixerSoundDeviceTest, OutputClosesWhenSilentAndTheNextPlayOpensItAgain) {
    MixerSoundDevice device(defaultSoundFontPath());
    device.setIdleCloseMs(100);
    device.open(A, shortTone, SoundKind::Wave);
    device.open(B, longTone, SoundKind::Wave);
    ASSERT_TRUE(device.outputOpen());
    device.play(B, false);
    QTest::qWait(400);
    EXPECT_TRUE(device.outputOpen()) << "closed while a sound played";
    device.stop(B);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !device.outputOpen(); }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([] { return sdlAudioThreads() == 0; }, 1000));
    EXPECT_EQ(device.mode(A), SoundMode::Stopped);

    device.play(A, false);
    EXPECT_EQ(device.mode(A), SoundMode::Playing);
    ASSERT_TRUE(QTest::qWaitFor([&] { return device.outputOpen(); }, 3000));
    EXPECT_EQ(sdlAudioThreads(), 1);
    EXPECT_EQ(device.mode(A), SoundMode::Playing);
    ASSERT_TRUE(QTest::qWaitFor([&] { return device.mode(A) == SoundMode::Stopped; }, 3000));

    // Opened while closed (nothing needs the output to convert it), then waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !device.outputOpen(); }, 3000));
    device.open(B, shortTone, SoundKind::Wave);
    EXPECT_EQ(device.mode(B), SoundMode::Stopped);
    QElapsedTimer waited;
    waited.start();
    device.play(B, true);
    EXPECT_GE(waited.elapsed(), 280) << "the sound did not play through";
    EXPECT_EQ(device.mode(B), SoundMode::Stopped);
    // The device goes while its output closes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !device.outputOpen(); }, 3000));
}

// What becomes of plays made while the output is closed: a stop or a close gives them up, a
// newer play on the alias replaces them, plays on other aliases all start; several of them open
// the output once.
TEST_F(MixerSoundDeviceTest, PlaysHeldWhileTheOutputIsClosedStartOrAreGivenUpAsBefore) {
    struct Case {
        const char* what;
        std::function<void(MixerSoundDevice&)> afterPlays;
        SoundMode a, b;
    };
    const Case cases[] = {
        {"both start", [](MixerSoundDevice&) {}, SoundMode::Playing, SoundMode::Playing},
        {"a stop", [](MixerSoundDevice& d) { d.stop(A); }, SoundMode::Stopped, SoundMode::Playing},
        {"a close", [](MixerSoundDevice& d) { d.close(A); }, SoundMode::NotOpen,
         SoundMode::Playing},
        {"many clicks",
         [](MixerSoundDevice& d) {
             for (int i = 0; i < 20; ++i) d.play(A, false);
         },
         SoundMode::Playing, SoundMode::Playing},
        {"a newer sound", [&](MixerSoundDevice& d) { d.open(A, shortTone, SoundKind::Wave); },
         SoundMode::Stopped, SoundMode::Playing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MixerSoundDevice device(defaultSoundFontPath());
        device.setIdleCloseMs(50);
        device.open(A, longTone, SoundKind::Wave);
        device.open(B, longTone, SoundKind::Wave);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !device.outputOpen(); }, 3000));
        device.play(A, false);
        device.play(B, false);
        c.afterPlays(device);
        ASSERT_TRUE(QTest::qWaitFor([&] { return device.outputOpen(); }, 3000));
        QTest::qWait(50);
        EXPECT_EQ(device.mode(A), c.a);
        EXPECT_EQ(device.mode(B), c.b);
    }
}

// A wave converted without the mixer's output holds the very bytes SDL_mixer's own loader makes
// of it, whatever the file's rate, channels and sample size.
TEST_F(MixerSoundDeviceTest, WaveConvertedWithoutTheOutputMatchesTheMixersOwnLoader) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    const WaveFields formats[] = {
        {.channels = 1, .rate = 8000, .bits = 8},   {.channels = 2, .rate = 44100, .bits = 16},
        {.channels = 1, .rate = 22050, .bits = 16}, {.channels = 2, .rate = 48000, .bits = 16},
        {.channels = 2, .rate = 11025, .bits = 8},
    };
    for (const WaveFields& f : formats) {
        SCOPED_TRACE(std::to_string(f.rate) + " Hz, " + std::to_string(f.channels) + " ch, " +
                     std::to_string(f.bits) + " bit");
        QByteArray samples;
        for (int i = 0; i < 6001 * static_cast<int>(f.channels * f.bits / 8); ++i)
            samples.append(static_cast<char>((i * 37 + i / 7) & 0xFF));
        const QByteArray file =
            riff(fmtChunk(f) + LeBytes().raw("data").i32(samples.size()).raw(samples).bytes());
        MixerChunk* mine = convertedWaveChunk(file, frequency, channels);
        Mix_Chunk* theirs =
            Mix_LoadWAV_RW(SDL_RWFromConstMem(file.constData(), static_cast<int>(file.size())), 1);
        ASSERT_TRUE(mine && theirs);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(mine->bytes), mine->length),
                  QByteArray(reinterpret_cast<const char*>(theirs->abuf), theirs->alen));
        freeMixerChunk(mine);
        Mix_FreeChunk(theirs);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Closing the channel from inside the wait (as a nested handler could) ends the wait at once,
// long before the sound or the wait's safety margin would have.
TEST_F(MixerSoundDeviceTest, ClosingTheAliasEndsASynchronousWait) {
    MixerSoundDevice device(defaultSoundFontPath());
    device.open(A, longTone, SoundKind::Wave);
    bool late = false;
    // The timers go with this test's context: one still pending at its end must not fire in a
    // later test, onto this test's stack.
    QObject context;
    QTimer::singleShot(50, &context, [&] { device.close(A); });
    QTimer::singleShot(1500, &context, [&] { late = true; });
    device.play(A, true);
    EXPECT_FALSE(late);
    EXPECT_EQ(device.mode(A), SoundMode::NotOpen);
}

TEST_F(MixerSoundDeviceTest, MidiFilePlaysLikeAWave) {
    if (defaultSoundFontPath().isEmpty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    MixerSoundDevice device(defaultSoundFontPath());
    device.open(A, files.write(QStringLiteral("tune.mid"), sampleSounds::tuneMidi()),
                SoundKind::Sequencer);
    device.play(A, false);
    EXPECT_EQ(device.mode(A), SoundMode::Playing);
}

// Opening the same MIDI file again (every play of a step sound closes and reopens it) costs no
// rendering, on the same alias or another; a file changed on disk is rendered anew.
TEST_F(MixerSoundDeviceTest, MidiFileIsRenderedOnceUntilItChanges) {
    if (defaultSoundFontPath().isEmpty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    const QString tune = files.write(QStringLiteral("tune.mid"), sampleSounds::tuneMidi());
    MixerSoundDevice device(defaultSoundFontPath());
    device.open(A, tune, SoundKind::Sequencer);
    device.close(A);
    device.open(A, tune, SoundKind::Sequencer);
    device.open(B, tune, SoundKind::Sequencer);
    EXPECT_EQ(device.midiRenderCount(), 1);
    device.play(A, false);
    device.play(B, false);
    EXPECT_EQ(device.mode(A), SoundMode::Playing);
    EXPECT_EQ(device.mode(B), SoundMode::Playing);

    const FileChange changes[] = {
        {"rewritten longer",
         [&] {
             files.write(QStringLiteral("tune.mid"),
                         sampleSounds::tuneMidi() + QByteArray(16, '\0'));
         }},
        {"touched", [&] { moveModificationTimeOn(tune); }},
    };
    int renders = device.midiRenderCount();
    for (const FileChange& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        device.open(A, tune, SoundKind::Sequencer);
        EXPECT_EQ(device.midiRenderCount(), ++renders);
        EXPECT_EQ(device.mode(A), SoundMode::Stopped);
        device.open(A, tune, SoundKind::Sequencer);
        EXPECT_EQ(device.midiRenderCount(), renders);
    }
}

// A key click opens its wave file again at every press: the file is read and converted once, on
// any alias, until it changes on disk; a changed file is heard as it is now.
TEST_F(MixerSoundDeviceTest, WaveFileIsReadOnceUntilItChanges) {
    MixerSoundDevice device;
    device.open(A, shortTone, SoundKind::Wave);
    device.close(A);
    device.open(A, shortTone, SoundKind::Wave);
    device.open(B, shortTone, SoundKind::Wave);
    EXPECT_EQ(device.waveLoadCount(), 1);
    device.play(A, false);
    device.play(B, false);
    EXPECT_EQ(device.mode(A), SoundMode::Playing);
    EXPECT_EQ(device.mode(B), SoundMode::Playing);

    // Both leave a two-second tone in place of the 0.3 s one.
    const FileChange changes[] = {
        {"rewritten",
         [&] { files.write(QStringLiteral("short.wav"), sampleSounds::toneWave(2000, 440.0)); }},
        {"touched", [&] { moveModificationTimeOn(shortTone); }},
    };
    int loads = device.waveLoadCount();
    for (const FileChange& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        device.open(A, shortTone, SoundKind::Wave);
        EXPECT_EQ(device.waveLoadCount(), ++loads);
        device.open(B, shortTone, SoundKind::Wave);
        EXPECT_EQ(device.waveLoadCount(), loads);
        device.play(B, false);
        QTest::qWait(600);
        EXPECT_EQ(device.mode(B), SoundMode::Playing);
    }
}

// A wave file over 2 GiB is refused before it is read. This one is sparse, behind a real header,
// and 4 GiB longer than its sound: a size cut to 32 bits would be the sound's own and play.
TEST_F(MixerSoundDeviceTest, WaveFileTooLargeForTheMixerIsRefusedUnread) {
    const QByteArray tone = sampleSounds::toneWave(300, 880.0);
    const QString huge = files.write(QStringLiteral("huge.wav"), tone);
    {
        QFile file(huge);
        ASSERT_TRUE(file.resize((qint64{1} << 32) + tone.size()));
    }
    MixerSoundDevice device(defaultSoundFontPath());
    device.open(A, huge, SoundKind::Wave);
    device.play(A, false);
    EXPECT_EQ(device.mode(A), SoundMode::NotOpen);
}

TEST_F(MixerSoundDeviceTest, UnplayableFilesOpenNothingAndPlaySilently) {
    const QString garbage = files.write(QStringLiteral("garbage.wav"), QByteArray(4000, '\x5a'));
    const QString cutWave =
        files.write(QStringLiteral("cut.wav"), sampleSounds::toneWave(300, 880.0).left(30));
    const QString tune = files.write(QStringLiteral("tune.mid"), sampleSounds::tuneMidi());
    const std::pair<QString, SoundKind> cases[] = {
        {garbage, SoundKind::Wave},
        {cutWave, SoundKind::Wave},
        {files.path(QStringLiteral("missing.wav")), SoundKind::Wave},
        {tune, SoundKind::Wave},
        {shortTone, SoundKind::Sequencer},
        {garbage, SoundKind::Sequencer},
    };
    MixerSoundDevice device(defaultSoundFontPath());
    for (const auto& [path, kind] : cases) {
        SCOPED_TRACE(path.toStdString());
        device.open(A, path, kind);
        device.play(A, true);
        EXPECT_EQ(device.mode(A), SoundMode::NotOpen);
    }
}

// The header is checked before the mixer sees it: a rate of 1 Hz makes SDL_mixer's resampler
// ask for a buffer tens of thousands of times the file (the sanitizer build aborts in it), and a
// file over the size limits is refused unread, even with a playable header in front.
TEST_F(MixerSoundDeviceTest, WavesTheMixerMustNotTrustAndOversizedFilesAreSilent) {
    QByteArray oneHertz = sampleSounds::toneWave(300, 880.0);
    oneHertz.resize(44 + 200000);
    oneHertz.replace(24, 4, QByteArray("\x01\x00\x00\x00", 4));
    oneHertz.replace(4, 4, QByteArray("\x24\x0d\x03\x00", 4));   // 36 + 200000
    oneHertz.replace(40, 4, QByteArray("\x40\x0d\x03\x00", 4));  // 200000
    const QString slow = files.write(QStringLiteral("one_hertz.wav"), oneHertz);
    const QString bigWave =
        files.write(QStringLiteral("big.wav"), sampleSounds::toneWave(300, 880.0));
    ASSERT_TRUE(QFile(bigWave).resize(MixerSoundDevice::kMaxWaveFileBytes + 1));
    const QString bigTune = files.write(QStringLiteral("big.mid"), sampleSounds::tuneMidi());
    ASSERT_TRUE(QFile(bigTune).resize(MixerSoundDevice::kMaxMidiFileBytes + 1));
    const std::pair<QString, SoundKind> cases[] = {
        {slow, SoundKind::Wave}, {bigWave, SoundKind::Wave}, {bigTune, SoundKind::Sequencer}};
    MixerSoundDevice device(defaultSoundFontPath());
    for (const auto& [path, kind] : cases) {
        SCOPED_TRACE(path.toStdString());
        device.open(A, path, kind);
        device.play(A, true);
        EXPECT_EQ(device.mode(A), SoundMode::NotOpen);
    }
    // A wave at the size limit still plays.
    const QString atLimit =
        files.write(QStringLiteral("limit.wav"), sampleSounds::toneWave(300, 880.0));
    ASSERT_TRUE(QFile(atLimit).resize(MixerSoundDevice::kMaxWaveFileBytes));
    device.open(B, atLimit, SoundKind::Wave);
    device.play(B, false);
    EXPECT_EQ(device.mode(B), SoundMode::Playing);
}

// The budget counts the samples as the mixer will hold them, not the file: the same number of
// bytes plays at 44.1 kHz 16-bit stereo and is refused at 8 kHz mono 8-bit, 22 times its size
// once converted; 8 kHz mono just under the budget still plays.
TEST_F(MixerSoundDeviceTest, WaveTooLargeOnceConvertedIsSilent) {
    const auto waveFile = [](int rate, int channels, int bits, qint64 dataBytes) {
        return wave(
            WaveFields{.channels = channels, .rate = rate, .bits = bits, .dataBytes = dataBytes});
    };
    // Bytes at 8 kHz mono 8-bit that convert to just over the budget, and just under it.
    const qint64 over =
        (MixerSoundDevice::kMaxConvertedWaveBytes / 4 * 8000 / 44100 + 8000) / 4 * 4;
    const qint64 under = over - 16000;
    const QString cd = files.write(QStringLiteral("cd.wav"), waveFile(44100, 2, 16, over));
    const QString slow = files.write(QStringLiteral("slow.wav"), waveFile(8000, 1, 8, over));
    const QString slowUnder =
        files.write(QStringLiteral("slow_under.wav"), waveFile(8000, 1, 8, under));
    MixerSoundDevice device(defaultSoundFontPath());
    ASSERT_TRUE(device.audioAvailable());
    device.open(A, slow, SoundKind::Wave);
    device.play(A, false);
    EXPECT_EQ(device.mode(A), SoundMode::NotOpen);
    device.open(A, cd, SoundKind::Wave);
    device.play(A, false);
    EXPECT_EQ(device.mode(A), SoundMode::Playing);
    EXPECT_EQ(device.bytesReady(A), static_cast<std::size_t>(over));
    device.open(B, slowUnder, SoundKind::Wave);
    device.play(B, false);
    EXPECT_EQ(device.mode(B), SoundMode::Playing);
}

TEST_F(MixerSoundDeviceTest, WithoutSoundFontMidiIsSilentAndWavesStillPlay) {
    MixerSoundDevice device{QString()};
    device.open(A, files.write(QStringLiteral("tune.mid"), sampleSounds::tuneMidi()),
                SoundKind::Sequencer);
    EXPECT_EQ(device.mode(A), SoundMode::NotOpen);
    device.open(B, shortTone, SoundKind::Wave);
    device.play(B, false);
    EXPECT_EQ(device.mode(B), SoundMode::Playing);
}

// Without the MIDI library a MIDI file plays nothing, waited for or not, and nothing else breaks:
// a wave still plays, and so does a MIDI file once a device has the library.
TEST_F(MixerSoundDeviceTest, WithoutTheMidiLibraryMidiIsSilentAndWavesStillPlay) {
    if (defaultSoundFontPath().isEmpty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    const QString tune = files.write(QStringLiteral("tune.mid"), sampleSounds::tuneMidi());
    {
        MixerSoundDevice device(defaultSoundFontPath());
        device.setMidiLibrary(QStringLiteral("FareUnitNoSuchMidi"));
        device.open(A, tune, SoundKind::Sequencer);
        device.play(A, false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return device.mode(A) == SoundMode::NotOpen; }, 5000));
        device.open(A, tune, SoundKind::Sequencer);
        device.play(A, true);
        EXPECT_EQ(device.mode(A), SoundMode::NotOpen);
        device.open(B, shortTone, SoundKind::Wave);
        device.play(B, false);
        EXPECT_EQ(device.mode(B), SoundMode::Playing);
    }
    MixerSoundDevice device(defaultSoundFontPath());
    device.open(A, tune, SoundKind::Sequencer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return device.midiRendersUnderWay() == 0; }, 5000));
    EXPECT_GT(device.bytesReady(A), 44100u * 4) << "a second of the tune rendered";
}

TEST_F(MixerSoundDeviceTest, AliasesNeverOpenedCanBeStoppedAndClosed) {
    MixerSoundDevice device(defaultSoundFontPath());
    for (const QString& alias : {A, B, QStringLiteral("fareunitS4")}) {
        device.stop(alias);
        device.play(alias, true);
        device.close(alias);
        EXPECT_EQ(device.mode(alias), SoundMode::NotOpen);
    }
}

TEST(MixerWithoutAudioTest, NoAudioDeviceMakesEverySoundSilent) {
    ScopedEnv driver{"SDL_AUDIODRIVER", "no-such-driver"};
    SoundFiles files;
    MixerSoundDevice device(defaultSoundFontPath());
    EXPECT_FALSE(device.audioAvailable());
    device.open(A, files.write(QStringLiteral("tone.wav"), sampleSounds::toneWave(300, 880.0)),
                SoundKind::Wave);
    device.play(A, true);
    EXPECT_EQ(device.mode(A), SoundMode::NotOpen);
}

}  // namespace

namespace {

class MidiStreamTest : public MixerSoundDeviceTest {
protected:
    void SetUp() override {
        if (defaultSoundFontPath().isEmpty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    }
    // A piece long enough that its render is still under way while the test goes on: its five
    // seconds take a render thread a few hundred milliseconds, the test's steps a few.
    QString longPiece(int seed) {
        return files.write(QStringLiteral("long%1.mid").arg(seed),
                           sampleSounds::denseMidi(5, seed));
    }
    void waitForRenders(MixerSoundDevice& device) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return device.midiRendersUnderWay() == 0; }, 60000));
    }
};

// An asynchronous play sounds while the file is still being rendered; whatever cut it off (a stop,
// a new sound on the alias, a close) stays in force when the render finishes later.
TEST_F(MidiStreamTest, ARenderFinishingAfterItWasCutOffNeverStartsPlaying) {
    MixerSoundDevice device(defaultSoundFontPath());
    const QString C = QStringLiteral("fareunitS3");
    struct Cut {
        QString alias;
        std::function<void()> apply;
        SoundMode after;
    };
    const Cut cuts[] = {
        {A, [&] { device.stop(A); }, SoundMode::Stopped},
        {B,
         [&] {
             device.open(B, shortTone, SoundKind::Wave);
             device.play(B, true);
         },
         SoundMode::Stopped},
        {C, [&] { device.close(C); }, SoundMode::NotOpen},
    };
    QStringList pieces;
    for (const Cut& cut : cuts) {
        pieces << longPiece(static_cast<int>(pieces.size()));
        device.open(cut.alias, pieces.last(), SoundKind::Sequencer);
        device.play(cut.alias, false);
        EXPECT_EQ(device.mode(cut.alias), SoundMode::Playing);
    }
    ASSERT_EQ(device.midiRendersUnderWay(), 3);
    for (const Cut& cut : cuts) cut.apply();
    waitForRenders(device);
    for (const Cut& cut : cuts)
        EXPECT_EQ(device.mode(cut.alias), cut.after) << cut.alias.toStdString();
    // The renders cut off only filled the cache.
    const int renders = device.midiRenderCount();
    for (const QString& piece : pieces) device.open(A, piece, SoundKind::Sequencer);
    EXPECT_EQ(device.midiRenderCount(), renders);
}

// A synchronous play of a file not yet rendered waits for the render in the local event loop;
// closing the alias meanwhile ends that wait too.
TEST_F(MidiStreamTest, ASynchronousPlayWaitsForTheRenderWithEventsRunning) {
    MixerSoundDevice device(defaultSoundFontPath());
    device.open(A, longPiece(4), SoundKind::Sequencer);
    bool timerRan = false;
    QTimer::singleShot(0, [&] { timerRan = true; });
    QTimer::singleShot(20, [&] { device.close(A); });
    device.play(A, true);
    EXPECT_TRUE(timerRan);
    EXPECT_EQ(device.mode(A), SoundMode::NotOpen);
    EXPECT_EQ(device.midiRendersUnderWay(), 1);
    waitForRenders(device);
    EXPECT_EQ(device.mode(A), SoundMode::NotOpen);
}

}  // namespace
