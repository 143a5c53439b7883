/*
 * Follows a text from speak to the sound device: the engine's thread reads it with MeCab and has
 * eSpeak NG voice it, and the tests watch status() and the device's log. Because speak returns
 * while the text is still being prepared, a test has to wait before it can expect kSpeaking. Where
 * the speech parts are not installed, create gives null and the tests that need them skip. The
 * last test swaps the recording device for the real mixer and measures what it wrote.
 */
#include "sound/japanese_speech_engine.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "sound/mecab_reader.h"
#include "sound/mixer_sound_device.h"
#include "sound/pcm_samples.h"
#include "sound/speech_adjust_dialog.h"
#include "tests/sound/broken_speech_parts.h"
#include "tests/sound/recording_sound_device.h"
#include "tests/sound/sound_test_files.h"

namespace {

const QString kSentence =
    QStringLiteral("次は、東京駅前です。お降りの方はボタンでお知らせください。");

class SpeechTest : public ::testing::Test {
protected:
    // A skip here keeps the test body from running, so the bodies use the engine without a null
    // check.
    void SetUp() override {
        engine = JapaneseSpeechEngine::create({});
        if (!engine) GTEST_SKIP() << "MeCab with its IPA dictionary or eSpeak NG is missing";
    }
    // Ends the engine while the device is still there; after a skip the pointer is empty and this
    // does nothing.
    void TearDown() override { engine.reset(); }
    // Lets the engine's thread prepare and deliver what it was given.
    void settle() { QTest::qWait(300); }
    // Counts the log lines that mention samples, one for each prepared speech that was opened.
    int samplesOpened() const {
        return static_cast<int>(device.log.filter(QStringLiteral("samples")).size());
    }

    RecordingSoundDevice device;
    std::unique_ptr<JapaneseSpeechEngine> engine;
};

// Goes through the reading steps by hand, without the fixture's engine; the fixture serves to skip
// the test where MeCab or its dictionary is missing. The second text already has ordinary digits,
// so it is parsed without normalising.
TEST_F(SpeechTest, TheAnnouncementIsReadInKatakanaWithTheBusWordsFixed) {
    MecabReader reader(QStringLiteral("mecab"), MecabReader::defaultDictionary());
    ASSERT_TRUE(reader.ready());
    EXPECT_EQ(
        katakanaReading(reader.parse(normalizeForReading(kSentence))),
        QStringLiteral("ツギワ、トーキョーエキマエデス。オオリノカタワボタンデオシラセクダサイ。"));
    EXPECT_EQ(katakanaReading(reader.parse(
                  QStringLiteral("運賃は210円、後払いです。整理券をお取りください。"))),
              QStringLiteral(
                  "ウンチンワニヒャクジュウエン、アトバライデス。セイリケンヲオトリクダサイ。"));
}

// Each case spoils one part and leaves the others at their defaults. The library is tried both as
// a bare name and as a full path, since the two are looked up differently.
TEST(SpeechEngineParts, AMissingPartMeansNoEngine) {
    JapaneseSpeechEngine::Parts noMecab, noDictionary, noEspeak, noVoice, noMecabFile;
    noMecab.mecabLibrary = QStringLiteral("no-such-mecab");
    noDictionary.dictionary = QStringLiteral("/nonexistent/ipadic-utf8");
    noEspeak.espeakLibrary = QStringLiteral("no-such-espeak");
    noVoice.voice = QStringLiteral("no-such-voice");
    noMecabFile.mecabLibrary = QStringLiteral("/nonexistent/libmecab.so.2");
    const std::pair<const char*, JapaneseSpeechEngine::Parts> cases[] = {
        {"MeCab", noMecab},
        {"dictionary", noDictionary},
        {"eSpeak", noEspeak},
        {"voice", noVoice},
        {"MeCab's file", noMecabFile}};
    for (const auto& [missing, parts] : cases)
        EXPECT_EQ(JapaneseSpeechEngine::create(parts), nullptr) << missing;
}

// Installed parts that will not load make an engine (the check only looks at the files), which
// then cannot speak: -1 once its thread has tried the load, and at once for every later text.
TEST(SpeechEngineParts, PartsThatWillNotLoadLeaveAnEngineThatCannotSpeak) {
    // The broken cases replace one part and keep the default for the rest, so the default parts
    // must be present; this engine is dropped at once.
    if (!JapaneseSpeechEngine::create({}))
        GTEST_SKIP() << "MeCab with its IPA dictionary or eSpeak NG is missing";
    RecordingSoundDevice device;
    // Holds the temporary folder with the broken files, so it must outlive the engines made from
    // them.
    BrokenSpeechParts broken;
    for (const auto& [part, parts] : broken.cases()) {
        auto engine = JapaneseSpeechEngine::create(parts);
        ASSERT_NE(engine, nullptr) << part;
        engine->speak(kSentence);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return engine->status() == SpeechEngine::kCannotSpeak; }, 5000))
            << part;
        // After the stop there is no wait: the failed load is remembered, so the second text is
        // refused on the spot.
        engine->stop();
        engine->speak(kSentence);
        EXPECT_EQ(engine->status(), SpeechEngine::kCannotSpeak) << part;
        EXPECT_TRUE(device.log.filter(QStringLiteral("samples")).isEmpty()) << part;
    }
}

