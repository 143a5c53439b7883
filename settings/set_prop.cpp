#include "settings/set_prop.h"

#include "options/options_store.h"
#include "panel/backlight_modes.h"
#include "panel/panel.h"
#include "settings/backlight.h"

void SetProp(const OptionsStore& options, Panel& panel, Backlight& backlight) {
    const auto value = [&options](OptionId id) { return options.value(id); };
    const auto int16 = [&options](OptionId id) {
        return static_cast<std::int16_t>(options.value(id));
    };

    panel.setLabelsVisible(value(opt("Check1")) != 0);
    panel.setNumberingStyle(int16(opt("Combo2")), int16(opt("Check2")));
    const int mode = backlight.selectedMode();
    panel.setLabelColour(backlightLabelColour(options, mode));

    const DigitColours digits{value(opt("Command8(0)")), value(opt("Command8(1)")),
                              value(opt("Command8(2)"))};
    for (int i = 1; i <= kFareCellCount; ++i) panel.setCellColours(i, digits);
    panel.setClockColours(0, digits);
    panel.setClockColours(1, digits);

    panel.setDisplayProperty(DisplayProperty::BackColor, value(opt("Command9(0)")));
    panel.setDisplayProperty(DisplayProperty::ForeColor, value(opt("Command9(1)")));
    panel.setDisplayProperty(DisplayProperty::FontMode, value(opt("Combo3")));
    panel.setDisplayProperty(DisplayProperty::FontBold, options.checked(opt("Check4")));
    panel.setTsugiwaMode(int16(opt("Combo6")));
    panel.setDisplayProperty(DisplayProperty::TsugiwaColor, value(opt("Command9(2)")));
    panel.setDisplayProperty(DisplayProperty::TsugiwaFontMode, value(opt("Combo5")));
    panel.setDisplayProperty(DisplayProperty::TsugiwaBold, options.checked(opt("Check5")));

    backlight.Option4_Click(mode);
}
