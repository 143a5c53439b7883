#pragma once

#include <QByteArray>
#include <QString>

// What opening a path as a regular file found.
enum class FileOpen {
    Opened,
    Absent,      // nothing there
    NotAFile,    // a folder, a pipe, a socket or a device
    Unreadable,  // there, but it cannot be opened (no permission, a loop of links)
};

// A regular file's bytes read whole, or why there are none.
struct RegularFileRead {
    FileOpen open = FileOpen::Opened;
    // When opened: the file is larger than the bound; what was read of it depends on the
    // Oversize asked for.
    bool tooLarge = false;
    // When opened: the read failed on the device.
    bool failed = false;
    QByteArray bytes;
};

// What to do with a file larger than the bound: read nothing of it, or its first bytes.
enum class Oversize { ReadNothing, ReadFirstBytes };

// Reads at most maxBytes of the file at the path, when it is a regular file. A pipe, a socket or
// a device in its place is never read, and nothing waits for a writer: the look and the open
// never block. A file larger than maxBytes costs no more than maxBytes + 1 of memory.
RegularFileRead readRegularFile(const QString& path, qint64 maxBytes,
                                Oversize oversize = Oversize::ReadNothing);
