#include "settings/settings_file_writer.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A folder that may not be written, holding a settings file that may. Root writes every folder,
// so as root the file is given to "nobody" and the save runs as nobody, in a child process.
class LockedFolderDeathTest : public SettingsFileWriterDeathTest {
protected:
    void SetUp() override {
        SettingsFileWriterDeathTest::SetUp();
        const QByteArray folderName = QFile::encodeName(folder.path());
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kNobody, kNobody), 0);
            ASSERT_EQ(::chmod(folderName.constData(), 0755), 0);
        } else {
            ASSERT_EQ(::chmod(folderName.constData(), 0555), 0);
        }
    }
    void TearDown() override { ::chmod(QFile::encodeName(folder.path()).constData(), 0700); }
    // In the child: the user who may write the file and not the folder.
    static void becomeTheFilesOwner() {
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) std::_Exit(90);
    }
    // In the child: no file may grow past this many bytes, as on a full disk.
    static void limitFileSize(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, bytes};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(91);
    }
    static constexpr uid_t kNobody = 65534;
};

TEST_F(LockedFolderDeathTest, TheFileIsWrittenInPlaceAndAnUncommittedWriteLeavesItAsItWas) {
    EXPECT_EXIT(
        {
            becomeTheFilesOwner();
            {
                SettingsFileWriter abandoned(path);
                if (abandoned.write(QByteArray(500, 'a'))) std::_Exit(1);
            }
            if (read(path) != previous) std::_Exit(2);
            SettingsFileWriter writer(path);
            if (writer.write(next) || writer.commit()) std::_Exit(3);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(read(path), next);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("fareunit.in4")});
}

// The disk fills up in the middle of a write in place (a limit on the file's size stands for
// it): the previous bytes are put back.
TEST_F(LockedFolderDeathTest, AWriteInPlaceThatFailsPutsThePreviousBytesBack) {
    EXPECT_EXIT(
        {
            becomeTheFilesOwner();
            limitFileSize(390);
            SettingsFileWriter writer(path);
            std::optional<SettingsFailure> failure = writer.write(next);
            if (!failure) failure = writer.commit();
            std::_Exit(failure == SettingsFailure::WriteFailed ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(read(path), previous);
}

}  // namespace
