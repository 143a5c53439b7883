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

// Whether the path names a normal file (not a folder); the empty path names none.
bool FileExists(const QString& path);

// Reads a BMP, GIF or JPEG picture, whatever its file is named. A missing file is 53 (76 when
// its folder is missing too), a file that cannot be opened 75, a read that fails on the device
// 57, and a file whose content is no picture of those formats 481.
PictureRead readPanelPicture(const QString& path);
