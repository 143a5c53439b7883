#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "sound/speech.h"

// A speech engine that writes down what it is asked ("stop", "speak 次は…", "adjust 音声の調節")
// into a log that outlives it, and answers a status set by the test.
class RecordingSpeechEngine : public SpeechEngine {
public:
    explicit RecordingSpeechEngine(std::shared_ptr<QStringList> log) : log_(std::move(log)) {}
    void speak(const QString& text) override { *log_ << QStringLiteral("speak ") + text; }
    void stop() override { *log_ << QStringLiteral("stop"); }
    std::int32_t status() const override { return *statusAfterSpeaking; }
    void adjust(QWidget* owner, const QString& title) override {
        *log_ << QStringLiteral("adjust %1 %2").arg(owner ? owner->objectName() : QString(), title);
    }
    std::shared_ptr<std::int32_t> statusAfterSpeaking = std::make_shared<std::int32_t>(kPreparing);

private:
    std::shared_ptr<QStringList> log_;
};
