#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "sound/speech.h"

struct EspeakLibrary;

// eSpeak NG, loaded at run time, speaking katakana with its Japanese voice. eSpeak keeps one
// state for the whole process: the library is loaded and initialised once and every synthesis
// holds it alone, whichever thread runs it.
class EspeakVoice {
public:
    // Loads the library (name without "lib" and version, as QLibrary takes it) if that was not
    // done yet and checks that the voice exists ("ja").
    EspeakVoice(const QString& library, const QString& voice);

    bool ready() const { return lib_ != nullptr; }
    // Samples a second of what synthesize gives (mono).
    int sampleRate() const;
    // Mono 16-bit samples of the text spoken with these settings. Empty with ok false when
    // eSpeak fails; empty with ok true when cancelled (asked between blocks of samples).
    std::vector<std::int16_t> synthesize(const QString& text, const SpeechSettings& settings,
                                         const std::function<bool()>& cancelled, bool& ok) const;

private:
    EspeakLibrary* lib_ = nullptr;
    QString voice_;
};
