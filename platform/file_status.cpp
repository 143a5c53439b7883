/*
 * Sorts a path by a single stat call on Unix, where only ENOENT counts as absent, and by QFileInfo
 * elsewhere, which never gives Unlookable.
 */
#include "platform/file_status.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>

#include <cerrno>
#endif

PathLook lookAtPath(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0) return PathLook::Present;
    return errno == ENOENT ? PathLook::Absent : PathLook::Unlookable;
#else
    return QFileInfo::exists(path) ? PathLook::Present : PathLook::Absent;
#endif
}
