#include "platform/library_search.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QSet>

namespace {

#ifdef Q_OS_LINUX
// Whether a file name matches a shell wildcard of "*" and "?" (the loader's include lines use no
// other). Matched here rather than by QDir's name filters, which would bring in the regular
// expression engine for this alone.
bool wildcardMatch(QStringView pattern, QStringView name) {
    qsizetype p = 0, n = 0, star = -1, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            star = p++;
            resume = n;
        } else if (star >= 0) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') ++p;
    return p == pattern.size();
}

// The folders named by one loader configuration file, following its "include" lines (with
// wildcards, as Debian's "include /etc/ld.so.conf.d/*.conf").
void readLoaderConfig(const QString& path, QStringList& folders, QSet<QString>& seen) {
    if (seen.contains(path)) return;
    seen.insert(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QString base = QFileInfo(path).absolutePath();
    while (!file.atEnd()) {
        QString line = QString::fromLocal8Bit(file.readLine());
        line.truncate(line.indexOf(u'#') < 0 ? line.size() : line.indexOf(u'#'));
        line = line.trimmed();
        if (line.isEmpty()) continue;
        if (line.startsWith(QLatin1String("include")) && line.size() > 7 && line[7].isSpace()) {
            for (const QString& pattern : line.mid(8).trimmed().split(u' ', Qt::SkipEmptyParts)) {
                const QFileInfo glob(QDir(base).absoluteFilePath(pattern));
                const QStringList names = glob.dir().entryList(QDir::Files, QDir::Name);
                for (const QString& name : names)
                    if (wildcardMatch(glob.fileName(), name))
                        readLoaderConfig(glob.dir().absoluteFilePath(name), folders, seen);
            }
            continue;
        }
        // Old files may give several folders on a line, separated by blanks, commas or colons.
        for (QChar& c : line)
            if (c == u',' || c == u':' || c.isSpace()) c = u' ';
        folders << line.split(u' ', Qt::SkipEmptyParts);
    }
}
#endif

void appendPathList(QStringList& folders, const char* variable) {
    const QString value = qEnvironmentVariable(variable);
    for (const QString& folder : value.split(QDir::listSeparator(), Qt::SkipEmptyParts))
        folders << folder;
}

}  // namespace

QString sharedLibraryFileName(const QString& name, int majorVersion) {
#if defined(Q_OS_WIN)
    Q_UNUSED(majorVersion);
    return name + QStringLiteral(".dll");
#elif defined(Q_OS_DARWIN)
    return QStringLiteral("lib%1.%2.dylib").arg(name).arg(majorVersion);
#else
    return QStringLiteral("lib%1.so.%2").arg(name).arg(majorVersion);
#endif
}

namespace {

// The folders the loader is told of, the executable's and the hints: looked at first.
QStringList leadingFolders(const QStringList& hints) {
    QStringList folders;
#if defined(Q_OS_WIN)
    folders << QCoreApplication::applicationDirPath();
    folders << hints;
    appendPathList(folders, "PATH");
#else
#if defined(Q_OS_DARWIN)
    appendPathList(folders, "DYLD_LIBRARY_PATH");
#else
    appendPathList(folders, "LD_LIBRARY_PATH");
#endif
    if (QCoreApplication::instance()) folders << QCoreApplication::applicationDirPath();
    folders << hints;
#endif
    return folders;
}

// The system's own library folders: read only when the leading folders do not hold the file.
QStringList systemFolders() {
    QStringList folders;
#if !defined(Q_OS_WIN)
#ifdef Q_OS_LINUX
    QSet<QString> seen;
    readLoaderConfig(QStringLiteral("/etc/ld.so.conf"), folders, seen);
#endif
    folders << QStringLiteral("/lib64") << QStringLiteral("/usr/lib64") << QStringLiteral("/lib")
            << QStringLiteral("/usr/lib");
#if defined(Q_OS_DARWIN)
    folders << QStringLiteral("/usr/local/lib") << QStringLiteral("/opt/homebrew/lib");
#endif
#endif
    return folders;
}

QString findIn(const QStringList& folders, const QString& file) {
    for (const QString& folder : folders) {
        const QFileInfo candidate(QDir(folder).filePath(file));
        if (candidate.isFile()) return candidate.absoluteFilePath();
    }
    return QString();
}

}  // namespace

QStringList librarySearchFolders(const QStringList& hints) {
    QStringList folders = leadingFolders(hints) + systemFolders();
    folders.removeDuplicates();
    return folders;
}

QString findSharedLibrary(const QString& name, int majorVersion, const QStringList& hints) {
    if (name.contains(u'/') || name.contains(u'\\'))
        return QFileInfo(name).isFile() ? QFileInfo(name).absoluteFilePath() : QString();
    const QString file = sharedLibraryFileName(name, majorVersion);
    const QString found = findIn(leadingFolders(hints), file);
    return found.isEmpty() ? findIn(systemFolders(), file) : found;
}

void setLibraryFile(QLibrary& library, const QString& nameOrPath, int majorVersion) {
    if (QFileInfo(nameOrPath).isAbsolute())
        library.setFileName(nameOrPath);
    else
        library.setFileNameAndVersion(nameOrPath, majorVersion);
}
