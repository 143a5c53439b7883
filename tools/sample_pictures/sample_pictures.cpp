/*
 * Paints the unit's face from one drawing routine and two sets of colours, and encodes a picture
 * as JPEG. Each public panel function hands its Lighting to drawFace, which builds up frame, face
 * gradient, blurred glow, windows and printing from back to front. Glow and printing share
 * drawPrinting, and the cell places come from the panel's layout table, so halo, letters and
 * windows stay aligned.
 */
#include "tools/sample_pictures/sample_pictures.h"

#include <QBuffer>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>

#include "panel/fare_cell_layout.h"
#include "panel/panel_picture.h"
#include "platform/japanese_faces.h"
#include "platform/twips.h"

namespace samplePictures {

namespace {

// The colours of one lighting of the face.
struct Lighting {
    QColor frame;
    QColor faceTop, faceBottom;  // the face is lit a little unevenly, brighter at the top
    QColor print;                // 次は, the caption and the note
    QColor glow;                 // the halo behind the printing and around the windows
    QColor rule;
    QColor windowRim, cellWindow, dotWindow;
};

// The values fill Lighting by position, so they must follow the order of its fields. The glow's
// fourth number is its alpha: 110 of 255 lets the face show through.
const Lighting kNight{
    QColor(10, 10, 14),    QColor(22, 34, 62),         QColor(14, 22, 42),
    QColor(255, 236, 200), QColor(255, 190, 110, 110), QColor(70, 90, 130),
    QColor(4, 6, 10),      QColor(8, 8, 10),           QColor(40, 40, 44),
};

const Lighting kFull{
    QColor(12, 14, 20),    QColor(78, 140, 214),       QColor(40, 92, 170),
    QColor(255, 255, 255), QColor(200, 235, 255, 120), QColor(170, 210, 245),
    QColor(10, 18, 34),    QColor(10, 10, 12),         QColor(56, 56, 60),
};

QRect dotWindow() { return twips::rectToPixels(1200, 292, 6480, 840); }

QRect cellWindow(const FareCellPlace& place) {
    return twips::rectToPixels(place.cellX, place.cellY, place.cellWidth, kFareCellHeight);
}

// Everything that is printed on the face: 次は, the vertical 整理券／運賃 and the note.
void drawPrinting(QPainter& p, const QColor& colour) {
    const QRect dots = dotWindow();
    p.setPen(colour);
    p.setFont(gothicFont(26, true));
    // The box starts at 12 and is dots.left() - 16 wide, so it ends 4 pixels short of the dot
    // window.
    p.drawText(QRect(12, dots.top(), dots.left() - 16, dots.height()), Qt::AlignCenter,
               QStringLiteral("次は"));
    p.setFont(gothicFont(13, true));
    const QString caption = QStringLiteral("整理券／運賃");
    // Stacks the six characters in boxes 22 high, their tops running from 108 to 223 in steps of
    // 23. Each character is a single QString unit, which mid(i, 1) relies on.
    for (int i = 0; i < caption.size(); ++i)
        p.drawText(QRect(9, 108 + i * 23, 20, 22), Qt::AlignCenter, caption.mid(i, 1));
    p.setFont(gothicFont(11, false));
    p.drawText(QRect(40, kPanelPictureHeight - 22, kPanelPictureWidth - 80, 16), Qt::AlignCenter,
               QStringLiteral("小児半額（但し端数は10円単位に切り上げ）"));
}

// The light that leaks around the printing and the windows: the shapes drawn in the glow colour,
// then softened by shrinking and growing the layer again.
QImage glowLayer(const Lighting& light) {
    QImage layer(kPanelPictureWidth, kPanelPictureHeight, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the layer is scaled.
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        drawPrinting(p, light.glow);
        p.setPen(QPen(light.glow, 4));
        p.setBrush(Qt::NoBrush);
        p.drawRect(dotWindow().adjusted(-4, -4, 4, 4));
        for (const FareCellPlace& place : kFareCellPlaces)
            p.drawRect(cellWindow(place).adjusted(-4, -4, 4, 4));
    }
    // Shrinking 544 x 282 to 90 x 47 averages neighbouring pixels, and stretching back spreads
    // them into a soft halo; a larger divisor blurs more. The division drops remainders, so the
    // second step names the full size.
    constexpr int kShrink = 6;
    return layer
        .scaled(kPanelPictureWidth / kShrink, kPanelPictureHeight / kShrink, Qt::IgnoreAspectRatio,
                Qt::SmoothTransformation)
        .scaled(kPanelPictureWidth, kPanelPictureHeight, Qt::IgnoreAspectRatio,
                Qt::SmoothTransformation);
}

QImage drawFace(const Lighting& light) {
    QImage image(kPanelPictureWidth, kPanelPictureHeight, QImage::Format_RGB32);
    image.fill(light.frame);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient face(0, 6, 0, kPanelPictureHeight - 6);
    face.setColorAt(0, light.faceTop);
    face.setColorAt(1, light.faceBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawRoundedRect(QRectF(6, 6, kPanelPictureWidth - 12, kPanelPictureHeight - 12), 6, 6);

    // Has to precede the windows: their rims and fills cover the inner part of the halo and leave
    // light only around them.
    p.drawImage(0, 0, glowLayer(light));

    const QRect dots = dotWindow();
    p.setBrush(light.windowRim);
    p.drawRect(dots.adjusted(-3, -3, 3, 3));
    p.setBrush(light.dotWindow);
    p.drawRect(dots);

    p.setPen(QPen(light.rule, 1));
    p.drawLine(QPointF(12, dots.bottom() + 12),
               QPointF(kPanelPictureWidth - 12, dots.bottom() + 12));

    p.setRenderHint(QPainter::Antialiasing, false);
    // Drops the rule's pen, which would otherwise outline the cells.
    p.setPen(Qt::NoPen);
    for (const FareCellPlace& place : kFareCellPlaces) {
        const QRect cell = cellWindow(place);
        p.setBrush(light.windowRim);
        p.drawRect(cell.adjusted(-3, -3, 3, 3));
        p.setBrush(light.cellWindow);
        p.drawRect(cell);
    }

    p.setRenderHint(QPainter::Antialiasing);
    // Comes last, so that the sharp letters lie on top of their own blurred copy.
    drawPrinting(p, light.print);
    return image;
}

}  // namespace

QImage nightPanel() { return drawFace(kNight); }

QImage litPanel() { return drawFace(kFull); }

QByteArray jpegFile(const QImage& picture) {
    constexpr int kQuality = 85;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", kQuality);
    return bytes;
}

}  // namespace samplePictures
