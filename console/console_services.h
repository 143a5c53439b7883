#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class OptionsStore;
class QWidget;

// The calls the console makes into the sound channels, the announcement tape, the speech engine
// and the options dialog. The defaults are the real modules; tests put recorders in their place.
struct ConsoleServices {
    // file, channel "S1" to "S4", synchronous, pause in milliseconds after a synchronous play.
    std::function<void(const QString&, const QString&, bool, int)> playSoundFile;
    // True when the engine could be created.
    std::function<bool()> initSpeech;
    // Loads the route's announcements from the folder (with its separator); true when loaded.
    std::function<bool(const QString& folder, const QString& route)> loadTape;
    std::function<void()> tapeNext;
    std::function<void()> tapeBack;
    std::function<void()> stopSpeech;
    std::function<void(QWidget* owner)> adjustSpeech;
    // The data-step flag of the tape entry now current.
    std::function<std::int16_t()> currentStepFlag;
    // Shows the options dialog modally; returns when it closes.
    std::function<void()> showOptions;

    // The real modules; the tape steps read their sound options from these options.
    static ConsoleServices real(const OptionsStore& options);
};
