#include "route/route_load.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "platform/regular_file.h"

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
    // No file of 301 records is longer than this; what follows them is never read, and the
    // buffer takes no more than the file holds.
    constexpr qint64 kLongestRouteFile = 2 + qint64(StopTable::kCapacity) * (2 + 65535 + 2 + 300);
    RegularFileRead file = readRegularFile(path, kLongestRouteFile, Oversize::ReadFirstBytes);
    switch (file.open) {
        case FileOpen::Absent:
            // Only "nothing there" is a missing file.
            return {QFileInfo(path).absoluteDir().exists() ? RouteError::FileMissing
                                                           : RouteError::FolderMissing,
                    {}};
        case FileOpen::NotAFile:
            // A folder is named as such; a pipe or a device would block the load or never end.
            return {QFileInfo(path).isDir() ? RouteError::NotAFile : RouteError::Unreadable, {}};
        case FileOpen::Unreadable:
            // A failure to look (a folder without permission, a loop of symbolic links, a file
            // where the data folder should be) leaves it unknown, and the file cannot be read.
            return {RouteError::Unreadable, {}};
        case FileOpen::Opened:
            break;
    }
    if (file.failed) return {RouteError::Unreadable, {}};
    return {RouteError::None, std::move(file.bytes)};
}

int dataStepTarget(const RouteState& route, int direction) {
    // Forward stops at the last of N records; either way the target must be a record held.
    const int held = std::min(route.heldCount, StopTable::kCapacity);
    const int target = route.position.CurrentIndex + (direction < 0 ? -1 : 1);
    const int limit = direction < 0 ? held : std::min<int>(route.position.StopCount, held);
    if (target < 0 || target >= limit) return -1;
    return target;
}
