#pragma once

#include <QColor>
#include <cstdint>

// Colours are kept as 0x00BBGGRR values, as the settings file and the controls store them.

inline QRgb rgbFromBgr(std::int32_t bgr) {
    const auto v = static_cast<std::uint32_t>(bgr);
    return qRgb(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

inline QColor colourFromBgr(std::int32_t bgr) { return QColor(rgbFromBgr(bgr)); }

inline std::int32_t colourToBgr(const QColor& colour) {
    return static_cast<std::int32_t>(std::uint32_t(colour.red()) |
                                     (std::uint32_t(colour.green()) << 8) |
                                     (std::uint32_t(colour.blue()) << 16));
}
