/*
 * Builds the icon as a list of filled paths and turns that list into an SVG document or a raster
 * image. shapes() lays out the frame, the face, the dot line and two digit cells in canvas units.
 * The order of the list is the painting order, so a later shape covers an earlier one. svg() and
 * picture() only read the list and take colour and fill rule from each shape.
 */
#include "tools/app_icon/app_icon.h"

#include <QPainter>
#include <QTransform>

#include "controls/segment_face.h"

namespace appIcon {

namespace {

const QColor kFrame(18, 18, 20);
const QColor kFace(34, 34, 38);
const QColor kWindow(12, 12, 12);
const QColor kUnlit(44, 40, 36);
const QColor kLitDot(255, 176, 0);
const QColor kLitDigit(0xF8, 0xD2, 0x72);

// The dot line: 15 x 7 dots, an arrow pointing to the next stop.
constexpr int kDotColumns = 15, kDotRows = 7;
// The glyph box of a fare cell's digit in pixels: its advance, and the cell's height and one.
constexpr QSize kGlyphBox(16, 25);

// Rows run from top to bottom, and # is a lit dot. addDotLine indexes every row up to kDotColumns,
// so a changed row must keep its 15 characters.
constexpr const char* kArrow[kDotRows] = {
    "..........#....", "..........##...", "############...", "#############..",
    "############...", "..........##...", "..........#....",
};

QPainterPath roundedRect(QRectF r, qreal radius) {
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

void addDotLine(std::vector<Shape>& out, QRectF band) {
    out.push_back({roundedRect(band, 6), kWindow});
    const qreal pitch = band.width() / kDotColumns;
    const qreal top = band.top() + (band.height() - pitch * kDotRows) / 2;
    // Lit dots share one path and unlit dots another, so the 105 dots make only two shapes. The
    // radius of 0.36 of the pitch leaves 0.28 of it free between neighbours, so dots never
    // overlap.
    QPainterPath lit, unlit;
    for (int row = 0; row < kDotRows; ++row)
        for (int column = 0; column < kDotColumns; ++column) {
            const QPointF centre(band.left() + pitch * (column + 0.5), top + pitch * (row + 0.5));
            (kArrow[row][column] == '#' ? lit : unlit)
                .addEllipse(centre, pitch * 0.36, pitch * 0.36);
        }
    out.push_back({unlit, kUnlit});
    out.push_back({lit, kLitDot});
}

void addCell(std::vector<Shape>& out, QRectF cell, QChar digit) {
    out.push_back({roundedRect(cell, 6), kWindow});
    // The digit as a fare cell draws it at its own size, scaled up to the icon's cell.
    const QSizeF box(kGlyphBox.width(), kGlyphBox.height());
    // The height decides the scale: a cell 96 high gives 96 / 25 = 3.84. The glyph box is then
    // 61.44 wide and is centred in the cell's width of 94.
    const qreal scale = cell.height() / box.height();
    // Qt applies the scale to a point first and the shift after it, so the shift is in canvas
    // units and is not scaled.
    const QTransform toCell =
        QTransform::fromTranslate(cell.center().x() - box.width() * scale / 2, cell.top())
            .scale(scale, scale);
    const auto outline = [&](std::uint8_t segments) {
        return toCell.map(segmentOutline(DigitFace::B, segments, box, 1.0, false));
    };
    const std::uint8_t lit = segmentsOf(digit);
    // The mask removes the higher bits that ~ sets when the byte is widened to int. The two
    // outlines share no segment, so their order does not matter.
    out.push_back({outline(segment::all & ~lit), kUnlit});
    out.push_back({outline(lit), kLitDigit});
}

// QString::number writes a point as the decimal sign whatever the locale, as SVG needs.
QString number(qreal v) { return QString::number(v, 'f', 2); }

}  // namespace

// The lower row lines up with the dot line: the cells span 30 to 124 and 132 to 226, the band 30
// to 226.
std::vector<Shape> shapes() {
    std::vector<Shape> out;
    out.push_back({roundedRect({8, 8, 240, 240}, 36), kFrame});
    out.push_back({roundedRect({18, 18, 220, 220}, 28), kFace});
    addDotLine(out, {30, 34, 196, 80});
    addCell(out, {30, 128, 94, 96}, u'1');
    addCell(out, {132, 128, 94, 96}, u'2');
    return out;
}

QByteArray svg(const std::vector<Shape>& shapes) {
    QString out = QStringLiteral(
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                      "viewBox=\"0 0 %1 %1\">\n")
                      .arg(kCanvas);
    for (const Shape& shape : shapes) {
        QString d;
        for (int i = 0; i < shape.path.elementCount(); ++i) {
            const QPainterPath::Element e = shape.path.elementAt(i);
            const QString point = number(e.x) + u' ' + number(e.y);
            switch (e.type) {
                case QPainterPath::MoveToElement:
                    d += u'M' + point;
                    break;
                case QPainterPath::LineToElement:
                    d += u'L' + point;
                    break;
                // Qt keeps a cubic curve as one CurveToElement and two CurveToDataElements, so two
                // more points follow this C from the case below, giving the six numbers SVG
                // expects.
                case QPainterPath::CurveToElement:
                    d += u'C' + point;
                    break;
                case QPainterPath::CurveToDataElement:
                    d += u' ' + point;
                    break;
            }
        }
        // The fill rule is written out because SVG assumes nonzero, while a QPainterPath starts
        // with the odd-even rule.
        out += QStringLiteral("  <path fill=\"%1\" fill-rule=\"%2\" d=\"%3\"/>\n")
                   .arg(shape.colour.name(),
                        shape.path.fillRule() == Qt::WindingFill ? QStringLiteral("nonzero")
                                                                 : QStringLiteral("evenodd"),
                        d);
    }
    out += QStringLiteral("</svg>\n");
    return out.toUtf8();
}

QImage picture(const std::vector<Shape>& shapes, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before shapes are blended onto
    // it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(qreal(size) / kCanvas, qreal(size) / kCanvas);
    for (const Shape& shape : shapes) p.fillPath(shape.path, shape.colour);
    // The painter must let go of the image before it is returned.
    p.end();
    return image;
}

}  // namespace appIcon
