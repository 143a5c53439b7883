#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "sound/sound_player.h"
#include "sound/speech.h"
#include "sound/speech_support.h"

// The announcement tape's outside for its tests: a sound player that hands every play to the
// test, and speech support with the OS name the test sets and an engine made by the test.
class CallbackSoundPlayer : public SoundPlayer {
public:
    std::function<void(const QString& file, SoundChannel channel, bool synchronous)> onPlay;
    void play(const QString& file, SoundChannel channel, bool synchronous) override {
        if (onPlay) onPlay(file, channel, synchronous);
    }
};

class FakeSpeechSupport : public SpeechSupport {
public:
    QString os = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    // Makes the engine; without it no engine can be made.
    std::function<std::unique_ptr<SpeechEngine>()> make;
    QString osName() const override { return os; }
    std::unique_ptr<SpeechEngine> createEngine() override { return make ? make() : nullptr; }
};