#ifdef Q_OS_LINUX
// Whether a library of that name is mapped into this process.
bool mapped(const char* library) {
    // The kernel lists each mapped file with its path, so part of a file name is enough to find
    // it. If the list cannot be opened the answer is false.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

// Making the engine at start loads neither MeCab nor eSpeak NG; the first text does.
TEST(SpeechEngineParts, NothingIsLoadedBeforeTheFirstText) {
    // The mappings belong to the whole process, so libraries loaded by another test would make the
    // checks below fail for no fault of this engine.
    if (mapped("libmecab") || mapped("libespeak-ng"))
        GTEST_SKIP() << "an earlier test of this process loaded the speech libraries";
    RecordingSoundDevice device;
    auto engine = JapaneseSpeechEngine::create({});
    if (!engine) GTEST_SKIP() << "MeCab with its IPA dictionary or eSpeak NG is missing";
    EXPECT_FALSE(mapped("libmecab"));
    EXPECT_FALSE(mapped("libespeak-ng"));
    engine->speak(kSentence);
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine->status() == SpeechEngine::kSpeaking; }));
    EXPECT_TRUE(mapped("libmecab"));
    EXPECT_TRUE(mapped("libespeak-ng"));
}
#endif

TEST_F(SpeechTest, SpeakReturnsAtOnceAndTheSpeechPlaysOnItsOwnChannel) {
    engine->speak(kSentence);
    EXPECT_EQ(engine->status(), SpeechEngine::kPreparing);
    EXPECT_EQ(samplesOpened(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine->status() == SpeechEngine::kSpeaking; }));
    const QString alias = JapaneseSpeechEngine::alias();
    // Comparing the whole list proves that the samples were the one thing opened. With value(0) an
    // empty log gives a failed comparison instead of an access out of range.
    EXPECT_EQ(device.log.filter(QStringLiteral("open ")),
              QStringList{device.log.filter(QStringLiteral("samples")).value(0)});
    EXPECT_TRUE(device.log.last().startsWith(QStringLiteral("play ") + alias));
    EXPECT_EQ(device.playing(alias), QStringLiteral("samples"));
    engine->stop();
    EXPECT_EQ(engine->status(), SpeechEngine::kSilent);
    EXPECT_EQ(device.playing(alias), QString());
}

TEST_F(SpeechTest, AStoppedOrReplacedTextIsNeverHeard) {
    engine->speak(kSentence);
    engine->stop();
    // Waits although nothing should come, so that a late delivery would have time to show in the
    // log.
    settle();
    EXPECT_EQ(samplesOpened(), 0);
    EXPECT_EQ(engine->status(), SpeechEngine::kSilent);

    engine->speak(kSentence);
    engine->speak(QStringLiteral("終点です。"));
    settle();
    // One opening, not two: the replaced text was dropped before it reached the device.
    EXPECT_EQ(samplesOpened(), 1);
    EXPECT_EQ(engine->status(), SpeechEngine::kSpeaking);
}

TEST_F(SpeechTest, NothingToSayIsSilenceAndNoAudioOutputCannotSpeak) {
    // Neither symbol has a reading, so there is nothing to voice; this ends as silence, not as
    // kCannotSpeak.
    engine->speak(QStringLiteral("〒※"));
    settle();
    EXPECT_EQ(engine->status(), SpeechEngine::kSilent);
    EXPECT_EQ(samplesOpened(), 0);

    device.audio = false;
    engine->speak(kSentence);
    EXPECT_EQ(engine->status(), SpeechEngine::kCannotSpeak);
}

// Answers the adjustment dialog without showing it.
class AnsweringAdjustDialogs : public SpeechAdjustDialogs {
public:
    ScopedReplacement<SpeechAdjustDialogsSeam> installed_{this};
    AnsweringAdjustDialogs() {}
    // Plays the user's part: notes what it was shown, presses the sample button if asked to, and
    // returns the answer, where an empty one means the dialog was left without OK. With sample
    // set, answer must hold a value, since it is dereferenced.
    std::optional<SpeechSettings> show(
        QWidget* owner, const QString& title, const SpeechSettings& current,
        const std::function<void(const SpeechSettings&)>& speakSample) override {
        shownOwner = owner;
        shownTitle = title;
        shownSettings = current;
        if (sample) speakSample(*answer);
        return answer;
    }
    QWidget* shownOwner = nullptr;
    QString shownTitle;
    SpeechSettings shownSettings;
    std::optional<SpeechSettings> answer;
    bool sample = false;
};

