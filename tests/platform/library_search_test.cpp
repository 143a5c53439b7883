/*
 * Checks, with empty files in temporary folders, in what order a shared library is looked for: the
 * folders of LD_LIBRARY_PATH, then the caller's hints, then the system's. The tests run on Linux
 * alone and alter the environment of the whole test process, so a scoped guard puts the variable
 * back.
 */
#include "platform/library_search.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

#ifdef Q_OS_LINUX

// Sets LD_LIBRARY_PATH for a scope.
class ScopedLibraryPath {
public:
    explicit ScopedLibraryPath(const QByteArray& value)
        : old_(qgetenv("LD_LIBRARY_PATH")), had_(qEnvironmentVariableIsSet("LD_LIBRARY_PATH")) {
        qputenv("LD_LIBRARY_PATH", value);
    }
    ~ScopedLibraryPath() {
        // qgetenv gives an empty value both for an unset and for an empty variable, so had_
        // decides between writing the old value back and unsetting it.
        if (had_)
            qputenv("LD_LIBRARY_PATH", old_);
        else
            qunsetenv("LD_LIBRARY_PATH");
    }

private:
    QByteArray old_;
    bool had_;
};

// ASSERT_TRUE returns from this function only, which must be void for it to compile; the calling
// test runs on after a failure here.
void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(LibrarySearch, FindsTheFileWhereTheLoaderWouldLook) {
    QTemporaryDir first, second, hint;
    touch(second.filePath(QStringLiteral("libvoice.so.1")));
    touch(hint.filePath(QStringLiteral("libvoice.so.1")));
    touch(hint.filePath(QStringLiteral("libreader.so.2")));
    // Only the major version the program was built for counts.
    touch(first.filePath(QStringLiteral("libvoice.so.2")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/nonexistent/libgone.so.1"),
                            first.filePath(QStringLiteral("libgone.so.1"))));
    ScopedLibraryPath path((first.path() + u':' + second.path()).toLocal8Bit());
    const QStringList hints{hint.path()};

    // The first folder holds only version 2 and is passed over. The second wins over the hint,
    // which has a file of the same name, because LD_LIBRARY_PATH is searched before the hints.
    EXPECT_EQ(findSharedLibrary(QStringLiteral("voice"), 1, hints),
              second.filePath(QStringLiteral("libvoice.so.1")));
    EXPECT_EQ(findSharedLibrary(QStringLiteral("reader"), 2, hints),
              hint.filePath(QStringLiteral("libreader.so.2")));
    EXPECT_EQ(findSharedLibrary(QStringLiteral("reader"), 2), QString());
    // The link stands in the first folder but its target does not exist, so it does not count as
    // found.
    EXPECT_EQ(findSharedLibrary(QStringLiteral("gone"), 1, hints), QString());
    // The system's own folders come last: the C library is found in one of them (on Debian only
    // through the files that /etc/ld.so.conf includes by wildcard).
    EXPECT_FALSE(findSharedLibrary(QStringLiteral("c"), 6).isEmpty());
    // A path is taken as it stands.
    EXPECT_EQ(findSharedLibrary(hint.filePath(QStringLiteral("libreader.so.2")), 2),
              hint.filePath(QStringLiteral("libreader.so.2")));
    EXPECT_EQ(findSharedLibrary(first.filePath(QStringLiteral("libreader.so.2")), 2), QString());
}

TEST(LibrarySearch, TheLoadersPathComesBeforeTheHintsAndTheSystem) {
    QTemporaryDir dir;
    ScopedLibraryPath path(dir.path().toLocal8Bit());
    const QStringList folders = librarySearchFolders({QStringLiteral("/opt/hint")});
    ASSERT_GE(folders.size(), 3);
    EXPECT_EQ(folders.first(), dir.path());
    EXPECT_LT(folders.indexOf(QStringLiteral("/opt/hint")),
              folders.indexOf(QStringLiteral("/usr/lib")));
}

#endif

}  // namespace
