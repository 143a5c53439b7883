#pragma once

#include <cstdint>

// The panel window's record of the settings file: where Form1 stood, its outer edges in twips.
struct PanelPositionRecord {
    std::int32_t left = 0;
    std::int32_t top = 0;
    bool operator==(const PanelPositionRecord&) const = default;
};
