#pragma once

// The backlight switch of the control panel, as applying the options sees it: which mode is
// selected, and the switch's own action for a mode, which puts that mode's panel picture and
// label colour on the panel. The control panel implements it.
class Backlight {
public:
    virtual ~Backlight() = default;
    // 0 OFF, 1 ON1, 2 ON2.
    virtual int selectedMode() const = 0;
    virtual void Option4_Click(int mode) = 0;
};
