/*
 * Copies the look options from the store into the panel in one straight pass and keeps nothing
 * itself. The backlight switch supplies the selected mode, and is told to show that same mode at
 * the end.
 */
#include "settings/set_prop.h"
#include "options/option_ids.h"

#include "options/options_store.h"
#include "panel/backlight_modes.h"
#include "panel/backlight_switch.h"
#include "panel/digit_colours.h"
#include "panel/panel.h"

void SetProp(const OptionsStore& options, Panel& panel, BacklightSwitch& backlight) {
    // A list's position or a colour; a check box is read as what it is.
    const auto value = [&options](auto id) { return options.value(id); };

    panel.setLabelsVisible(options.checked(ids::Check1));
    // The -1 of an empty list survives the narrowing to 16 bits unchanged.
    panel.setNumberingStyle(static_cast<std::int16_t>(value(ids::Combo2)),
                            options.checked(ids::Check2) ? 1 : 0);
    // Read once, so that the label colour and the closing show() refer to the same mode.
    const int mode = backlight.mode();
    panel.setLabelColour(backlightLabelColour(options, mode));

    const DigitColours digits = digitColours(options);
    // Cells count from 1, hence the inclusive bound: 23 cells are 1 to 23. The two clock parts
    // below count from 0 and take the same colours.
    for (int i = 1; i <= kFareCellCount; ++i) panel.setCellColours(i, digits);
    panel.setClockColours(0, digits);
    panel.setClockColours(1, digits);

    panel.setDisplayProperty(DisplayProperty::BackColor, value(ids::Command9_0));
    panel.setDisplayProperty(DisplayProperty::ForeColor, value(ids::Command9_1));
    panel.setDisplayProperty(DisplayProperty::FontMode, value(ids::Combo3));
    panel.setDisplayProperty(DisplayProperty::FontBold, options.checked(ids::Check4));
    panel.setTsugiwaMode(static_cast<std::int16_t>(value(ids::Combo6)));
    panel.setDisplayProperty(DisplayProperty::TsugiwaColor, value(ids::Command9_2));
    panel.setDisplayProperty(DisplayProperty::TsugiwaFontMode, value(ids::Combo5));
    panel.setDisplayProperty(DisplayProperty::TsugiwaBold, options.checked(ids::Check5));

    backlight.show(mode);
}
