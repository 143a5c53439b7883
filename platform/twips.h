#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Window sizes and positions are kept in twips, 15 to the pixel on the 96 dpi screens the layout
// was made for; drawing inside the controls is in pixels.
namespace twips {

inline constexpr int kPerPixel = 15;

constexpr int toPixels(int t) { return t / kPerPixel; }
constexpr int fromPixels(int px) { return px * kPerPixel; }
constexpr QPoint toPixels(int x, int y) { return QPoint(toPixels(x), toPixels(y)); }
constexpr QSize sizeToPixels(int w, int h) { return QSize(toPixels(w), toPixels(h)); }
constexpr QRect rectToPixels(int x, int y, int w, int h) {
    return QRect(toPixels(x), toPixels(y), toPixels(w), toPixels(h));
}

}  // namespace twips
