#pragma once

#include <QString>
#include <cstdint>

#include "sound/sound_player.h"

class QWidget;

// The announcement tape of the route loaded, which the tape buttons step.
class AnnouncementTape {
public:
    virtual ~AnnouncementTape() = default;
    // Loads the route's announcements from the folder (with its separator); true when loaded.
    virtual bool load(const QString& folder, const QString& route) = 0;
    // One entry forward ("送り") or back ("戻し"), its sound played and its text spoken.
    virtual void next() = 0;
    virtual void back() = 0;
    // The data-step flag of the entry now current: 1 steps the fares along.
    virtual std::int16_t currentStepFlag() const = 0;
    // The entry now current (0 before the first step) and how many there are.
    virtual std::int32_t position() const = 0;
    virtual std::int32_t count() const = 0;
    // The data-step flag of entry i, 1 to count().
    virtual std::int16_t entryStepFlag(std::int32_t i) const = 0;
};

// The speech engine that reads the tape aloud.
class AnnouncementVoice {
public:
    virtual ~AnnouncementVoice() = default;
    // Makes the engine when the console loads; true when it can speak.
    virtual bool init() = 0;
    virtual void stop() = 0;
    // Whether an announcement is being prepared or spoken.
    virtual bool speaking() const = 0;
    // The engine's adjustment dialog, modal over the owner.
    virtual void adjust(QWidget* owner) = 0;
};

// Opens the options dialog.
class OptionsDialogOpener {
public:
    virtual ~OptionsDialogOpener() = default;
    // Shows the options dialog modally; returns when it has closed.
    virtual void openOptions() = 0;
};

// What the console reaches beyond itself, given to it by the application.
struct ConsoleServices {
    SoundPlayer& sound;
    AnnouncementTape& tape;
    AnnouncementVoice& voice;
    OptionsDialogOpener& optionsDialog;
};
