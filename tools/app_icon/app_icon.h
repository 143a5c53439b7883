#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <vector>

// The simulator's icon, drawn like its panel: the dark face of the unit with the dot line of the
// stop name above (a right-pointing arrow lit in amber) and two fare cells below showing "12",
// the sample route, in the seven-segment face of the fare cells. One list of filled shapes on a
// 256 x 256 canvas gives both the SVG and the PNGs, so the two never differ.
namespace appIcon {

inline constexpr int kCanvas = 256;

struct Shape {
    QPainterPath path;
    QColor colour;
};

// The shapes from the back to the front.
std::vector<Shape> shapes();
// The icon as an SVG document.
QByteArray svg(const std::vector<Shape>& shapes);
// The icon at SIZE x SIZE pixels, antialiased on a transparent ground.
QImage picture(const std::vector<Shape>& shapes, int size);

}  // namespace appIcon
