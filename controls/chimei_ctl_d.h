#pragma once

#include "controls/dot_name_display.h"

// The plain stop-name line without the prefix. Its scroll moves Speed / 200 pixels per step and
// starts the next pass only when the strip's right end is one further line width past the left.
class ChimeiCtl_D : public DotNameDisplay {
    Q_OBJECT
public:
    explicit ChimeiCtl_D(QWidget* parent = nullptr)
        : DotNameDisplay(ScrollRules{.wholePixelsAndFraction = false, .runOut = kDotLineWidth},
                         parent) {}
};
