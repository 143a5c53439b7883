#pragma once

#include <QImage>
#include <QRgb>
#include <cstdint>

#include "controls/dot_name_display.h"
#include "controls/glyph_mask.h"

// What the line shows, read back from the control rendered offscreen.
inline QImage shown(DotNameDisplay& display) {
    return display.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QRgb rgbOfBgr(std::int32_t bgr) {
    return qRgb(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// The strip hangs one pixel above the viewport, so dot row j covers image rows 3j - 1 and 3j.
inline int imageRowOfDot(int j) { return 3 * j - 1; }

// True when the 54-pixel cell at x0 of the image shows exactly the mask's dots in the colour.
inline bool cellShows(const QImage& image, int x0, const GlyphMask& mask, QRgb colour) {
    for (int j = 0; j < GlyphMask::kSize; ++j)
        for (int i = 0; i < GlyphMask::kSize; ++i)
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const int x = x0 + 3 * i + dx, y = imageRowOfDot(j) + dy;
                    if (x < 0 || x >= image.width() || y < 0 || y >= image.height()) continue;
                    const bool lit = (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
                    if (lit != mask.dot(i, j)) return false;
                }
    return true;
}

// True when no pixel of the image in columns [from, to) differs from the background.
inline bool blankColumns(const QImage& image, int from, int to, QRgb background) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = from; x < to; ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF)) return false;
    return true;
}
