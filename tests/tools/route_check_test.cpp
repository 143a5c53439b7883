/*
 * Checks the findings that checkRouteFile reports for a route file's bytes, and that they agree
 * with what readRouteFile accepts. Small builders write a count and a chosen number of fixed-size
 * records, so a test can cut, extend or contradict a sound file at a known byte. One table pins
 * severity, record, offset and wording; a second test reduces the findings to a yes or no with
 * routeLoads and holds it against the reader's result. The last test fixes how one finding is
 * worded.
 */
#include "tools/fareunit_tool/route_check.h"

#include <gtest/gtest.h>

#include "route/route_file.h"
#include "tests/support/le_bytes.h"

namespace {

using Severity = RouteFinding::Severity;

// A record of a four-byte name (あい): 308 bytes.
LeBytes& record(LeBytes& b) { return b.text("\x82\xA0\x82\xA2").i16(1).zeros(300); }

// The count written and the number of records are independent, so file(3, 2) promises a record
// that is not there. The result is 2 + 308 * records bytes long.
QByteArray file(int count, int records) {
    LeBytes b;
    b.i16(count);
    for (int k = 0; k < records; ++k) record(b);
    return b;
}

// Records count from 1, and record 0 stands for the count at the head of the file. The offset is
// in bytes from the start of the file, and says is a fragment the message must contain.
struct Expected {
    Severity severity;
    int record;
    qsizetype offset;
    const char* says;
};

// No findings means the file passes without remark. Otherwise their order matters, since they are
// compared by index.
struct Case {
    const char* what;
    QByteArray bytes;
    std::vector<Expected> findings;
};

TEST(RouteCheck, NamesEveryProblemWithItsRecordAndOffset) {
    const QByteArray two = file(2, 2);
    // Offsets follow from the layout: record 2 starts at 2 + 308 = 310, its name at 312 after the
    // two-byte length, and its ticket number at 316 after four name bytes. Dropping the last of
    // 618 bytes cuts column 150, which starts at 616. file(1, 1).mid(2) strips the count and
    // leaves a bare record to append after a handmade one.
    const std::vector<Case> cases = {
        {"two stops", two, {}},
        {"empty", {}, {{Severity::Error, 0, 0, "ファイルが空"}}},
        {"one byte", QByteArray(1, '\x02'), {{Severity::Error, 0, 0, "データの数 N の途中"}}},
        {"count 0", file(0, 0), {{Severity::Error, 0, 0, "N が 0"}}},
        {"count -1", file(-1, 2), {{Severity::Error, 0, 0, "負（-1）"}}},
        {"count -32768", file(-32768, 0), {{Severity::Error, 0, 0, "-32768"}}},
        {"one stop", file(1, 1), {{Severity::Error, 0, 0, "1 件だけ"}}},
        {"302 stops", file(302, 302), {{Severity::Error, 0, 0, "302 で、301 件を超えて"}}},
        {"count above the records",
         file(3, 2),
         {{Severity::Error, 3, 2 + 2 * 308, "長さ L の途中"}}},
        {"trailing bytes",
         two + "junk",
         {{Severity::Warning, 3, 2 + 2 * 308, "4 バイトあります。シミュレーターは読み飛ばします"}}},
        {"name past the end",
         LeBytes().i16(2).raw(file(1, 1).mid(2)).i16(400).zeros(10),
         {{Severity::Error, 2, 2 + 308 + 2,
           "L = 400 がファイルの終わりを超えています（残り 10 バイト）"}}},
        {"cut in the ticket number",
         two.first(2 + 308 + 6 + 1),
         {{Severity::Error, 2, 2 + 308 + 6, "整理券番号の途中"}}},
        {"cut in data column 150",
         two.first(two.size() - 1),
         {{Severity::Error, 2, two.size() - 2, "データ列150の途中"}}},
        {"a lone lead byte ends a name",
         LeBytes().i16(2).text("A\x82").i16(1).zeros(300).raw(file(1, 1).mid(2)),
         {{Severity::Warning, 1, 4, "読めないバイト"}}},
        {"a name the display splits",
         LeBytes().i16(2).text("1\x94\xD4").i16(1).zeros(300).raw(file(1, 1).mid(2)),
         {{Severity::Warning, 1, 4, "半角の文字があります"}}},
        {"every problem at once",
         file(400, 1) + "\x05",
         {{Severity::Error, 0, 0, "301 件を超えて"},
          {Severity::Error, 2, 2 + 308, "長さ L の途中"}}},
    };
    for (const Case& c : cases) {
        const std::vector<RouteFinding> found = checkRouteFile(c.bytes);
        // The sizes must match before the loop indexes c.findings. A mismatch ends the whole test,
        // so later cases are not tried.
        ASSERT_EQ(found.size(), c.findings.size()) << c.what;
        for (std::size_t i = 0; i < found.size(); ++i) {
            const Expected& e = c.findings[i];
            EXPECT_EQ(found[i].severity, e.severity) << c.what;
            EXPECT_EQ(found[i].record, e.record) << c.what;
            EXPECT_EQ(found[i].offset, e.offset) << c.what;
            EXPECT_TRUE(found[i].message.contains(QString::fromUtf8(e.says)))
                << c.what << ": " << found[i].message.toStdString();
        }
    }
}

TEST(RouteCheck, PassesExactlyTheFilesTheSimulatorReads) {
    // The simulator takes a file whose records read and whose N leaves a starting section.
    const QByteArray two = file(2, 2);
    // The extra bytes after two records bring only a warning, so that file must still load. In the
    // last entry the second record claims a nine-byte name but only two bytes follow.
    const std::vector<QByteArray> files = {
        two,
        two + "more",
        file(301, 301),
        file(302, 302),
        file(1, 1),
        file(0, 0),
        file(-5, 0),
        file(3, 2),
        two.first(two.size() - 1),
        {},
        file(2, 1) + LeBytes().i16(9).raw("AB"),
    };
    for (const QByteArray& bytes : files) {
        const RouteFileContents read = readRouteFile(bytes);
        // A file too short to hold its count has no value there and is taken as 0, which refuses
        // it like any count below 2.
        const bool simulatorLoads = read.error == RouteError::None && read.count.value_or(0) >= 2;
        EXPECT_EQ(routeLoads(checkRouteFile(bytes)), simulatorLoads) << bytes.size();
    }
}

TEST(RouteCheck, AFindingReadsWithItsKindRecordAndOffset) {
    EXPECT_EQ(findingText({Severity::Warning, 3, 616, QStringLiteral("後に 4 バイト")}),
              QStringLiteral("警告: レコード 3（オフセット 616）: 後に 4 バイト"));
    // Record 0 is worded as the count field instead of as a record number.
    EXPECT_EQ(findingText({Severity::Error, 0, 0, QStringLiteral("N が 0")}),
              QStringLiteral("エラー: データの数（オフセット 0）: N が 0"));
}

}  // namespace
