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
    // The image reads the resource's own bytes, which last as long as the program; it is copied
    // only if someone paints into it.
    return QImage(pixels.data(), kPanelPictureWidth, kPanelPictureHeight, kPanelPictureWidth * 4,
                  QImage::Format_RGB32);
}
