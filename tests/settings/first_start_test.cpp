#include "settings/first_start.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "settings/example_settings.h"
#include "settings/settings_file.h"
#include "tests/support/fakes.h"
#include "tests/support/installed_tree.h"

namespace {

QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// An installed tree: the programs in PREFIX/bin, not the user's to write, and the sample world of
// the repository in PREFIX/share/fareunit/examples, read-only; the user's folders are the test
// run's own (the test main sets them).
class FirstStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        process.folderWritable = false;
        ASSERT_TRUE(
            makeInstalledTree(prefix.path(), QStringLiteral(FAREUNIT_SOURCE_DIR "/examples")));
    }
    void TearDown() override {
        QDir(userExamplesFolder()).removeRecursively();
        QDir(userSettingsFolder()).removeRecursively();
    }
    QString installed() const { return prefix.filePath(QStringLiteral("share/fareunit/examples")); }
    QString settings() const { return userSettingsFolder() + QStringLiteral("/fareunit.in4"); }

    QTemporaryDir prefix;
    FakeProcessInfo process{prefix.filePath(QStringLiteral("bin/fareunit"))};
};

TEST_F(FirstStartTest, CopiesTheSampleWorldAndWritesItsSettingsPointingAtTheCopy) {
    EXPECT_EQ(installedExamplesFolder(process), installed());
    ASSERT_EQ(prepareFirstStart(process), FirstStart::Prepared);
    EXPECT_EQ(settingsFilePath(process), settings());
    // The same bytes as `fareunit-tool settings init --examples COPY` writes.
    EXPECT_EQ(read(settings()), encodeSettings(exampleSettings(userExamplesFolder())));
    const QStringList files = filesOf(installed());
    ASSERT_TRUE(files.contains(QStringLiteral("routes/12.hy3")));
    EXPECT_EQ(filesOf(userExamplesFolder()), files);
    for (const QString& file : files) {
        const QString copy = QDir(userExamplesFolder()).filePath(file);
        EXPECT_EQ(read(copy), read(QDir(installed()).filePath(file))) << file.toStdString();
        EXPECT_TRUE(QFile::permissions(copy) & QFile::WriteOwner) << file.toStdString();
    }
    EXPECT_FALSE(QFile::exists(prefix.filePath(QStringLiteral("bin/fareunit.in4"))));
}

TEST_F(FirstStartTest, TheUsersFilesAreNeverWrittenOver) {
    // The settings file there: nothing is done, not even the copy.
    write(settings(), "the user's own");
    EXPECT_EQ(prepareFirstStart(process), FirstStart::NotNeeded);
    EXPECT_EQ(read(settings()), "the user's own");
    EXPECT_FALSE(QFile::exists(userExamplesFolder()));

    // The settings removed, a sample changed: the copy is completed, the changed file kept.
    QFile::remove(settings());
    const QString route = QDir(userExamplesFolder()).filePath(QStringLiteral("routes/12.hy3"));
    write(route, "changed");
    EXPECT_EQ(prepareFirstStart(process), FirstStart::Prepared);
    EXPECT_EQ(read(route), "changed");
    EXPECT_EQ(filesOf(userExamplesFolder()), filesOf(installed()));
}

TEST_F(FirstStartTest, BesideAWritableExecutableNothingIsDone) {
    process.folderWritable = true;
    EXPECT_EQ(prepareFirstStart(process), FirstStart::NotNeeded);
    EXPECT_FALSE(QFile::exists(userSettingsFolder()));
    EXPECT_FALSE(QFile::exists(userExamplesFolder()));
}

TEST_F(FirstStartTest, WithoutAnInstalledSampleWorldOnlyTheSettingsFolderIsMade) {
    ASSERT_TRUE(QDir(installed()).removeRecursively());
    EXPECT_EQ(prepareFirstStart(process), FirstStart::NoSamples);
    EXPECT_TRUE(QFileInfo(userSettingsFolder()).isDir());
    EXPECT_FALSE(QFile::exists(settings()));
}

// A data folder whose name the settings file cannot keep ("é") gets no copy and no settings that
// would name another folder: the start goes on as one without a settings file, and says so.
TEST_F(FirstStartTest, ADataFolderTheSettingsCannotNameFails) {
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    const QString accented = QDir(prefix.path()).filePath(QStringLiteral("données"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(accented));
    EXPECT_EQ(prepareFirstStart(process), FirstStart::Failed);
    qputenv("XDG_DATA_HOME", data);
    EXPECT_FALSE(QFile::exists(settings()));
    EXPECT_FALSE(QFileInfo::exists(accented));
}

TEST_F(FirstStartTest, ASettingsFolderThatCannotBeMadeFails) {
    // No one, root included, can make a folder inside a file.
    write(userSettingsFolder(), "a file, not a folder");
    EXPECT_EQ(prepareFirstStart(process), FirstStart::Failed);
    QFile::remove(userSettingsFolder());
}

}  // namespace
