#pragma once

#include <cstdint>

// How a fare cell writes its value: digit shift, zero mode and zero filling. Apart from the
// panel's verbs so that the settings file, which keeps one per cell, needs no Qt Gui.
struct CellFormat {
    std::int16_t Shift = 0, ZeroMode = 0, FillZero = 0;
    bool operator==(const CellFormat&) const = default;
};
