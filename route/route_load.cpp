#include "route/route_load.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "platform/file_status.h"

QString withFolderSeparator(const QString& folder) {
    if (folder.isEmpty() || folder.endsWith(u'/') || folder.endsWith(u'\\')) return folder;
    return folder + u'/';
}

std::int32_t leadingNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace()) ++i;
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = std::min<std::int64_t>(value * 10 + (text[i].unicode() - u'0'), INT32_MAX);
    return static_cast<std::int32_t>(value);
}

std::int16_t startSectionFrom(const QString& sectionText) {
    const std::int32_t v = leadingNumber(sectionText);
    if (v == 0) return 1;
    return static_cast<std::int16_t>(std::min(v, 300));
}

QString routeFileNumber(const QString& routeText) {
    return QString::number(leadingNumber(routeText));
}

RouteFileBytes readRouteFileBytes(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir()) return {RouteError::NotAFile, {}};
    // Only "nothing there" is a missing file; a failure to look (a folder without permission, a
    // loop of symbolic links) leaves it unknown, and the file cannot be read.
    const PathLook look = lookAtPath(path);
    if (look == PathLook::Unlookable) return {RouteError::Unreadable, {}};
    if (look == PathLook::Absent) {
        const bool folderThere = info.absoluteDir().exists();
        return {folderThere ? RouteError::FileMissing : RouteError::FolderMissing, {}};
    }
    // A pipe or a device in the file's place would block the load or never end.
    if (!info.isFile()) return {RouteError::Unreadable, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {RouteError::Unreadable, {}};
    RouteFileBytes result;
    // No file of 301 records is longer than this; what follows them is never read. The buffer
    // takes what the file holds as it is opened, up to that: one of the longest size for every
    // load (20 MB, for files of 100 kB) would cost many times the read itself.
    constexpr qint64 kLongestRouteFile = 2 + qint64(StopTable::kCapacity) * (2 + 65535 + 2 + 300);
    const qint64 wanted = std::clamp<qint64>(file.size(), 0, kLongestRouteFile);
    result.bytes.resize(static_cast<qsizetype>(wanted));
    const qint64 got = file.read(result.bytes.data(), wanted);
    if (got < 0 || file.error() != QFileDevice::NoError) return {RouteError::Unreadable, {}};
    result.bytes.truncate(static_cast<qsizetype>(got));
    return result;  // the file closes here, on every path
}

int dataStepTarget(const RouteState& route, int direction) {
    // Forward stops at the last of N records; either way the target must be a record held.
    const int held = std::min(route.heldCount, StopTable::kCapacity);
    const int target = route.position.CurrentIndex + (direction < 0 ? -1 : 1);
    const int limit = direction < 0 ? held : std::min<int>(route.position.StopCount, held);
    if (target < 0 || target >= limit) return -1;
    return target;
}
