#include "panel/picture_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

bool FileExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

namespace {

bool isPanelPictureFormat(const QByteArray& format) {
    return format == "bmp" || format == "gif" || format == "jpeg";
}

}  // namespace

PictureRead readPanelPicture(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return {{}, info.absoluteDir().exists() ? kFileNotFound : kPathNotFound};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {{}, kPathFileAccessError};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return {{}, kDeviceIOError};

    // The content decides the format, so a JPEG named .bmp still loads and a text file does not.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!isPanelPictureFormat(reader.format())) return {{}, kInvalidPicture};
    QImage image = reader.read();
    if (image.isNull()) return {{}, kInvalidPicture};
    return {std::move(image), kNoPictureError};
}
