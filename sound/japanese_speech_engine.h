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

// The speech engine on MeCab and eSpeak NG, all in this process. speak() returns at once: a thread
// of the engine's own reads the text in katakana (MeCab) and synthesises it (eSpeak), and the
// samples come back queued to the thread that made the engine, which plays them on a mixer
// channel of their own, beside the four sound channels. Every speak and stop counts a serial; a
// text whose serial is no longer the last is dropped wherever it is (before MeCab, inside eSpeak,
// or on its way back), so a stopped or replaced text is never heard.
class JapaneseSpeechEngine : public SpeechEngine {
public:
    // Where the engine finds its parts.
    struct Parts {
        QString mecabLibrary = QStringLiteral("mecab");
        QString dictionary;  // empty: Debian's mecab-ipadic-utf8
        QString espeakLibrary = QStringLiteral("espeak-ng");
        QString voice = QStringLiteral("ja");
    };
    // The text the sample button of the adjustment dialog speaks.
    static QString sampleText();

    // MeCab with its dictionary and eSpeak NG with the voice, loaded: what takes the time of
    // making an engine. Any thread may load them. A missing part is null; eSpeak NG is not
    // loaded when MeCab is missing.
    struct Loaded {
        std::unique_ptr<MecabReader> reader;
        std::unique_ptr<EspeakVoice> voice;
        Loaded();
        Loaded(Loaded&&) noexcept;
        ~Loaded();
    };
    static Loaded load(const Parts& parts);

    // Null when a part is missing: MeCab, its dictionary, eSpeak NG or the voice.
    static std::unique_ptr<JapaneseSpeechEngine> create(const Parts& parts);
    // The engine over loaded parts, living on the calling thread.
    static std::unique_ptr<JapaneseSpeechEngine> createFrom(Loaded loaded);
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

    JapaneseSpeechEngine(std::unique_ptr<MecabReader> reader, std::unique_ptr<EspeakVoice> voice);
    // On the engine's thread: reads and synthesises, then hands the samples back.
    void prepare(std::uint64_t serial, const QString& text, const SpeechSettings& settings);
    // Back on the engine's own thread.
    void deliver(std::uint64_t serial, std::vector<std::int16_t> samples, bool ok);

    std::unique_ptr<MecabReader> reader_;
    std::unique_ptr<EspeakVoice> voice_;
    SpeechSettings settings_;
    State state_ = State::Silent;
    std::atomic<std::uint64_t> serial_{0};
    QThread thread_;
    // Lives on thread_ and runs the preparations queued to it.
    std::unique_ptr<QObject> worker_;
    // Lives on the engine's own thread and receives what the preparations give.
    QObject receiver_;
};
