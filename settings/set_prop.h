#pragma once

class BacklightSwitch;
class OptionsStore;
class Panel;

// Applies the options that shape the panel's look, all of them, every time: the labels (shown or
// not, numbering style, colour of the selected backlight mode), the colours of the fare cells and
// of the clock cells, the stop-name display and its "次は" prefix, and last the backlight of the
// selected mode again, picture and label colour. Values go on as the options hold them, -1 from a
// list without a selection too.
void SetProp(const OptionsStore& options, Panel& panel, BacklightSwitch& backlight);
