// The console's tape buttons over the real announcement tape, with recording doubles of the
// sound player and the speech engine: the steps of the tape and the fare steps they bring along.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include "console/unit_services.h"
#include "options/option_ids.h"
#include "platform/cp932.h"
#include "sound/japanese_speech_engine.h"
#include "sound/mdl_kv_tape.h"
#include "tests/console/console_fixture.h"
#include "tests/sound/broken_speech_parts.h"
#include "tests/sound/recording_sound_device.h"
#include "tests/sound/recording_speech_engine.h"
#include "tests/sound/tape_doubles.h"
#include "tests/support/find_control.h"

namespace {

class ConsoleTape : public ConsoleTest {
protected:
    ConsoleTape() {
        useSpeech([this] { return std::make_unique<RecordingSpeechEngine>(speech); });
        options.setText(ids::Text2_1, folder.path());
        options.setText(ids::txtSelectSound_3, QStringLiteral("/s/before.wav"));
        options.setText(ids::txtSelectSound_4, QStringLiteral("/s/flag1.wav"));
        options.setText(ids::txtSelectSound_7, QStringLiteral("/s/step.wav"));
        writeRoute(QStringLiteral("12"), sampleRoute(6));
    }
    // A new tape over that speech engine, and the console loaded again with it.
    void useSpeech(std::function<std::unique_ptr<SpeechEngine>()> createSpeechEngine) {
        tapeSounds.onPlay = [this](const QString& f, SoundChannel c, bool sync) {
            sounds.push_back({f, soundChannelName(c), sync});
        };
        speechSupport.make = std::move(createSpeechEngine);
        tape = std::make_unique<mdlKv_Tape>(tapeSounds, speechSupport);
        unitTape = std::make_unique<KvTapeServices>(*tape, options);
        announcements.handOn = unitTape.get();
        voice.handOn = unitTape.get();
        console.Load();
    }
    void writeTape(const char16_t* text) {
        writeFile(QStringLiteral("12tp.csv"), cp932::encode(QString::fromUtf16(text)));
    }
    // What was spoken since the last look.
    QStringList spoken() {
        QStringList said = speech->filter(QStringLiteral("speak "));
        speech->clear();
        return said;
    }

