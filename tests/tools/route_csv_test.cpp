/*
 * Checks the conversion between CSV text and route records in both directions. Reading goes from
 * bytes through a choice of encoding and a possible header line to stops, or to a problem that
 * names a line and a field. Writing is checked against exact bytes, and a round trip from route
 * file to CSV and back must give the same file. A RouteCsv holds an optional problem, so tests
 * check it before they rely on the stops.
 */
#include "tools/fareunit_tool/route_csv.h"

#include <gtest/gtest.h>

#include <QList>

#include "platform/cp932.h"
#include "route/route_file.h"

namespace {

// Values fill the data columns from the front, and there must be no more of them than the record
// holds, since std::copy does not check.
StopRecord stop(const QString& name, std::int16_t ticket, std::vector<std::int16_t> values = {}) {
    StopRecord r;
    r.StopName = name;
    r.TicketNumber = ticket;
    std::copy(values.begin(), values.end(), r.values.begin());
    return r;
}

RouteCsv read(const QString& text) { return routeFromCsv(text.toUtf8()); }

TEST(RouteCsv, MissingAndEmptyNumbersAreZero) {
    // The empty field between 170 and -1 keeps its place, so -1 lands in data column 3. The second
    // line has no ticket field at all, and its ticket number becomes 0.
    const RouteCsv route = read(QStringLiteral("駅前,1,170,,-1\n市役所前\n"));
    // gtest evaluates the text after << only when the assertion fails, so problem is dereferenced
    // only when it is set.
    ASSERT_FALSE(route.problem) << route.problem->message.toStdString();
    ASSERT_EQ(route.stops.size(), 2u);
    EXPECT_EQ(route.stops[0], stop(QStringLiteral("駅前"), 1, {170, 0, -1}));
    EXPECT_EQ(route.stops[1], stop(QStringLiteral("市役所前"), 0));
}

// Excel writes empty cells up to the widest line its sheet ever had.
TEST(RouteCsv, EmptyFieldsAfterTheLastValueDoNotCount) {
    // The first line has 203 fields, far more than the 152 a name, a ticket number and 150 values
    // need, yet it is not refused because the surplus is empty. On the second line a field holding
    // only a space counts as empty too.
    const RouteCsv route =
        routeFromCsv("駅前,1,170" + QByteArray(",").repeated(200) + "\r\n終点,0,, ,\r\n");
    ASSERT_FALSE(route.problem) << route.problem->message.toStdString();
    EXPECT_EQ(route.stops, (std::vector{stop(QStringLiteral("駅前"), 1, {170}),
                                        stop(QStringLiteral("終点"), 0)}));
}

// The number of stops tells the two readings apart: a two-line text gives 1 stop when its first
// line was taken as a header and 2 when it was not.
TEST(RouteCsv, OnlyAFirstLineWithATextInItsSecondFieldIsAHeader) {
    struct Case {
        const char* text;
        std::size_t stops;
    } cases[] = {
        {"停留所名,整理券番号\n駅前,1\n", 1},
        {"name,ticket,1,2\n駅前,1\n", 1},
        {"駅前,1\n市役所前,2\n", 2},
        // An empty second field is a ticket number of 0, not a header.
        {"駅前,\n市役所前,2\n", 2},
        {"駅前\n市役所前,2\n", 2},
        // A BOM does not hide the header.
        {"\xEF\xBB\xBFname,ticket\n駅前,1\n", 1},
    };
    for (const Case& c : cases) {
        const RouteCsv route = routeFromCsv(QByteArray(c.text));
        EXPECT_FALSE(route.problem) << c.text;
        EXPECT_EQ(route.stops.size(), c.stops) << c.text;
    }
    // A number written wrong on the first line is no header: it is refused.
    const RouteCsv first =
        routeFromCsv(QByteArray("駅前,1\x00"
                                "70\n終点,0\n",
                                21));
    // The length 21 is passed because a NUL would otherwise end the text: 12 bytes for the first
    // line and 9 for the second. The literal is split after \x00 so that the digits 70 are not
    // read as part of the escape.
    ASSERT_TRUE(first.problem);
    EXPECT_EQ(first.problem->line, 1);
    EXPECT_EQ(first.problem->column, 2);
    // A header further down is a stop whose ticket number is not a number.
    const RouteCsv late = read(QStringLiteral("駅前,1\nname,ticket\n"));
    ASSERT_TRUE(late.problem);
    EXPECT_EQ(late.problem->line, 2);
}

// Line and column count from 1, and the header line is counted. Column 0 marks a problem that is
// not tied to one field, such as undecodable bytes or an unclosed quote.
struct Refusal {
    QByteArray csv;
    int line, column;
    const char* says;
};

TEST(RouteCsv, RefusesWhatTheFileCannotHoldNamingLineAndField) {
    const QByteArray head = "停留所名,整理券番号\n駅前,1\n";
    // The name, the ticket number and 150 zeros fill fields 1 to 152, so the 7 is the first value
    // too many, in field 153.
    const QByteArray tooMany = "x,0" + QByteArray(",0").repeated(150) + ",7\n";
    const std::vector<Refusal> cases = {
        {head + "市役所前,abc\n", 3, 2, "整理券番号「abc」は整数ではありません"},
        {head + "市役所前,2,1.5\n", 3, 3, "データ列1「1.5」は整数ではありません"},
        {head + "市役所前,2,0,32768\n", 3, 4, "データ列2 32768 は16ビット"},
        {head + "市役所前,-32769\n", 3, 2, "-32769 は16ビット"},
        {head + "市役所前,2,99999999999\n", 3, 3, "データ列1 99999999999 は16ビット"},
        // Every character of a number counts: a NUL, a full-width digit or a sign alone is no
        // number.
        {head + QByteArray("市役所前,1\x00"
                           "70\n",
                           17),
         3, 2, "整数ではありません"},
        {head + "市役所前,2,１７０\n", 3, 3, "データ列1「１７０」は整数ではありません"},
        {head + "市役所前,2,-\n", 3, 3, "整数ではありません"},
        {head + "市役所前,2,0x10\n", 3, 3, "整数ではありません"},
        {head + tooMany, 3, 153, "値が多すぎます"},
        {head + "雪だるま☃,2\n", 3, 1, "5 文字目「☃」(U+2603) はコードページ932で表せません"},
        {head + QByteArray(65536, 'B') + ",2\n", 3, 1, "65536 バイト"},
        {head + "\xE9\xA7\x85\xFF,2\n", 3, 0,
         "UTF-8 としてもコードページ932（Shift_JIS）としても読めません（読めないバイトが UTF-8 "
         "では 3 行に、コードページ932 では 1 行にあります）"},
        {head + "\"駅,前,1\n", 3, 0, "引用符が閉じられない"},
    };
    for (const Refusal& c : cases) {
        const RouteCsv route = routeFromCsv(c.csv);
        ASSERT_TRUE(route.problem) << c.says;
        // The sound stop in head is dropped as well: a refusal hands back no partial route.
        EXPECT_TRUE(route.stops.empty());
        EXPECT_EQ(route.problem->line, c.line) << c.says;
        EXPECT_EQ(route.problem->column, c.column) << c.says;
        EXPECT_TRUE(route.problem->message.contains(QString::fromUtf8(c.says)))
            << route.problem->message.toStdString();
    }
}

TEST(RouteCsv, TakesThreeHundredAndOneStopsAndNoMore) {
    QByteArray csv = "停留所名,整理券番号\n";
    for (int i = 1; i <= 301; ++i)
        csv += "停" + QByteArray::number(i) + "," + QByteArray::number(i) + "\n";
    EXPECT_EQ(routeFromCsv(csv).stops.size(), 301u);
    const RouteCsv over = routeFromCsv(csv + "停302,302\n");
    ASSERT_TRUE(over.problem);
    EXPECT_EQ(over.problem->line, 303);
    EXPECT_TRUE(over.problem->message.contains(QStringLiteral("301 件を超えて")));
}

TEST(RouteCsv, ADumpBuildsTheSameBytes) {
    // The names are ones a CSV can easily damage: a comma, quotes, an empty name, spaces at both
    // ends, a line break inside a field, and half-width or wave characters that must survive the
    // change of encoding. Ticket numbers include both ends of the 16-bit range.
    std::vector<std::vector<StopRecord>> routes = {
        {stop(QStringLiteral("駅前"), 1, {0, 170}),
         stop(QStringLiteral("車庫前（終点）"), 0, {200})},
        {stop(QStringLiteral("中央,通り\"北\""), 3), stop(QString(), 0),
         stop(QStringLiteral(" 空白つき "), -1), stop(QStringLiteral("～丁目－"), 2)},
        {stop(QStringLiteral("ｶﾀｶﾅ"), 32767), stop(QStringLiteral("改\r\n行"), -32768)},
    };
    StopRecord extremes = stop(QStringLiteral("端"), 1);
    // Alternating the two limits leaves no column zero, so every data column has to be written out
    // and read back.
    for (std::size_t i = 0; i < extremes.values.size(); ++i)
        extremes.values[i] = static_cast<std::int16_t>(i % 2 ? -32768 : 32767);
    routes.push_back({extremes, extremes});

    for (const std::vector<StopRecord>& stops : routes) {
        const QByteArray file = encodeRouteFile(stops);
        const RouteCsv back = routeFromCsv(routeToCsv(readRouteFile(file).records));
        ASSERT_FALSE(back.problem) << back.problem->message.toStdString();
        // Comparing encoded bytes instead of records covers the count, the name lengths and all
        // columns at once.
        EXPECT_EQ(encodeRouteFile(back.stops), file) << stops[0].StopName.toStdString();
    }
}

TEST(RouteCsv, TheDumpLeavesOutTheLastColumnsThatAreZeroAtEveryStop) {
    // The 5 in the second stop's third column keeps three columns for both stops, so the first
    // stop's line is filled up with zeros after 170.
    const std::vector<StopRecord> stops{stop(QStringLiteral("駅,前"), 4, {170}),
                                        stop(QStringLiteral("終点"), 0, {0, 0, 5})};
    EXPECT_EQ(routeToCsv(stops), QByteArray("停留所名,整理券番号,データ列1,データ列2,データ列3\n"
                                            "\"駅,前\",4,170,0,0\n"
                                            "終点,0,0,0,5\n"));
    // With no value other than zero, the header stops after the ticket number.
    EXPECT_EQ(routeToCsv(std::vector{stop(QStringLiteral("駅前"), 1)}),
              QByteArray("停留所名,整理券番号\n駅前,1\n"));

    // Splitting at LF gives whole lines only because no name here contains a line break.
    const QList<QByteArray> all = routeToCsv(stops, {.allColumns = true}).split('\n');
    ASSERT_EQ(all.size(), 4);  // the header, two stops, and the empty rest after the last LF
    EXPECT_TRUE(all[0].endsWith(",データ列149,データ列150"));
    // 170 and 149 zeros make up the 150 data columns.
    EXPECT_EQ(all[1], "\"駅,前\",4,170" + QByteArray(",0").repeated(149));

    // For Excel: a byte order mark first and CR LF after every line.
    EXPECT_EQ(routeToCsv(stops, {.excel = true}),
              QByteArray("\xEF\xBB\xBF停留所名,整理券番号,データ列1,データ列2,データ列3\r\n"
                         "\"駅,前\",4,170,0,0\r\n"
                         "終点,0,0,0,5\r\n"));
}

// Japanese Excel saves "CSV" in code page 932 and "CSV UTF-8" with a byte order mark; both
// are read, UTF-8 first.
TEST(RouteCsv, ReadsUtf8FirstAndCodePage932Otherwise) {
    const QString text = QStringLiteral("停留所名,整理券番号\r\n～丁目－,1\r\n終点,0,210\r\n");
    const std::vector<StopRecord> stops{stop(QStringLiteral("～丁目－"), 1),
                                        stop(QStringLiteral("終点"), 0, {210})};
    const QByteArray shiftJis = cp932::encode(text);
    ASSERT_TRUE(shiftJis.contains("\x81\x60"));  // "～" as Windows writes it
    struct Case {
        QByteArray bytes;
        CsvEncoding asked, used;
        bool fellBack;
    } cases[] = {
        {text.toUtf8(), CsvEncoding::Auto, CsvEncoding::Utf8, false},
        {"\xEF\xBB\xBF" + text.toUtf8(), CsvEncoding::Auto, CsvEncoding::Utf8, false},
        {shiftJis, CsvEncoding::Auto, CsvEncoding::Cp932, true},
        {shiftJis, CsvEncoding::Cp932, CsvEncoding::Cp932, false},
        {text.toUtf8(), CsvEncoding::Utf8, CsvEncoding::Utf8, false},
    };
    // fellBack is true only where Auto had to give up UTF-8; asking for code page 932 outright
    // uses the same encoding without counting as a fallback.
    for (const Case& c : cases) {
        const RouteCsv route = routeFromCsv(c.bytes, c.asked);
        ASSERT_FALSE(route.problem) << route.problem->message.toStdString();
        EXPECT_EQ(route.stops, stops);
        EXPECT_EQ(route.decoded.used, c.used);
        EXPECT_EQ(route.decoded.fellBack, c.fellBack);
    }
    // A refusal names the encoding it read by.
    const RouteCsv asUtf8 = routeFromCsv(shiftJis, CsvEncoding::Utf8);
    ASSERT_TRUE(asUtf8.problem);
    EXPECT_EQ(asUtf8.problem->line, 1);
    EXPECT_EQ(asUtf8.problem->message, QStringLiteral("UTF-8 として読めないバイトがあります。"));
    // The byte order mark commits the reader to UTF-8, so code page 932 bytes after it are
    // refused, although without the mark the same bytes are read.
    const RouteCsv marked = routeFromCsv("\xEF\xBB\xBF" + shiftJis);
    ASSERT_TRUE(marked.problem);
    EXPECT_TRUE(marked.problem->message.contains(QStringLiteral("BOM")));
    const RouteCsv cut = routeFromCsv(shiftJis + "\x82", CsvEncoding::Cp932);
    ASSERT_TRUE(cut.problem);
    EXPECT_EQ(cut.problem->line, 4);
    EXPECT_EQ(cut.problem->message,
              QStringLiteral("コードページ932（Shift_JIS）として読めないバイトがあります。"));
}

// Letter case does not matter, and several spellings lead to one encoding.
TEST(CsvEncoding, TheOptionTakesTheUsualNames) {
    for (const char* name : {"utf-8", "UTF8", "Utf-8"})
        EXPECT_EQ(csvEncodingNamed(QString::fromLatin1(name)), CsvEncoding::Utf8) << name;
    for (const char* name : {"cp932", "Shift_JIS", "sjis", "windows-31j", "shift-jis"})
        EXPECT_EQ(csvEncodingNamed(QString::fromLatin1(name)), CsvEncoding::Cp932) << name;
    EXPECT_EQ(csvEncodingNamed(QStringLiteral("auto")), CsvEncoding::Auto);
    // An unknown name gives an empty optional and does not quietly become Auto.
    EXPECT_FALSE(csvEncodingNamed(QStringLiteral("euc-jp")));
}

}  // namespace
