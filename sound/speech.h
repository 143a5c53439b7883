#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class QWidget;

// How the voice speaks; the adjustment dialog edits these.
struct SpeechSettings {
    // Words a minute, 80 to 450.
    int rate = 160;
    // 0 to 100, 50 is the voice's own pitch.
    int pitch = 50;
    // 0 to 200, 100 is the voice's own loudness.
    int volume = 100;
    // The voice variant added to the Japanese voice ("f3", "m2"), empty for the voice itself.
    QString variant;
    bool operator==(const SpeechSettings&) const = default;
};

// The speech engine that reads the announcements aloud.
class SpeechEngine {
public:
    // The status read after speaking:
    //   -1  it could not speak: no audio output, or the text could not be read or synthesised
    //    0  silent: nothing asked yet, nothing to say, or the speech has ended or was stopped
    //    1  the text is being read and synthesised (off the user-interface thread)
    //    2  the speech is playing
    static constexpr std::int32_t kCannotSpeak = -1;
    static constexpr std::int32_t kSilent = 0;
    static constexpr std::int32_t kPreparing = 1;
    static constexpr std::int32_t kSpeaking = 2;

    virtual ~SpeechEngine() = default;
    // Starts speaking a text in place of what is being spoken, and returns at once.
    virtual void speak(const QString& text) = 0;
    // Ends the speech, and drops a text still being prepared.
    virtual void stop() = 0;
    virtual std::int32_t status() const = 0;
    // Opens the engine's adjustment dialog, modal over the owner, with that title.
    virtual void adjust(QWidget* owner, const QString& title) = 0;
};

// The Japanese speech engine of this machine: MeCab reads the text in katakana, eSpeak NG speaks
// it. Null when MeCab, its dictionary, eSpeak NG or the Japanese voice is not installed. Only
// looks at the files: the engine loads them when it first speaks.
std::unique_ptr<SpeechEngine> createSpeechEngine();