    std::shared_ptr<QStringList> speech = std::make_shared<QStringList>();
    CallbackSoundPlayer tapeSounds;
    FakeSpeechSupport speechSupport;
    std::unique_ptr<mdlKv_Tape> tape;
    std::unique_ptr<KvTapeServices> unitTape;
};

TEST_F(ConsoleTape, ForwardSpeaksEachEntryAndTheLastFlaggedOneStillStepsTheFares) {
    writeTape(u"駅前です。,0,0\r\n市役所前です。,1,0\r\n中央通りです。,1,0\r\n");
    load(QStringLiteral("12"), QStringLiteral("1"));
    ASSERT_TRUE(control<QPushButton>(console, "cmdTapeNext").isEnabled());
    EXPECT_EQ(control<QGroupBox>(console, "grpKv_Tape").title(), QStringLiteral("音合使用可"));
    spoken();
    const char16_t* expected[] = {u"speak 駅前です。", u"speak 市役所前です。",
                                  u"speak 中央通りです。"};
    const int stops[] = {0, 1, 2};
    for (int i = 0; i < 3; ++i) {
        control<QPushButton>(console, "cmdTapeNext").click();
        EXPECT_EQ(spoken(), QStringList{QString::fromUtf16(expected[i])}) << i;
        EXPECT_EQ(console.route().position.CurrentIndex, stops[i]) << i;
    }
    sounds.clear();
    control<QPushButton>(console, "cmdTapeNext").click();
    EXPECT_TRUE(spoken().isEmpty());
    EXPECT_EQ(tape->TapePosition(), 3);
    // The fare step of entry 3, with its own step sound on "S2" (and no announcement sound).
    EXPECT_EQ(console.route().position.CurrentIndex, 3);
    EXPECT_EQ(sounds, (std::vector<PlayedSound>{{"/s/step.wav", "S2", false}}));
}

TEST_F(ConsoleTape, BackRightAfterALoadGoesToTheFirstEntrySilentlyAndStepsBackByItsFlag) {
    writeTape(u"駅前です。,1,1\r\n市役所前です。,0,0\r\n");
    load(QStringLiteral("12"), QStringLiteral("3"));
    spoken();
    sounds.clear();
    control<QPushButton>(console, "cmdTapeBack").click();
    EXPECT_TRUE(spoken().isEmpty());
    EXPECT_EQ(tape->TapePosition(), 1);
    EXPECT_EQ(console.route().position.CurrentIndex, 1);
    EXPECT_EQ(sounds, (std::vector<PlayedSound>{{"/s/step.wav", "S2", false}}));
}

TEST_F(ConsoleTape, TheForwardSoundIsTheOneForAllWhileBackGoesByTheFlag) {
    writeTape(u"駅前です。,0,1\r\n市役所前です。,0,1\r\n");
    load(QStringLiteral("12"), QStringLiteral("1"));
    ASSERT_TRUE(options.selected(ids::Option2_2));
    sounds.clear();
    control<QPushButton>(console, "cmdTapeNext").click();
    control<QPushButton>(console, "cmdTapeNext").click();
    control<QPushButton>(console, "cmdTapeBack").click();
    EXPECT_EQ(sounds, (std::vector<PlayedSound>{{"/s/before.wav", "S3", true},
                                                {"/s/before.wav", "S3", true},
                                                {"/s/flag1.wav", "S2", true}}));
}

TEST_F(ConsoleTape, AMissingOrRefusedFileDisablesTheFrameAndTheRouteStillLoads) {
    writeTape(u"駅前です。,0,0\r\n");
    load(QStringLiteral("12"), QStringLiteral("1"));
    ASSERT_TRUE(control<QGroupBox>(console, "grpKv_Tape").isEnabled());
    const std::pair<const char*, const char16_t*> files[] = {
        {"six fields", u"駅前,0,1,市役所前,1,2\r\n"},
        {"out of range", u"駅前,0,40000\r\n"},
        {"not a number", u"駅前,一,0\r\n"},
    };
    for (const auto& [what, text] : files) {
        SCOPED_TRACE(what);
        writeTape(text);
        load(QStringLiteral("12"), QStringLiteral("2"));
        EXPECT_FALSE(control<QGroupBox>(console, "grpKv_Tape").isEnabled());
        EXPECT_EQ(console.route().position.CurrentIndex, 1);
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(tape->Text(1), QStringLiteral("駅前です。"));  // the last good file stays
    }
    QFile::remove(folder.filePath(QStringLiteral("12tp.csv")));
    load(QStringLiteral("12"), QStringLiteral("1"));
    EXPECT_FALSE(control<QGroupBox>(console, "grpKv_Tape").isEnabled());
    EXPECT_TRUE(boxes.shown.empty());
    // "表示消去" off again brings the frame back while speech is available.
    control<QPushButton>(console, "Check1").setChecked(true);
    control<QPushButton>(console, "Check1").setChecked(false);
    EXPECT_TRUE(control<QGroupBox>(console, "grpKv_Tape").isEnabled());
}

// The real engine's check at the console's load: a part that is not installed leaves the frame
// disabled under "音合使用不可", whatever announcement file the route has.
TEST_F(ConsoleTape, APartNotInstalledCaptionsTheFrameUnavailable) {
    JapaneseSpeechEngine::Parts noLibrary, noDictionary;
    noLibrary.mecabLibrary = QStringLiteral("no-such-mecab");
    noDictionary.dictionary = folder.filePath(QStringLiteral("no-dictionary"));
    writeTape(u"駅前です。,0,0\r\n");
    for (const auto& [missing, parts] :
         {std::pair{"library", noLibrary}, std::pair{"dictionary", noDictionary}}) {
        useSpeech([parts = parts] { return JapaneseSpeechEngine::create(parts); });
        EXPECT_EQ(control<QGroupBox>(console, "grpKv_Tape").title(), QStringLiteral("音合使用不可"))
            << missing;
        EXPECT_FALSE(control<QGroupBox>(console, "grpKv_Tape").isEnabled()) << missing;
        load(QStringLiteral("12"), QStringLiteral("1"));
        EXPECT_FALSE(control<QPushButton>(console, "cmdTapeNext").isEnabled()) << missing;
    }
}

// Parts that pass the check but will not load: the frame reads "音合使用可", and the tape steps
// and brings the fare steps along as ever, silently, with no message.
TEST_F(ConsoleTape, SpeechThatWillNotLoadLeavesTheTapeSteppingSilently) {
    if (!JapaneseSpeechEngine::create({}))
        GTEST_SKIP() << "MeCab with its IPA dictionary or eSpeak NG is missing";
    RecordingSoundDevice device;
    BrokenSpeechParts broken;
    for (const auto& [part, parts] : broken.cases()) {
        SpeechEngine* engine = nullptr;
        useSpeech([&engine, parts = parts] {
            auto made = JapaneseSpeechEngine::create(parts);
            engine = made.get();
            return made;
        });
        ASSERT_NE(engine, nullptr) << part;
        EXPECT_EQ(control<QGroupBox>(console, "grpKv_Tape").title(), QStringLiteral("音合使用可"))
            << part;
        writeTape(u"駅前です。,0,0\r\n市役所前です。,1,0\r\n中央通りです。,1,0\r\n");
        load(QStringLiteral("12"), QStringLiteral("1"));
        control<QPushButton>(console, "cmdTapeNext").click();
        // The first text loads the parts on the engine's thread, and fails there.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return engine->status() == SpeechEngine::kCannotSpeak; }, 5000))
            << part;
        control<QPushButton>(console, "cmdTapeNext").click();
        control<QPushButton>(console, "cmdTapeNext").click();
        EXPECT_EQ(tape->TapePosition(), 3) << part;
        EXPECT_EQ(console.route().position.CurrentIndex, 2) << part;
        EXPECT_TRUE(control<QPushButton>(console, "cmdTapeNext").isEnabled()) << part;
        EXPECT_TRUE(boxes.shown.empty()) << part;
        EXPECT_TRUE(device.log.filter(QStringLiteral("samples")).isEmpty()) << part;
    }
    tape.reset();  // its engine closes its channel on the recording device
}

}  // namespace
