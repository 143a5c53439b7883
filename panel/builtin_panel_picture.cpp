#include <QImage>

#include "panel/panel_picture.h"

QImage builtInPanelPicture() {
    QImage picture(QStringLiteral(":/panel/builtin_panel.png"));
    if (picture.size() != QSize(kPanelPictureWidth, kPanelPictureHeight))
        return drawBuiltInPanelPicture();
    return picture.convertToFormat(QImage::Format_RGB32);
}
