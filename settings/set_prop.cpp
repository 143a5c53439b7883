#include "settings/set_prop.h"
#include "options/option_ids.h"

#include "options/options_store.h"
#include "panel/backlight_modes.h"
#include "panel/backlight_switch.h"
#include "panel/panel.h"

void SetProp(const OptionsStore& options, Panel& panel, BacklightSwitch& backlight) {
    const auto value = [&options](OptionId id) { return options.value(id); };
    const auto int16 = [&options](OptionId id) {
        return static_cast<std::int16_t>(options.value(id));
    };

    panel.setLabelsVisible(value(ids::Check1) != 0);
    panel.setNumberingStyle(int16(ids::Combo2), int16(ids::Check2));
    const int mode = backlight.mode();
    panel.setLabelColour(backlightLabelColour(options, mode));

    const DigitColours digits{value(ids::Command8_0), value(ids::Command8_1),
                              value(ids::Command8_2)};
    for (int i = 1; i <= kFareCellCount; ++i) panel.setCellColours(i, digits);
    panel.setClockColours(0, digits);
    panel.setClockColours(1, digits);

    panel.setDisplayProperty(DisplayProperty::BackColor, value(ids::Command9_0));
    panel.setDisplayProperty(DisplayProperty::ForeColor, value(ids::Command9_1));
    panel.setDisplayProperty(DisplayProperty::FontMode, value(ids::Combo3));
    panel.setDisplayProperty(DisplayProperty::FontBold, options.checked(ids::Check4));
    panel.setTsugiwaMode(int16(ids::Combo6));
    panel.setDisplayProperty(DisplayProperty::TsugiwaColor, value(ids::Command9_2));
    panel.setDisplayProperty(DisplayProperty::TsugiwaFontMode, value(ids::Combo5));
    panel.setDisplayProperty(DisplayProperty::TsugiwaBold, options.checked(ids::Check5));

    backlight.show(mode);
}
