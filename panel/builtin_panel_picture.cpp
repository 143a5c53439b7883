#include <QImage>
#include <QResource>

#include "panel/panel_picture.h"

QImage builtInPanelPicture() {
    // The pixels as the image holds them, uncompressed, so that nothing needs decoding.
    const QResource pixels(QStringLiteral(":/panel/builtin_panel.rgb32"));
    const qsizetype bytes = qsizetype{kPanelPictureWidth} * kPanelPictureHeight * 4;
    if (!pixels.isValid() || pixels.compressionAlgorithm() != QResource::NoCompression ||
        pixels.size() != bytes)
        return drawBuiltInPanelPicture();
    // The image reads the resource's own bytes, which live as long as the program: a pixmap made
    // from it (QPixmap::fromImage of the image as an rvalue) holds no copy of its own either, and
    // one that is painted on copies the pixels first. Rows must lie on 32-bit boundaries.
    if (reinterpret_cast<quintptr>(pixels.data()) % alignof(quint32) != 0)
        return QImage(pixels.data(), kPanelPictureWidth, kPanelPictureHeight,
                      kPanelPictureWidth * 4, QImage::Format_RGB32)
            .copy();
    return QImage(pixels.data(), kPanelPictureWidth, kPanelPictureHeight, kPanelPictureWidth * 4,
                  QImage::Format_RGB32);
}
