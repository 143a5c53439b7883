#pragma once

#include <QImage>
#include <QString>

// The run-time error numbers of the backlight's message. A picture load ends with one of 53, 57,
// 75, 76 or 481; the others are the message's too, for failures the load itself cannot have.
enum PictureError : int {
    kNoPictureError = 0,
    kOutOfMemory = 7,
    kOutOfStackSpace = 28,
    kInternalError = 51,
    kFileNotFound = 53,
    kDeviceIOError = 57,
    kDeviceUnavailable = 68,
    kPathFileAccessError = 75,
    kPathNotFound = 76,
    kInvalidPicture = 481,
};

// A user's panel picture as read from its file: the image, or the error that stopped the read.
struct PictureRead {
    QImage image;
    int error = kNoPictureError;
};

// The largest picture the panel takes, as Qt's image readers count it: 256 MB of decoded pixels,
// 8192 x 8192 at four bytes a pixel (a 60-megapixel camera photo fits). A larger picture is
// refused as invalid (481) before its pixels are made.
inline constexpr int kPanelPictureAllocationMegabytes = 256;
// The longest picture file read: the largest picture above as an uncompressed bitmap, and room for
// its headers, palette and metadata. A longer file is refused as invalid (481) unread.
inline constexpr qint64 kMaxPanelPictureFileBytes =
    qint64{kPanelPictureAllocationMegabytes} * 1024 * 1024 + 4 * 1024 * 1024;

// Whether the path names a normal file (not a folder); the empty path names none.
bool FileExists(const QString& path);

// Reads a BMP, GIF or JPEG picture, whatever its file is named. A missing file is 53 (76 when
// its folder is missing too), a file that cannot be opened or is no regular file (a folder, a
// pipe) 75, a read that fails on the device 57, and a file whose content is no picture of those
// formats, or one larger than the bounds above, 481.
PictureRead readPanelPicture(const QString& path);
