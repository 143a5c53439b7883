/*
 * Tests reading a file whole or up to a bound in bytes, mostly through one table that pairs a path
 * and a bound with the expected outcome. The fixture makes its files in a temporary folder of its
 * own. How the open went, whether the file exceeds the bound and whether a read failed are told
 * apart in separate fields.
 */
#include "platform/regular_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "tests/support/odd_files.h"

namespace {

struct RegularFiles : ::testing::Test {
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // The file is flushed and closed when f goes out of scope, so the bytes are there for whoever
    // opens the returned path next.
    QString write(const char* name, const QByteArray& bytes) {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    QTemporaryDir dir;
};

TEST_F(RegularFiles, OnlyARegularFileIsReadAndNeverPastItsBound) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    ASSERT_TRUE(makePipe(path("pipe")));
    ASSERT_TRUE(makeSparseFile(path("huge")));
    // A link whose target is missing is expected to read as Absent, just like a name that does not
    // exist.
    ASSERT_TRUE(QFile::link(path("nowhere"), path("dangling")));
    const QString ten = write("ten", "0123456789");
    const struct {
        QString path;
        qint64 bound;
        // Decides what a file over its bound yields: of ten bytes with a bound of 4,
        // ReadFirstBytes gives "0123", while with a bound of 9 ReadNothing gives none. A bound of
        // exactly 10 is not exceeded.
        Oversize oversize;
        FileOpen open;
        bool tooLarge;
        QByteArray bytes;
    } cases[] = {
        {ten, 10, Oversize::ReadNothing, FileOpen::Opened, false, "0123456789"},
        {ten, 9, Oversize::ReadNothing, FileOpen::Opened, true, {}},
        {ten, 4, Oversize::ReadFirstBytes, FileOpen::Opened, true, "0123"},
        {write("empty", {}), 4, Oversize::ReadNothing, FileOpen::Opened, false, {}},
        {path("huge"), 1 << 20, Oversize::ReadNothing, FileOpen::Opened, true, {}},
        {path("huge"), 6, Oversize::ReadFirstBytes, FileOpen::Opened, true, QByteArray(6, '\0')},
        {path("gone"), 10, Oversize::ReadNothing, FileOpen::Absent, false, {}},
        {path("dangling"), 10, Oversize::ReadNothing, FileOpen::Absent, false, {}},
        {QString(), 10, Oversize::ReadNothing, FileOpen::Absent, false, {}},
        {path("folder"), 10, Oversize::ReadNothing, FileOpen::NotAFile, false, {}},
        {path("pipe"), 10, Oversize::ReadNothing, FileOpen::NotAFile, false, {}},
        {QStringLiteral("/dev/zero"), 10, Oversize::ReadFirstBytes, FileOpen::NotAFile, false, {}},
        {ten + QStringLiteral("/below"),
         10,
         Oversize::ReadNothing,
         FileOpen::Unreadable,
         false,
         {}},
    };
    PipeWatch watch(path("pipe"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const RegularFileRead read = readRegularFile(c.path, c.bound, c.oversize);
        EXPECT_EQ(read.open, c.open);
        EXPECT_EQ(read.tooLarge, c.tooLarge);
        // A path that cannot be opened is told by the open field alone; failed stays false even
        // for Unreadable.
        EXPECT_FALSE(read.failed);
        EXPECT_EQ(read.bytes, c.bytes);
    }
    EXPECT_FALSE(watch.stop());
}

// A read that fails on the device: the start of a process's memory is not mapped.
TEST_F(RegularFiles, AFailingReadIsTold) {
    const RegularFileRead read = readRegularFile(QStringLiteral("/proc/self/mem"), 10);
    EXPECT_EQ(read.open, FileOpen::Opened);
    EXPECT_TRUE(read.failed);
}

}  // namespace
