#pragma once

#include <QColor>
#include <QImage>

#include "controls/digit_size_class.h"
#include "controls/kv_degit.h"
#include "platform/colour.h"

// Reading a rendered digit cell: which pixels show exactly the lit or the unlit colour, per
// digit position.
namespace cell_pixels {

inline QImage render(Kv_Degit& cell) {
    return cell.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline int countColour(const QImage& image, QRect area, std::int32_t bgr) {
    const QRgb wanted = colourFromBgr(bgr).rgb();
    int count = 0;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == wanted) ++count;
    return count;
}

// The columns of digit position p (0 from the left) of a cell image.
inline QRect position(const Kv_Degit& cell, const QImage& image, int p) {
    const int w = digitSizeClass(cell.DegitSize()).widthPerDigit;
    const qreal scale = image.width() / qreal(cell.width());
    return QRect(int(p * w * scale), 0, int(w * scale), image.height());
}

// Lit pixels in each digit position.
inline std::vector<int> litPerPosition(Kv_Degit& cell) {
    const QImage image = render(cell);
    std::vector<int> lit;
    for (int p = 0; p < cell.Keta(); ++p)
        lit.push_back(countColour(image, position(cell, image, p), cell.DegitForeColor()));
    return lit;
}

}  // namespace cell_pixels
