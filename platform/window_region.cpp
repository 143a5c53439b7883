#include "platform/window_region.h"

#include <cmath>

QRegion roundedRectRegion(int left, int top, int right, int bottom, int ellipseWidth,
                          int ellipseHeight) {
    const int width = right - left, height = bottom - top;
    if (width <= 0 || height <= 0) return QRegion();
    const double rx = qMin(ellipseWidth, width) / 2.0, ry = qMin(ellipseHeight, height) / 2.0;
    if (rx < 1.0 || ry < 1.0) return QRegion(left, top, width, height);
    QRegion region;
    // One span per pixel row. A row within a corner ellipse is inset at both ends by the whole
    // pixels that lie outside the ellipse at the row's outer edge.
    for (int row = 0; row < height; ++row) {
        double dy = 0;
        if (row < ry)
            dy = ry - row;
        else if (row + 1 > height - ry)
            dy = (row + 1) - (height - ry);
        int inset = 0;
        if (dy > 0) {
            const double t = 1.0 - (dy * dy) / (ry * ry);
            inset = int(std::floor(rx - rx * std::sqrt(qMax(0.0, t)) + 1e-9));
        }
        if (width - 2 * inset > 0) region += QRect(left + inset, top + row, width - 2 * inset, 1);
    }
    return region;
}
