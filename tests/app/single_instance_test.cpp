/*
 * Checks how starts with the same settings file find each other, and which command lines are
 * answered instead of starting. A server name is derived from the settings path; a claim then
 * either listens under that name or reports that its holder stays silent. The socket tests put
 * their path in a new temporary folder, so their name differs from that of a simulator running on
 * the same machine. The command-line test needs no socket.
 */
#include "app/single_instance.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/command_line.h"
#include "tests/support/fakes.h"

namespace {

TEST(SingleInstanceName, OneNamePerSettingsFileAndValidEverywhere) {
    QTemporaryDir first;
    QTemporaryDir second;
    // None of these files is created: the name comes from the path alone, so it has to work before
    // a settings file exists.
    const QString a = QDir(first.path()).filePath(QStringLiteral("fareunit.in4"));
    const QString b = QDir(second.path()).filePath(QStringLiteral("fareunit.in4"));
    const QString other = QDir(first.path()).filePath(QStringLiteral("fareunit2.in4"));

    EXPECT_EQ(singleInstanceServerName(a), singleInstanceServerName(a));
    // The same file reached through its folder written another way.
    EXPECT_EQ(singleInstanceServerName(a),
              singleInstanceServerName(first.path() + QStringLiteral("/./fareunit.in4")));
    EXPECT_NE(singleInstanceServerName(a), singleInstanceServerName(b));
    EXPECT_NE(singleInstanceServerName(a), singleInstanceServerName(other));
    // A word of letters, digits and "-" only, short enough for any socket path.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^fareunit-[0-9a-f]{32}$"))
                    .match(singleInstanceServerName(a))
                    .hasMatch())
        << singleInstanceServerName(a).toStdString();
}

class SingleInstanceTest : public ::testing::Test {
protected:
    // Declared in this order because each initialiser below reads the member above it: the path
    // needs the folder, the name needs the path.
    QTemporaryDir folder;
    QString settingsPath = QDir(folder.path()).filePath(QStringLiteral("fareunit.in4"));
    QString name = singleInstanceServerName(settingsPath);
};

TEST_F(SingleInstanceTest, FirstStartListensAndTakesOverANameACrashLeft) {
    // A crashed simulator leaves its name behind (on Linux a file), with nobody listening; a
    // plain listen would find the name in use.
    QFile leftover(QDir::temp().filePath(name));
    // Opening for writing is what creates the file; closing it leaves a plain file under the name
    // with no socket behind it.
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();

    SingleInstance instance(settingsPath);
    EXPECT_EQ(instance.claim(500), SingleInstance::Claim::First);
    QLocalSocket probe;
    probe.connectToServer(name);
    EXPECT_TRUE(probe.waitForConnected(1000));
}

TEST_F(SingleInstanceTest, ARunningOneThatDoesNotAnswerIsReportedInItsOwnWords) {
    // A simulator whose event loop never comes round: the connection is made, no answer follows.
    QLocalServer mute;
    ASSERT_TRUE(mute.listen(name));

    SingleInstance second(settingsPath);
    EXPECT_EQ(second.claim(300), SingleInstance::Claim::NoAnswer);

    RecordingMessageBoxes boxes;
    reportNotAnswering(settingsPath);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("この設定ファイルのシミュレーターは既に起動していますが、"
                             "応答がありません。\n") +
                  QDir::toNativeSeparators(settingsPath));
    EXPECT_EQ(boxes.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::Ok);
}

TEST(CommandLine, HelpAndVersionAnswerAndAnythingElseStartsTheSimulator) {
    const QString settings = QStringLiteral("/opt/bus/fareunit.in4");
    const auto answer = [&](std::initializer_list<const char*> args) {
        // The program name goes in first, as in a real argv, so an empty list still gives a count
        // of 1.
        std::vector<const char*> argv{"fareunit"};
        argv.insert(argv.end(), args);
        return answerCommandLine(int(argv.size()), argv.data(), settings);
    };

    const auto version = answer({"--version"});
    ASSERT_TRUE(version);
    EXPECT_EQ(version->output, QStringLiteral("fareunit " FAREUNIT_TEST_VERSION "\n"));
    EXPECT_EQ(version->status, 0);

    // Help is answered although an unknown option comes before it and --version after it.
    const auto help = answer({"-x", "--help", "--version"});
    ASSERT_TRUE(help);
    EXPECT_EQ(help->status, 0);
    EXPECT_TRUE(help->output.startsWith(QStringLiteral("fareunit " FAREUNIT_TEST_VERSION " - ")));
    EXPECT_TRUE(help->output.contains(QStringLiteral("  /opt/bus/fareunit.in4\n")));
    EXPECT_TRUE(help->output.contains(QStringLiteral("無視します")));

    EXPECT_FALSE(answer({}));
    // Options count as whole words: one dash too few or letters too many give an empty result,
    // which means the start goes on.
    EXPECT_FALSE(answer({"--settings", "other.in4", "-help", "--helpme"}));
}

}  // namespace
