#include "controls/segment_face.h"

#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Where the segments of a glyph lie, in device pixels.
struct Frame {
    double left, right, top, bottom;  // outer edges of the digit
    double middle;                    // centre line of segment g
    double thickness, gap;
};

// The share of the advance a digit's outline takes (the slanted face leans out of it).
double widthShare(DigitFace face) { return face == DigitFace::A ? 0.6 : 0.68; }
constexpr double kHeightShare = 0.78;
constexpr double kSlant = 0.12;  // horizontal lean per pixel of height of face A

Frame frameFor(DigitFace face, QSizeF box, qreal dpr, bool bold) {
    const double advance = box.width() * dpr;
    const double cellHeight = (box.height() - 1.0) * dpr;
    const double width = std::max(3.0, std::round(advance * widthShare(face)));
    const double height = std::max(5.0, std::round(cellHeight * kHeightShare));
    const double thickness = std::max(
        1.0, std::round(width * (bold ? 0.24 : 0.16) + (face == DigitFace::C ? 0.2 : 0.0)));
    Frame f;
    f.left = std::round((advance - width) / 2);
    f.right = f.left + width;
    // Centred in the cell, which starts one pixel below the top of the glyph box.
    f.top = std::round((cellHeight - height) / 2 + dpr);
    f.bottom = f.top + height;
    f.middle = f.top + std::round((height - thickness) / 2) + thickness / 2;
    f.thickness = thickness;
    // At least a device pixel between segments, so they read as separate bars when small.
    f.gap = std::max(dpr, thickness * (face == DigitFace::C ? 0.45 : 0.3));
    return f;
}

enum class End { Bevel, Point };

// One bar of the digit along its centre line from p1 to p2. `outer` is +1 or -1 when the bar lies
// on the left/top (-1) or right/bottom (+1) edge of the digit, 0 for the middle bar; a bevelled end
// reaches into the corner on the outer side.
QPolygonF bar(QPointF p1, QPointF p2, End end1, End end2, int outer, double half, double gap) {
    const QPointF along = (p2 - p1) / std::hypot(p2.x() - p1.x(), p2.y() - p1.y());
    const QPointF side(std::fabs(along.y()), std::fabs(along.x()));  // towards right or bottom
    auto vertex = [&](QPointF p, QPointF inward, End end, int sideSign) {
        const bool reachesCorner = end == End::Bevel && sideSign == outer;
        return p + inward * (gap + (reachesCorner ? -half : half)) + side * (sideSign * half);
    };
    QPolygonF poly;
    poly << vertex(p1, along, end1, +1) << vertex(p2, -along, end2, +1);
    if (end2 == End::Point) poly << p2 - along * gap;
    poly << vertex(p2, -along, end2, -1) << vertex(p1, along, end1, -1);
    if (end1 == End::Point) poly << p1 + along * gap;
    return poly;
}

// A bar with round caps of half its thickness, clear of its neighbours by the gap.
QPainterPath capsule(QPointF p1, QPointF p2, double half, double gap) {
    const QPointF along = (p2 - p1) / std::hypot(p2.x() - p1.x(), p2.y() - p1.y());
    const QPointF a = p1 + along * gap, b = p2 - along * gap;
    QRectF r = QRectF(a, b).normalized();
    if (along.x() != 0)
        r.adjust(0, -half, 0, half);
    else
        r.adjust(-half, 0, half, 0);
    QPainterPath path;
    path.addRoundedRect(r, half, half);
    return path;
}

}  // namespace

std::uint8_t segmentsOf(QChar character) {
    using namespace segment;
    static constexpr std::array<std::uint8_t, 10> digits{
        a | b | c | d | e | f, b | c,         a | b | d | e | g,
        a | b | c | d | g,     b | c | f | g, a | c | d | f | g,
        a | c | d | e | f | g, a | b | c,     all,
        a | b | c | d | f | g};
    const char16_t u = character.unicode();
    if (u >= u'0' && u <= u'9') return digits[u - u'0'];
    if (u == u'-') return g;
    return 0;
}

QPainterPath segmentOutline(DigitFace face, std::uint8_t segments, QSizeF box, qreal dpr,
                            bool bold) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    if (segments == 0) return path;
    const Frame f = frameFor(face, box, dpr, bold);
    const double half = f.thickness / 2;
    const double x1 = f.left + half, x2 = f.right - half;
    const double y1 = f.top + half, y2 = f.middle, y3 = f.bottom - half;
    // Face A has pointed ends everywhere; B bevels the corners.
    const End corner = face == DigitFace::A ? End::Point : End::Bevel;
    struct Bar {
        std::uint8_t bit;
        QPointF p1, p2;
        End end1, end2;
        int outer;
    };
    const std::array<Bar, 7> bars{{
        {segment::a, {x1, y1}, {x2, y1}, corner, corner, -1},
        {segment::b, {x2, y1}, {x2, y2}, corner, End::Point, +1},
        {segment::c, {x2, y2}, {x2, y3}, End::Point, corner, +1},
        {segment::d, {x1, y3}, {x2, y3}, corner, corner, +1},
        {segment::e, {x1, y2}, {x1, y3}, End::Point, corner, -1},
        {segment::f, {x1, y1}, {x1, y2}, corner, End::Point, -1},
        {segment::g, {x1, y2}, {x2, y2}, End::Point, End::Point, 0},
    }};
    for (const Bar& b : bars) {
        if (!(segments & b.bit)) continue;
        if (face == DigitFace::C)
            path.addPath(capsule(b.p1, b.p2, half, f.gap));
        else
            path.addPolygon(bar(b.p1, b.p2, b.end1, b.end2, b.outer, half, f.gap));
        path.closeSubpath();
    }
    if (face == DigitFace::A) {
        // Lean the top to the right about the digit's vertical centre.
        const double centre = (f.top + f.bottom) / 2;
        path = QTransform(1, 0, -kSlant, 1, kSlant * centre, 0).map(path);
    }
    return path;
}
