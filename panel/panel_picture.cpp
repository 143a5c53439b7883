/*
 * Paints the face of the unit into one opaque image, from back to front: frame, face, display
 * window, texts, then the cell windows with their dim digits. Later steps cover earlier ones, so
 * their order matters. Pen, brush and font stay set on the shared painter until changed, and the
 * digit helper relies on that. The display and cell places are given in twips and turned into
 * pixels before drawing.
 */
#include "panel/panel_picture.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "panel/fare_cell_layout.h"
#include "platform/japanese_faces.h"
#include "platform/twips.h"

namespace {

const QColor kFrame(18, 18, 20);
const QColor kFace(34, 34, 38);
const QColor kCellWindow(12, 12, 12);
const QColor kUnlit(44, 40, 36);
const QColor kPrint(226, 226, 226);

// A dim "8" filling the box, as the unlit digits of the cell windows look.
void drawUnlitEight(QPainter& p, const QRectF& box) {
    // The bars take the painter's current brush, and the caller must have switched the pen off, or
    // each bar would get an outline.
    const qreal w = box.width(), h = box.height();
    // A box 20 pixels wide gives 3.2; below 12.5 the floor of 2 holds, so narrow digits keep
    // visible segments.
    const qreal t = qMax<qreal>(2.0, w * 0.16);  // segment thickness
    const qreal x0 = box.left() + w * 0.14, x1 = box.right() - w * 0.14;
    const qreal y0 = box.top() + h * 0.1, ym = box.center().y(), y1 = box.bottom() - h * 0.1;
    // Bars start 0.6 t inside their corner while the crossing bar reaches only 0.5 t, which leaves
    // a gap of 0.1 t between segments.
    auto hseg = [&](qreal y) { p.drawRect(QRectF(x0 + t * 0.6, y - t / 2, x1 - x0 - t * 1.2, t)); };
    auto vseg = [&](qreal x, qreal ya, qreal yb) {
        p.drawRect(QRectF(x - t / 2, ya + t * 0.6, t, yb - ya - t * 1.2));
    };
    hseg(y0);
    hseg(ym);
    hseg(y1);
    vseg(x0, y0, ym);
    vseg(x1, y0, ym);
    vseg(x0, ym, y1);
    vseg(x1, ym, y1);
}

}  // namespace

QImage drawBuiltInPanelPicture() {
    QImage image(kPanelPictureWidth, kPanelPictureHeight, QImage::Format_RGB32);
    image.fill(kFrame);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The face inside the black frame.
    p.setPen(Qt::NoPen);
    p.setBrush(kFace);
    p.drawRoundedRect(QRectF(6, 6, kPanelPictureWidth - 12, kPanelPictureHeight - 12), 6, 6);

    // Top band: "次は" and the grey window of the dot display.
    const QRect dots = twips::rectToPixels(1200, 292, 6480, 840);
    p.setBrush(QColor(20, 20, 20));
    // Drawn 3 pixels larger on each side, so a dark rim stays visible once the grey window covers
    // the middle.
    p.drawRect(dots.adjusted(-3, -3, 3, 3));
    p.setBrush(QColor(64, 64, 64));
    p.drawRect(dots);
    p.setPen(kPrint);
    p.setFont(gothicFont(26, true));
    p.drawText(QRect(12, dots.top(), dots.left() - 16, dots.height()), Qt::AlignCenter,
               QStringLiteral("次は"));

    // A thin rule under the top band.
    p.setPen(QPen(QColor(70, 70, 76), 1));
    p.drawLine(QPointF(12, dots.bottom() + 12),
               QPointF(kPanelPictureWidth - 12, dots.bottom() + 12));

    // The vertical caption 整理券／運賃 at the left.
    p.setFont(gothicFont(13, true));
    const QString caption = QStringLiteral("整理券／運賃");
    const int captionTop = 108;
    // One character per row, 23 pixels apart: the six rows start at 108 to 223 and the last ends
    // at 245, above the bottom note at 260.
    for (int i = 0; i < caption.size(); ++i)
        p.drawText(QRect(9, captionTop + i * 23, 20, 22), Qt::AlignCenter, caption.mid(i, 1));

    // The cell windows with their unlit digits.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const FareCellPlace& place : kFareCellPlaces) {
        const QRect cell =
            twips::rectToPixels(place.cellX, place.cellY, place.cellWidth, kFareCellHeight);
        p.setPen(Qt::NoPen);
        p.setBrush(kCellWindow);
        p.drawRect(cell.adjusted(-3, -3, 3, 3));
        p.setBrush(kUnlit);
        // Kept fractional so the digits fill the window exactly: 50 pixels for 3 digits gives
        // 16.67 each, where whole pixels would leave 2 over.
        const qreal digitWidth = qreal(cell.width()) / place.keta;
        for (int d = 0; d < place.keta; ++d)
            drawUnlitEight(
                p, QRectF(cell.left() + d * digitWidth, cell.top(), digitWidth, cell.height()));
    }

    // The note along the bottom edge.
    p.setPen(kPrint);
    p.setFont(gothicFont(11, false));
    p.drawText(QRect(40, kPanelPictureHeight - 22, kPanelPictureWidth - 80, 16), Qt::AlignCenter,
               QStringLiteral("小児半額（但し端数は10円単位に切り上げ）"));
    return image;
}
