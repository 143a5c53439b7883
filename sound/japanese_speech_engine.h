#pragma once

#include <QObject>
#include <QString>
#include <QThread>
#include <atomic>
#include <cstdint>
#include <memory>

#include "sound/speech.h"

class EspeakVoice;
class MecabReader;

// The speech engine on MeCab and eSpeak NG, all in this process. Making it only checks that the
// parts are installed; MeCab with its dictionary and eSpeak NG with its voice are loaded on the
// engine's own thread when it is first asked to speak. speak() returns at once: that thread reads
// the text in katakana (MeCab) and synthesises it (eSpeak), and the samples come back queued to
// the thread that made the engine, which plays them on a mixer channel of their own, beside the
// four sound channels. A load that fails leaves the engine unable to speak (status -1) for the
// rest of the run. Every speak and stop counts a serial; a text whose serial is no longer the last
// is dropped wherever it is (before MeCab, inside eSpeak, or on its way back), so a stopped or
// replaced text is never heard.
class JapaneseSpeechEngine : public SpeechEngine {
public:
    // Where the engine finds its parts. A library is a name ("mecab", looked for where the
    // dynamic loader would look) or the full path of the file.
    struct Parts {
        QString mecabLibrary = QStringLiteral("mecab");
        QString dictionary;  // empty: Debian's mecab-ipadic-utf8
        QString espeakLibrary = QStringLiteral("espeak-ng");
        QString voice = QStringLiteral("ja");
    };
    // The text the sample button of the adjustment dialog speaks.
    static QString sampleText();

    // Null when a part is not installed: the MeCab or eSpeak NG library cannot be found, the
    // dictionary or the voice's data is missing. Loads nothing.
    static std::unique_ptr<JapaneseSpeechEngine> create(const Parts& parts);
    ~JapaneseSpeechEngine() override;

    void speak(const QString& text) override;
    void stop() override;
    std::int32_t status() const override;
    void adjust(QWidget* owner, const QString& title) override;

    // Speaks with other settings than the engine's own (the dialog's sample).
    void speak(const QString& text, const SpeechSettings& settings);
    const SpeechSettings& settings() const { return settings_; }
    void setSettings(const SpeechSettings& settings) { settings_ = settings; }
    // The sound device alias the speech plays under.
    static QString alias();

private:
    enum class State { Silent, Preparing, Playing, Failed };
    // The parts as the check found them: full library paths and data folders.
    struct Found {
        QString mecabLibrary, dictionary, espeakLibrary, voiceData, voice;
    };

    explicit JapaneseSpeechEngine(Found found);
    // On the engine's thread: loads the parts at the first text, reads and synthesises, then
    // hands the samples back.
    void prepare(std::uint64_t serial, const QString& text, const SpeechSettings& settings);
    bool loadParts();
    // Back on the engine's own thread.
    void deliver(std::uint64_t serial, std::vector<std::int16_t> samples, int rate, bool ok);

    const Found found_;
    // Made and used on thread_ only.
    std::unique_ptr<MecabReader> reader_;
    std::unique_ptr<EspeakVoice> voice_;
    // Set on thread_ when the parts would not load.
    std::atomic<bool> loadFailed_{false};
    SpeechSettings settings_;
    State state_ = State::Silent;
    std::atomic<std::uint64_t> serial_{0};
    // Started at the first speak.
    QThread thread_;
    // Lives on thread_ and runs the preparations queued to it.
    std::unique_ptr<QObject> worker_;
    // Lives on the engine's own thread and receives what the preparations give.
    QObject receiver_;
};
