#pragma once

#include <QString>
#include <memory>

class SpeechEngine;

// What the announcement tape needs of the system to speak: the name of the running OS (the unit
// has no speech on Windows Vista) and a speech engine.
class SpeechSupport {
public:
    virtual ~SpeechSupport() = default;
    // The name of the running OS, as the resource library's GetOsInfo gives it.
    virtual QString osName() const = 0;
    // The speech engine, or null when it cannot be made.
    virtual std::unique_ptr<SpeechEngine> createEngine() = 0;
};

// The real ones: the resource library's OS name and the Japanese speech engine.
class SystemSpeechSupport : public SpeechSupport {
public:
    QString osName() const override;
    std::unique_ptr<SpeechEngine> createEngine() override;
};
