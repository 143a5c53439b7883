#include "settings/settings_file_writer.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>

namespace {

QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SettingsFileWriterDeathTest : public ::testing::Test {
protected:
    void SetUp() override {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(previous);
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fareunit.in4"));
    const QByteArray previous = QByteArray(386, 'p');
    const QByteArray next = QByteArray(400, 'n');
};

TEST_F(SettingsFileWriterDeathTest, AProcessKilledWhileSavingLeavesThePreviousFileWhole) {
    // The save runs in a child process that is killed after writing every byte, before the
    // written file takes the old one's place.
    EXPECT_EXIT(
        {
            SettingsFileWriter writer(path);
            if (writer.write(next)) std::_Exit(1);
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(read(path), previous);
}

TEST_F(SettingsFileWriterDeathTest, AWriterNeverCommittedLeavesNoTrace) {
    {
        SettingsFileWriter writer(path);
        EXPECT_EQ(writer.write(next), std::nullopt);
    }
    EXPECT_EQ(read(path), previous);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("fareunit.in4")});

    SettingsFileWriter writer(path);
    EXPECT_EQ(writer.write(next), std::nullopt);
    EXPECT_EQ(writer.commit(), std::nullopt);
    EXPECT_EQ(read(path), next);
}

}  // namespace
