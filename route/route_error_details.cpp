/*
 * Builds the detail lines for a refused load from the error and the lookup the load left. Errors
 * fall into groups: a file that could not be read, a section beyond the count, and malformed
 * contents, which also get a check command to paste into a shell. Paths are made absolute first,
 * since the fare folder may be relative.
 */
#include "route/route_error_details.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

QString absoluteFile(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// An empty folder stands for the working directory. The separator is added only if missing, so the
// root stays "/".
QString absoluteFolder(const QString& folder) {
    const QString absolute = QDir::cleanPath(
        QFileInfo(folder.isEmpty() ? QStringLiteral(".") : folder).absoluteFilePath());
    return absolute.endsWith(u'/') ? absolute : absolute + u'/';
}

}  // namespace

QString routeErrorDetails(RouteError error, const RouteLookup& lookup) {
    const QString file = QStringLiteral("ファイル：") + absoluteFile(lookup.filePath);
    QStringList lines;
    switch (error) {
        case RouteError::FileMissing:
        case RouteError::NotAFile:
        case RouteError::Unreadable:
        case RouteError::FolderMissing:
            lines << QStringLiteral("探したファイル：") + absoluteFile(lookup.filePath)
                  << QStringLiteral("運賃データのフォルダー：") + absoluteFolder(lookup.fareFolder);
            break;
        // A count of 10 offers sections 1 to 9; a count of 1 or less offers none and takes the
        // second text.
        case RouteError::SectionTooLarge:
            // The starting section must lie below the count: 1 to N - 1.
            lines << (lookup.stopCount >= 2
                          ? QStringLiteral(
                                "この系統で指定できる区間は 1〜%1 です（データの数 %2）。")
                                .arg(lookup.stopCount - 1)
                                .arg(lookup.stopCount)
                          : QStringLiteral(
                                "この系統には指定できる区間がありません（データの数 %1）。")
                                .arg(lookup.stopCount))
                  << file;
            break;
        case RouteError::NoStops:
        case RouteError::CountOverflow:
        case RouteError::TooManyStops:
        case RouteError::TruncatedRecord:
        case RouteError::NameTooLong:
        case RouteError::IndexOutOfRange:
            lines << file
                  << QStringLiteral("内容を調べるには：fareunit-tool route check ") +
                         shellWord(absoluteFile(lookup.filePath));
            break;
        case RouteError::None:
        case RouteError::FareOverflow:
            break;
    }
    return lines.join(u'\n');
}

// Inside single quotes the shell takes everything literally except the quote itself, so each one
// closes the quoting, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
QString shellWord(const QString& path) {
    static const QString special = QStringLiteral(" \t\n'\"\\$`!*?[](){};&|<>#~");
    // An empty path is not plain: it must come out as '' or the command would lose its argument.
    bool plain = !path.isEmpty();
    for (QChar c : path) plain = plain && !special.contains(c);
    if (plain) return path;
    QString quoted = path;
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}
