#pragma once

#include <cstdint>

class PanelWindow;
class QWidget;

// Double-click of fare cell Degit(index), 1 to 23: when the cell allows it, opens its settings
// dialog with the control panel disabled, and on confirmation gives the chosen shift, fill and
// zero mode to all fare cells. The control panel is enabled again either way.
void Degit_DblClick(PanelWindow& panel, int index, QWidget& controlPanel);

// Gives the shift, fill and zero mode to every fare cell, each within its own limits, and redraws
// every cell with the value it holds.
void propagateCellSettings(PanelWindow& panel, std::int16_t zeroMode, std::int16_t shift,
                           std::int16_t fillZero);
