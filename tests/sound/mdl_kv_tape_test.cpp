/*
 * Steps an announcement tape through small route files and judges it by what two recording doubles
 * saw. Sound requests pass through a callback into played, and calls to the speech engine land in
 * the shared speech list. The fixture writes each CSV in CP932 to a temporary folder; LoadTape
 * picks it by route number, and TapeNext and TapeBack then move the position, which is 0 right
 * after a load and counts entries from 1. Speech needs InitSpeech first, while loading, stepping
 * and sounds work without it. Tests clear both logs between steps, so an expectation covers only
 * the calls made since.
 */
#include "sound/mdl_kv_tape.h"
#include "options/option_ids.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include "options/options_store.h"
#include "platform/cp932.h"
#include "tests/sound/recording_speech_engine.h"
#include "tests/sound/tape_doubles.h"

namespace {

// One recorded sound request. The channel is kept as its name, such as S3, and the defaulted
// comparison lets whole vectors be matched, order included.
struct Played {
    QString file, channel;
    bool synchronous;
    bool operator==(const Played&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Played;
// without it a failed comparison would print raw bytes.
inline void PrintTo(const Played& p, std::ostream* os) {
    *os << p.file.toStdString() << " on " << p.channel.toStdString()
        << (p.synchronous ? " sync" : " async");
}

// The tape over recording doubles of the sound player and the speech engine, with an
// announcement folder of its own.
class TapeTest : public ::testing::Test {
protected:
    // Each sound option gets a path of its own, so a recorded path tells which option was chosen.
    // By the tests below, 3.wav is the one sound for every forward step, and 4, 5 and 6 belong to
    // sound flags 1, 2 and 3.
    TapeTest() {
        record();
        options.setText(ids::txtSelectSound_3, QStringLiteral("/s/3.wav"));
        options.setText(ids::txtSelectSound_4, QStringLiteral("/s/4.wav"));
        options.setText(ids::txtSelectSound_5, QStringLiteral("/s/5.wav"));
        options.setText(ids::txtSelectSound_6, QStringLiteral("/s/6.wav"));
    }
    // Records every play and makes a recording engine while one is available.
    void record() {
        sounds.onPlay = [this](const QString& f, SoundChannel c, bool sync) {
            played.push_back({f, soundChannelName(c), sync});
        };
        // Runs when the tape asks for an engine, so engineAvailable counts as it stands then. The
        // status is shared by pointer, which lets a test change it after the engine was made.
        speechSupport.make = [this]() -> std::unique_ptr<SpeechEngine> {
            if (!engineAvailable) return nullptr;
            auto engine = std::make_unique<RecordingSpeechEngine>(speech);
            engine->statusAfterSpeaking = status;
            return engine;
        };
    }

    // A failed ASSERT here leaves only this helper, not the calling test, which would go on
    // without the file.
    void write(const QString& name, const char16_t* text) {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(cp932::encode(QString::fromUtf16(text)));
    }
    QString dir() const { return folder.path() + QDir::separator(); }
    // A tape ready to speak, with a route's file loaded.
    void loadThreeLines() {
        // The fields are the text, the step flag and the sound flag: the third entry has step flag
        // 1 and sound flag 3.
        write(QStringLiteral("12tp.csv"), u"一つ目,0,1\r\n二つ目,1,0\r\n三つ目,1,3\r\n");
        ASSERT_TRUE(tape.InitSpeech());
        ASSERT_TRUE(tape.LoadTape(dir(), QStringLiteral("12")));
        speech->clear();
    }

    QTemporaryDir folder;
    OptionsStore options;
    std::vector<Played> played;
    std::shared_ptr<QStringList> speech = std::make_shared<QStringList>();
    std::shared_ptr<std::int32_t> status = std::make_shared<std::int32_t>(SpeechEngine::kPreparing);
    bool engineAvailable = true;
    CallbackSoundPlayer sounds;
    FakeSpeechSupport speechSupport;
    // Declared last, so the doubles it works with are built before it and destroyed after it. They
    // are filled in or changed later, by record() and by tests that set os, and the tape sees
    // that.
    mdlKv_Tape tape{sounds, speechSupport};
};

TEST_F(TapeTest, SpeechIsAvailableWhenTheEngineIsMadeAndNeverOnWindowsVista) {
    struct Case {
        const char* os;
        bool engine;
        bool available;
    };
    const Case cases[] = {
        {"Debian GNU/Linux 12 (bookworm)", true, true},
        {"Debian GNU/Linux 12 (bookworm)", false, false},
        {"Windows Vista", true, false},
        // Only that exact name counts.
        {"Windows Vista Business", true, true},
        {"windows vista", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.os);
        speechSupport.os = QString::fromLatin1(c.os);
        engineAvailable = c.engine;
        // A new tape for each case, so no engine from an earlier InitSpeech can affect the answer.
        mdlKv_Tape t(sounds, speechSupport);
        EXPECT_EQ(t.InitSpeech(), c.available);
        EXPECT_EQ(t.SpeechAvailable(), c.available);
    }
}

TEST_F(TapeTest, LoadsTheRouteFileAndReplacesTheTableOnEveryLoad) {
    write(QStringLiteral("12tp.csv"), u"a,1,1\r\nb,0,2\r\nc,1,3\r\n");
    write(QStringLiteral("13tp.csv"), u"1,0,0\r\n2,0,0\r\n3,0,0\r\n4,0,0\r\n5,1,2\r\n");
    ASSERT_TRUE(tape.LoadTape(dir(), QStringLiteral("12")));
    EXPECT_EQ(tape.TapeCount(), 3);
    EXPECT_EQ(tape.TapePosition(), 0);
    EXPECT_EQ(tape.Text(3), QStringLiteral("c"));
    // Moves off position 0, so the 0 expected after the second load shows that loading resets it.
    tape.TapeNext(options);
    ASSERT_TRUE(tape.LoadTape(dir(), QStringLiteral("13")));
    EXPECT_EQ(tape.TapeCount(), 5);
    EXPECT_EQ(tape.TapePosition(), 0);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(tape.Text(i), QString::number(i));
    EXPECT_EQ(tape.StepFlag(5), 1);
    EXPECT_EQ(tape.SoundFlag(5), 2);
    // Outside the entries the flags read 0.
    for (int i : {-1, 0, 6}) {
        EXPECT_EQ(tape.StepFlag(i), 0) << i;
        EXPECT_EQ(tape.SoundFlag(i), 0) << i;
        EXPECT_EQ(tape.Text(i), QString()) << i;
    }
}

// The name differs from the other files only in its capital T, which matters on a case-sensitive
// file system.
TEST_F(TapeTest, TheOptionsDialogsSpellingTpCsvIsFoundToo) {
    write(QStringLiteral("7Tp.csv"), u"a,0,0\r\n");
    EXPECT_TRUE(tape.LoadTape(dir(), QStringLiteral("7")));
    EXPECT_EQ(tape.TapeCount(), 1);
}

// Each bad file breaks one rule: 20 has six fields on a line, 21 a flag of 32768, one above the
// signed 16-bit maximum, 22 a flag that is no number, 23 no content, 24 only two fields; 99 does
// not exist. In 21 and 22 the first line is good, so a load that stored entries as it read them
// would show up here.
TEST_F(TapeTest, AFailedLoadKeepsWhatTheTableHeld) {
    write(QStringLiteral("12tp.csv"), u"a,1,1\r\nb,0,2\r\nc,1,3\r\n");
    write(QStringLiteral("20tp.csv"), u"a,0,1,b,0,2\r\n");
    write(QStringLiteral("21tp.csv"), u"a,0,0\r\nb,32768,0\r\n");
    write(QStringLiteral("22tp.csv"), u"a,0,0\r\nb,x,0\r\n");
    write(QStringLiteral("23tp.csv"), u"");
    write(QStringLiteral("24tp.csv"), u"a,0\r\n");
    ASSERT_TRUE(tape.LoadTape(dir(), QStringLiteral("12")));
    tape.TapeNext(options);
    for (const char* route : {"20", "21", "22", "23", "24", "99"}) {
        SCOPED_TRACE(route);
        EXPECT_FALSE(tape.LoadTape(dir(), QString::fromLatin1(route)));
        EXPECT_EQ(tape.TapeCount(), 3);
        EXPECT_EQ(tape.Text(2), QStringLiteral("b"));
        EXPECT_EQ(tape.TapePosition(), 1);
    }
}

// The load still returns true, so a true result alone does not mean that the table holds entries.
TEST_F(TapeTest, OnWindowsVistaNoFileIsReadAndNothingChanges) {
    write(QStringLiteral("12tp.csv"), u"a,1,1\r\n");
    speechSupport.os = QStringLiteral("Windows Vista");
    EXPECT_TRUE(tape.LoadTape(dir(), QStringLiteral("12")));
    EXPECT_EQ(tape.TapeCount(), 0);
}

TEST_F(TapeTest, ForwardSpeaksEachEntryThenStaysSilentAtTheLast) {
    loadThreeLines();
    for (int i = 1; i <= 3; ++i) tape.TapeNext(options);
    EXPECT_EQ(*speech, (QStringList{"stop", "speak 一つ目", "stop", "speak 二つ目", "stop",
                                    "speak 三つ目"}));
    EXPECT_EQ(tape.TapePosition(), 3);
    speech->clear();
    played.clear();
    // A fourth step at entry 3 of 3: neither the position nor the logs may change.
    tape.TapeNext(options);
    EXPECT_TRUE(speech->isEmpty());
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(tape.TapePosition(), 3);
    // The console reads the flag of the entry it stayed on, and steps the fares by it.
    EXPECT_EQ(tape.StepFlag(tape.TapePosition()), 1);
}

TEST_F(TapeTest, BackRightAfterALoadGoesToTheFirstEntrySilently) {
    loadThreeLines();
    // From position 0 a step back lands on entry 1. Its sound flag is 1, so the silence comes from
    // the starting position and not from the flag.
    tape.TapeBack(options);
    EXPECT_EQ(tape.TapePosition(), 1);
    EXPECT_TRUE(speech->isEmpty());
    EXPECT_TRUE(played.empty());
    tape.TapeNext(options);
    tape.TapeNext(options);
    speech->clear();
    played.clear();
    tape.TapeBack(options);
    EXPECT_EQ(tape.TapePosition(), 2);
    EXPECT_EQ(*speech, (QStringList{"stop", "speak 二つ目"}));
    EXPECT_TRUE(played.empty());  // entry 2 has sound flag 0
}

// Flags 1 to 3 map to the sound numbered flag + 3, so flag 2 plays 5.wav; 0, 4 and -1 play
// nothing.
TEST_F(TapeTest, TheSoundFlagChoosesThePreAnnouncementSound) {
    write(QStringLiteral("1tp.csv"), u"a,0,1\r\nb,0,2\r\nc,0,3\r\nd,0,0\r\ne,0,4\r\nf,0,-1\r\n");
    ASSERT_TRUE(tape.LoadTape(dir(), QStringLiteral("1")));
    options.setValue(ids::Option2_3, -1);  // the sound by the entry's flag
    const char* expected[] = {"/s/4.wav", "/s/5.wav", "/s/6.wav", "", "", ""};
    for (const char* file : expected) {
        SCOPED_TRACE(file);
        played.clear();
        tape.TapeNext(options);
        if (*file)
            // Synchronous, as the options are designed (Option7(0)).
            EXPECT_EQ(played, (std::vector<Played>{{QString::fromLatin1(file), "S3", true}}));
        else
            EXPECT_TRUE(played.empty());
    }
}

// With Option2_2 set, a forward step ignores the entry's flag: entry 2 has flag 0 and still plays
// 3.wav on S3. A step back goes by the flag and uses S2, so three steps forward and two back give
// four sounds.
TEST_F(TapeTest, AlwaysOneSoundIsForTheForwardStepOnlyAndSynchronousWhenChosen) {
    loadThreeLines();
    options.setValue(ids::Option2_2, -1);
    options.setValue(ids::Option7_0, -1);
    tape.TapeNext(options);
    tape.TapeNext(options);
    tape.TapeNext(options);
    tape.TapeBack(options);  // entry 2: flag 0, no sound
    tape.TapeBack(options);  // entry 1: flag 1
    EXPECT_EQ(played, (std::vector<Played>{{"/s/3.wav", "S3", true},
                                           {"/s/3.wav", "S3", true},
                                           {"/s/3.wav", "S3", true},
                                           {"/s/4.wav", "S2", true}}));
    // The sound is played before the speech starts.
    options.setValue(ids::Option7_1, -1);
    played.clear();
    // Goes from entry 1 to entry 2. Choosing Option7_1 changes only the synchronous mark; file and
    // channel stay the same.
    tape.TapeNext(options);
    EXPECT_EQ(played, (std::vector<Played>{{"/s/3.wav", "S3", false}}));
}

TEST_F(TapeTest, SpeechStopsAgainWhenTheEngineCannotSpeak) {
    loadThreeLines();
    *status = SpeechEngine::kCannotSpeak;
    // The engine already exists, so the new status reaches it through the shared pointer, and the
    // speak is followed by a second stop.
    tape.TapeNext(options);
    EXPECT_EQ(*speech, (QStringList{"stop", "speak 一つ目", "stop"}));
}

TEST_F(TapeTest, StopAdjustAndReleaseReachTheEngineWhileThereIsOne) {
    loadThreeLines();
    QWidget owner;
    owner.setObjectName(QStringLiteral("frmCtl"));
    tape.StopSpeech();
    tape.AdjustSpeech(&owner);
    EXPECT_EQ(*speech, (QStringList{"stop", "adjust frmCtl 音声の調節"}));
    tape.ReleaseSpeech();
    // Cleared after the release, so whatever the release itself logs is not counted.
    speech->clear();
    tape.StopSpeech();
    tape.AdjustSpeech(&owner);
    // Without an engine the step says nothing but still moves the position to 1.
    tape.TapeNext(options);
    EXPECT_TRUE(speech->isEmpty());
    EXPECT_EQ(tape.TapePosition(), 1);
}

}  // namespace
