#pragma once

#include <cstdint>

// The control panel's record of the settings file: what the console keeps from one run to the
// next. Window edges are in twips.
struct ControlPanelRecord {
    std::int16_t BackFrameIndex = 0;
    std::int32_t scrollSpeed = 1;  // HScroll1(0).Value
    std::int32_t scrollWait = 0;   // HScroll1(1).Value
    std::int16_t lateNight = 0;    // Check2
    std::int16_t previewOpen = 0;  // Check4
    std::int32_t left = 0;
    std::int32_t top = 0;
    bool operator==(const ControlPanelRecord&) const = default;
};
