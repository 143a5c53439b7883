#include "panel/picture_file.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include "platform/regular_file.h"

bool FileExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

namespace {

bool isPanelPictureFormat(const QByteArray& format) {
    return format == "bmp" || format == "gif" || format == "jpeg";
}

}  // namespace

PictureRead readPanelPicture(const QString& path) {
    RegularFileRead file = readRegularFile(path, kMaxPanelPictureFileBytes);
    switch (file.open) {
        case FileOpen::Absent:
            return {{}, QFileInfo(path).absoluteDir().exists() ? kFileNotFound : kPathNotFound};
        case FileOpen::NotAFile:  // a folder, or a pipe that would never end
        case FileOpen::Unreadable:
            return {{}, kPathFileAccessError};
        case FileOpen::Opened:
            break;
    }
    if (file.failed) return {{}, kDeviceIOError};
    // No picture the panel can hold comes in a file this large.
    if (file.tooLarge) return {{}, kInvalidPicture};

    // The content decides the format, so a JPEG named .bmp still loads and a text file does not.
    QBuffer buffer(&file.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(kPanelPictureAllocationMegabytes);
    if (!isPanelPictureFormat(reader.format())) return {{}, kInvalidPicture};
    QImage image = reader.read();
    if (image.isNull()) return {{}, kInvalidPicture};
    return {std::move(image), kNoPictureError};
}
