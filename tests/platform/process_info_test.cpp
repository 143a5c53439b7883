#include "platform/process_info.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

TEST(DecodeFileName, NamesInAnyEncodingStayReadableAndNeverEmpty) {
    const struct {
        QByteArray raw;
        QString name;
    } cases[] = {
        {"fareunit", QStringLiteral("fareunit")},
        {"", QString()},
        {QByteArray("運賃表示器"), QStringLiteral("運賃表示器")},  // UTF-8
        {QByteArray("fare%unit"), QStringLiteral("fare%unit")},
        // "運賃" in Shift_JIS: the bytes that are no UTF-8 are escaped, "^" stays as it is.
        {QByteArray("\x89\x5e\x92\xc0"), QStringLiteral("%89^%92%C0")},
        {QByteArray("kv\xff"
                    "4000"),
         QStringLiteral("kv%FF4000")},
        // A sequence cut short at the end, an overlong "/", a lone continuation byte.
        {QByteArray("bus\xe9\x81"), QStringLiteral("bus%E9%81")},
        {QByteArray("\xc0\xaf"
                    "x"),
         QStringLiteral("%C0%AFx")},
        {QByteArray("\x80"
                    "バス"),
         QStringLiteral("%80バス")},
    };
    for (const auto& c : cases) EXPECT_EQ(decodeFileName(c.raw), c.name) << c.raw.toHex().data();
}

// Run as a child from a copy in a folder and under a name that are Shift_JIS bytes: prints the
// model number and writes the settings file's name beside the executable.
TEST(RunningProcessInfo, ChildReportsItsName) {
    if (!qEnvironmentVariableIsSet("FAREUNIT_PROCESS_INFO_CHILD")) GTEST_SKIP();
    const RunningProcessInfo process;
    QFile beside(QDir(process.executableDir()).filePath(process.executableName() + ".in4"));
    ASSERT_TRUE(beside.open(QIODevice::WriteOnly));
    std::printf("name=%s\n", process.executableName().toUtf8().constData());
}

TEST(RunningProcessInfo, AFolderAndNameInShiftJisKeepTheModelNumberAndTheFolder) {
    QTemporaryDir dir;
    QProcess child;
    child.setWorkingDirectory(dir.path());
    child.setProcessEnvironment([] {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("FAREUNIT_PROCESS_INFO_CHILD"), QStringLiteral("1"));
        return env;
    }());
    // The folder "運賃" and the name "kv運賃.bin", both in Shift_JIS.
    child.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"),
                 QStringLiteral("f=$(printf '\\211^\\222\\300'); n=$(printf 'kv\\211^\\222\\300'); "
                                "mkdir \"$f\" && cp \"$0\" \"$f/$n.bin\" && cd \"$f\" && "
                                "exec \"./$n.bin\" --gtest_filter=RunningProcessInfo."
                                "ChildReportsItsName"),
                 QCoreApplication::applicationFilePath()});
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    EXPECT_TRUE(child.readAllStandardOutput().contains("name=kv%89^%92%C0\n"));
    QProcess list;
    list.start(QStringLiteral("/bin/sh"),
               {QStringLiteral("-c"), QStringLiteral("ls \"$0\"/*/ | od -An -c | tr -d ' \\n'"),
                dir.path()});
    ASSERT_TRUE(list.waitForFinished(10000));
    // The settings file lies in the Shift_JIS folder, beside the executable.
    EXPECT_TRUE(list.readAllStandardOutput().contains("kv%89^%92%C0.in4"));
}

}  // namespace
