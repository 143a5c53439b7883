#pragma once

#include "app/fareunit_app.h"

// Start-up and shutdown that reach nothing outside the windows: no settings file, no sound, no
// end of the process.
class QuietAppServices : public AppServices {
public:
    void loadSettings(FareUnitApp&) override {}
    void saveSettings(FareUnitApp&) override {}
    void closeSoundChannels() override {}
    void releaseSpeech(FareUnitApp&) override {}
    void endProcess() override {}
};
