#pragma once

#include <QString>
#include <QStringList>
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
    // The "espeak-ng-data" folder that holds the voice ("ja") with its dictionary, found where
    // eSpeak NG looks (the folder named by ESPEAK_DATA_PATH, the home folder, beside the library
    // file, then the hints and the shared data folders), without loading anything; empty when
    // there is none.
    static QString findVoiceData(const QString& voice, const QString& libraryPath,
                                 const QStringList& hints = {});

    // Loads the library (a full path, or a name without "lib" and version as QLibrary takes it)
    // if that was not done yet, with its data from the given "espeak-ng-data" folder (empty:
    // eSpeak's own choice), and checks that the voice exists ("ja"). The first load of a
    // library decides its data folder for the whole process.
    EspeakVoice(const QString& library, const QString& voice, const QString& data = {});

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