TEST_F(SpeechTest, TheAdjustmentDialogKeepsTheSettingsChosenWithOk) {
    AnsweringAdjustDialogs dialogs;
    QWidget owner;
    const SpeechSettings chosen{220, 70, 150, QStringLiteral("f3")};
    dialogs.answer = chosen;
    dialogs.sample = true;
    engine->adjust(&owner, QStringLiteral("音声の調節"));
    EXPECT_EQ(dialogs.shownOwner, &owner);
    EXPECT_EQ(dialogs.shownTitle, QStringLiteral("音声の調節"));
    EXPECT_EQ(dialogs.shownSettings, SpeechSettings{});
    EXPECT_EQ(engine->settings(), chosen);
    // The sample button spoke.
    EXPECT_EQ(engine->status(), SpeechEngine::kPreparing);

    // An empty answer must leave the earlier choice in place. The sample is switched off as well
    // because there are no settings left to speak with.
    dialogs.answer.reset();
    dialogs.sample = false;
    engine->adjust(&owner, QStringLiteral("音声の調節"));
    EXPECT_EQ(engine->settings(), chosen);
}

TEST(SpeechAdjustDialogTest, ShowsTheSettingsAndSpeaksTheOnesShown) {
    QWidget owner;
    const SpeechSettings start{200, 40, 120, QStringLiteral("m3")};
    SpeechAdjustDialog dialog(&owner, QStringLiteral("音声の調節"), start);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("音声の調節"));
    EXPECT_EQ(dialog.parentWidget(), &owner);
    EXPECT_EQ(dialog.settings(), start);

    std::vector<SpeechSettings> sampled;
    dialog.onSample = [&](const SpeechSettings& s) { sampled.push_back(s); };
    // The controls are found by object name, so renaming one in the dialog makes findChild return
    // null here.
    dialog.findChild<QSlider*>(QStringLiteral("sldRate"))->setValue(300);
    dialog.findChild<QSlider*>(QStringLiteral("sldPitch"))->setValue(10);
    dialog.findChild<QSlider*>(QStringLiteral("sldVolume"))->setValue(200);
    auto* variant = dialog.findChild<QComboBox*>(QStringLiteral("cboVariant"));
    // The entry 標準 stands for no variant, which is why the expected settings end in an empty
    // string.
    variant->setCurrentIndex(variant->findText(QStringLiteral("標準")));
    dialog.findChild<QPushButton*>(QStringLiteral("cmdSample"))->click();
    const SpeechSettings shown{300, 10, 200, QString()};
    // Exactly one entry: moving the sliders and changing the variant must not speak by themselves.
    EXPECT_EQ(sampled, std::vector<SpeechSettings>{shown});
    EXPECT_EQ(dialog.settings(), shown);
}

// The engine on the mixer, with SDL's disk driver writing every sample it plays into a file.
TEST(SpeechOnDiskTest, TheSpokenAnnouncementReachesTheOutput) {
    SoundFiles files;
    const QString output = files.path(QStringLiteral("speech.raw"));
    // Both variables must be set before the mixer is made, because SDL reads them when it opens
    // its audio.
    ScopedEnv driver{"SDL_AUDIODRIVER", "disk"};
    ScopedEnv target{"SDL_DISKAUDIOFILE", QFile::encodeName(output)};
    {
        MixerSoundDevice mixer{QString()};
        // Declared after the mixer and before the engine, so the engine ends first, then the
        // replacement, and the mixer last.
        ScopedReplacement<SoundDeviceSeam> installed(&mixer);
        auto engine = JapaneseSpeechEngine::create({});
        if (!engine) GTEST_SKIP() << "MeCab with its IPA dictionary or eSpeak NG is missing";
        // The output is written as fast as it would be heard, so the announcement is a short one.
        engine->speak(QStringLiteral("次は、東京駅前です。"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return engine->status() == SpeechEngine::kSpeaking; }));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return engine->status() == SpeechEngine::kSilent; }, 15000));
    }  // closing the mixer flushes the file
    const std::vector<std::int16_t> samples = diskAudioSamples(output);
    const std::size_t count = samples.size();
    EXPECT_GT(pcm::peak(samples.data(), count), 3000);
    // Stereo at 44100 Hz: the announcement takes more than a second to say.
    std::size_t loud = 0;
    // Widened to int before abs, so that -32768 has a positive counterpart.
    for (std::size_t i = 0; i < count; ++i) loud += std::abs(int{samples[i]}) > 500;
    // Two channels at 44100 Hz make 88200 samples a second, so more than 44100 loud ones are
    // needed. The bound is half a second because pauses and the low parts of each wave do not
    // count as loud.
    EXPECT_GT(static_cast<double>(loud) / (2.0 * 44100), 0.5);
}

}  // namespace
