#include "platform/regular_file.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace {

// Opens the file for reading when it is a regular one. On Unix the open itself does not wait (a
// pipe would wait there for a writer) and the check is made on what was opened, so nothing can
// be put in the file's place between the look and the open.
FileOpen openRegular(QFile& file, const QString& path) {
    if (path.isEmpty()) return FileOpen::Absent;
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? FileOpen::Absent : FileOpen::Unreadable;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return FileOpen::NotAFile;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return FileOpen::Unreadable;
    }
    return FileOpen::Opened;
#else
    const QFileInfo info(path);
    if (!info.exists()) return FileOpen::Absent;
    if (!info.isFile()) return FileOpen::NotAFile;
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly) ? FileOpen::Opened : FileOpen::Unreadable;
#endif
}

}  // namespace

RegularFileRead readRegularFile(const QString& path, qint64 maxBytes, Oversize oversize) {
    QFile file;
    RegularFileRead result;
    result.open = openRegular(file, path);
    if (result.open != FileOpen::Opened) return result;
    if (file.size() > maxBytes && oversize == Oversize::ReadNothing) {
        result.tooLarge = true;
        return result;
    }
    // The buffer takes what the file holds as it is opened, up to the bound and one byte more,
    // which tells a file that grew past it while it was read.
    const qint64 wanted = std::clamp<qint64>(file.size(), 0, maxBytes) + 1;
    result.bytes.resize(static_cast<qsizetype>(wanted));
    qint64 got = 0;
    while (got < wanted) {
        const qint64 n = file.read(result.bytes.data() + got, wanted - got);
        if (n <= 0) {
            result.failed = n < 0 || file.error() != QFileDevice::NoError;
            break;
        }
        got += n;
    }
    result.tooLarge = got > maxBytes || file.size() > maxBytes;
    if (result.tooLarge && oversize == Oversize::ReadNothing) got = 0;
    result.bytes.truncate(static_cast<qsizetype>(std::min(got, maxBytes)));
    return result;
}
