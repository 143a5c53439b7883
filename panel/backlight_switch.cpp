/*
 * Remembers the selected mode and puts it on the panel, picture first and label colour last.
 */
#include "panel/backlight_switch.h"

#include <QtGlobal>

#include "panel/backlight_modes.h"
#include "panel/panel.h"

BacklightSwitch::BacklightSwitch(const OptionsStore& options, Panel& panel)
    : options_(options), panel_(panel) {}

void BacklightSwitch::show(int mode) {
    mode = qBound(0, mode, kBacklightModeCount - 1);
    // Only the signal depends on a change; showing the same mode again still picks up edited
    // options.
    if (mode != mode_) {
        mode_ = mode;
        emit modeChanged(mode);
    }
    if (const int error = showBacklightPicture(options_, panel_, mode))
        emit pictureRefused(error, backlightPictureFile(options_, mode));
    panel_.setLabelColour(backlightLabelColour(options_, mode));
}
