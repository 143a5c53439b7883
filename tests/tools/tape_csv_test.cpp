/*
 * Tests the way between CSV text and the simulator's announcement file in both directions.
 * tapeFromCsv turns CSV bytes into entries or into one problem with its line and column,
 * encodeTapeFile and readTapeFile write and read the announcement file, and tapeToCsv writes CSV
 * again. The last test joins all four into a circle and compares the bytes of the file.
 */
#include "tools/fareunit_tool/tape_csv.h"

#include <gtest/gtest.h>

#include "platform/cp932.h"

namespace {

TapeEntry entry(const QString& text, std::int16_t step, std::int16_t sound) {
    return {text, step, sound};
}

// The blank line is passed over, missing or empty flags count as 0, and empty fields at the end
// are ignored. Blanks are dropped around a number but kept in the text.
TEST(TapeCsv, ReadsTheAnnouncementsWithTheirFlags) {
    const QString text = QStringLiteral(
        "放送文,データ送り,サウンド\n"
        "ご乗車ありがとうございます。\n"
        "\"次は、中央通り、北口です。\",1,2\n"
        "\n"
        " 空白つき ,, -3,,,\n");
    const std::vector<TapeEntry> expected{
        entry(QStringLiteral("ご乗車ありがとうございます。"), 0, 0),
        entry(QStringLiteral("次は、中央通り、北口です。"), 1, 2),
        entry(QStringLiteral(" 空白つき "), 0, -3)};
    for (const QByteArray& bytes : {text.toUtf8(), cp932::encode(text)}) {
        const TapeCsv tape = tapeFromCsv(bytes);
        ASSERT_FALSE(tape.problem) << tape.problem->message.toStdString();
        EXPECT_EQ(tape.entries, expected);
    }
    // Written as the simulator reads it: code page 932, CR LF, quoted where a comma or the
    // spaces would be lost.
    const QByteArray file = encodeTapeFile(expected);
    EXPECT_EQ(readTapeFile(file).entries, expected);
    // The Japanese commas in the second text do not separate fields, so it is written without
    // quotes.
    EXPECT_EQ(file, cp932::encode(QStringLiteral("ご乗車ありがとうございます。,0,0\r\n"
                                                 "次は、中央通り、北口です。,1,2\r\n"
                                                 "\" 空白つき \",0,-3\r\n")));
}

TEST(TapeCsv, RefusesWhatTheAnnouncementFileCannotHold) {
    struct Case {
        QByteArray csv;
        // Both count from 1, and column counts fields, not characters. Column 0 goes with the
        // quote that is never closed, which belongs to no single field.
        int line, column;
        const char* says;
    } cases[] = {
        {"駅前,1,1,x\n", 1, 4, "値が多すぎます"},
        // The first line is a header when its second field is not a number; later it is refused.
        {"駅前,1,1\n駅前,a,1\n", 2, 2, "データ送り「a」は整数ではありません"},
        {QByteArray("駅前,1,1\x00"
                    "2\n",
                    13),
         1, 3, "整数ではありません"},
        {"駅前,1,40000\n", 1, 3, "サウンド 40000 は16ビット"},
        {"\"改\n行\",1,1\n", 1, 1, "改行があります"},
        {"雪☃,0,0\n", 1, 1, "放送文の 2 文字目「☃」(U+2603)"},
        {"\"駅前,0,0\n", 1, 0, "引用符が閉じられない"},
    };
    for (const Case& c : cases) {
        const TapeCsv tape = tapeFromCsv(c.csv);
        ASSERT_TRUE(tape.problem) << c.says;
        // One bad line refuses the whole input, so a caller never gets a half-read list.
        EXPECT_TRUE(tape.entries.empty());
        EXPECT_EQ(tape.problem->line, c.line) << c.says;
        EXPECT_EQ(tape.problem->column, c.column) << c.says;
        EXPECT_TRUE(tape.problem->message.contains(QString::fromUtf8(c.says)))
            << tape.problem->message.toStdString();
    }
}

TEST(TapeCsv, TheDumpReadsBackToTheSameFile) {
    // The empty text must come back as an entry and not be passed over as a blank line. The flags
    // of the last entry are the two ends of the 16-bit range.
    const std::vector<TapeEntry> entries{entry(QStringLiteral("次は、\"市役所前\"です。"), 1, 1),
                                         entry(QString(), 0, 0),
                                         entry(QStringLiteral("～－ｶﾅ"), -32768, 32767)};
    const QByteArray file = encodeTapeFile(entries);
    // With excel set the CSV has a byte order mark and CR LF, without it neither; both must read
    // back alike.
    for (bool excel : {false, true}) {
        const QByteArray csv = tapeToCsv(readTapeFile(file).entries, excel);
        EXPECT_EQ(csv.startsWith("\xEF\xBB\xBF"), excel);
        EXPECT_EQ(csv.contains("\r\n"), excel);
        const TapeCsv back = tapeFromCsv(csv);
        ASSERT_FALSE(back.problem) << back.problem->message.toStdString();
        EXPECT_EQ(encodeTapeFile(back.entries), file);
    }
}

}  // namespace
