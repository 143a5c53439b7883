// One catalogue of malformed route files, each with the exact message the console shows, and
// each leaving the route shown before as it was: the stop table, the position and the panel.

#include <gtest/gtest.h>

#include <QDir>

#include "route/route_file.h"
#include "tests/console/console_fixture.h"
#include "tests/support/le_bytes.h"

namespace {

const QString kCut = QStringLiteral("データの途中でファイルが終わっています。");
const QString kNamePastEnd = QStringLiteral("停留所名の長さがファイルの終わりを超えています。");
const QString kSection = QStringLiteral(
    "指定した区間はデータの数よりも多いです...\r\n  解決法：正しい区間を入力して下さい.");

// A stop record by hand: the name's bytes behind their count, the ticket number, 150 columns.
QByteArray stop(const QByteArray& name) { return LeBytes().text(name).i16(1).zeros(300); }

class MalformedRouteFiles : public ConsoleTest {};

TEST_F(MalformedRouteFiles, EachGivesItsMessageAndKeepsTheRouteShown) {
    writeRoute(QStringLiteral("12"), sampleRoute(5));
    const QByteArray name = QByteArray("\x93\x8c\x8b\x9e");  // "東京" in code page 932
    const QByteArray two = LeBytes().i16(2).raw(stop(name)).raw(stop(name));
    const qsizetype nameEnd = 2 + 2 + name.size();
    const struct {
        const char* what;
        QByteArray file;
        QString message;
    } cases[] = {
        {"cut inside the count", two.left(1), kCut},
        {"cut after the count", two.left(2), kCut},
        {"cut inside the name length", two.left(3), kCut},
        {"cut after the name length", two.left(4), kNamePastEnd},
        {"cut inside the name", two.left(5), kNamePastEnd},
        {"cut after the name", two.left(nameEnd), kCut},
        {"cut after the ticket number", two.left(nameEnd + 2), kCut},
        {"cut inside the columns", two.left(nameEnd + 2 + 151), kCut},
        {"cut after the first record", two.left(nameEnd + 302), kCut},
        {"cut one byte before the end", two.left(two.size() - 1), kCut},
        {"a name length past the end", LeBytes().i16(2).i16(10).raw("abc"), kNamePastEnd},
        {"a name length of 65535", LeBytes().i16(2).i16(0xFFFF).zeros(400), kNamePastEnd},
        {"a negative count", LeBytes().i16(-1).raw(stop(name)), kSection},
        {"a count of 0x8000", LeBytes().i16(0x8000),
         QStringLiteral("データの数が範囲を超えています（オーバーフロー）。")},
        {"a count of 0x7FFF", LeBytes().i16(0x7FFF).raw(stop(name)), kCut},
        {"a count of 0x7FFF over an empty rest", LeBytes().i16(0x7FFF), kCut},
        {"one stop only", LeBytes().i16(1).raw(stop(name)), kSection},
    };
    int number = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString route = QString::number(number++);
        writeFile(route + QStringLiteral(".hy3"), c.file);
        load(QStringLiteral("12"), QStringLiteral("3"));
        ASSERT_EQ(shownName(), QStringLiteral("停留所3"));
        const int fare = cell(1);
        boxes.shown.clear();
        log.clear();

        load(route, QStringLiteral("1"));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, c.message);
        EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(shownName(), QStringLiteral("停留所3"));
        EXPECT_EQ(cell(1), fare);
        EXPECT_TRUE(log.empty());  // nothing on the panel changed
    }
}

// A folder where the file should be, and a name in bytes that are no code page 932: the one is
// refused like a file, the other loads with what can be read of its name.
TEST_F(MalformedRouteFiles, AFolderIsRefusedAndBadNameBytesStillLoad) {
    writeRoute(QStringLiteral("12"), sampleRoute(5));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("30.hy3")));
    load(QStringLiteral("12"), QStringLiteral("3"));
    boxes.shown.clear();
    load(QStringLiteral("30"), QStringLiteral("1"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("指定した系統のデータはファイルではなくフォルダーです。"));
    EXPECT_EQ(shownName(), QStringLiteral("停留所3"));

    writeFile(QStringLiteral("31.hy3"),
              LeBytes().i16(2).raw(stop("\x81\xff\x85")).raw(stop("ok")).bytes());
    boxes.shown.clear();
    load(QStringLiteral("31"), QStringLiteral("1"));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(shownName().isEmpty());
}

}  // namespace
