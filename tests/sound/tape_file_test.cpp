/*
 * Feeds raw bytes to readTapeFile and compares the error, the line and the entries it returns. Two
 * tables drive the tests, one of files that read whole and one of files that are refused, and each
 * row runs under its own trace. encodeTapeFile is checked through the reader, since what it writes
 * has to read back equal. The last test takes real files from the source tree, so it needs
 * FAREUNIT_SOURCE_DIR to be defined as a string literal.
 */
#include "sound/tape_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>

#include "platform/cp932.h"

namespace {

inline void PrintTo(const TapeEntry& e, std::ostream* os) {
    *os << '{' << e.Text.toStdString() << ", " << e.StepFlag << ", " << e.SoundFlag << '}';
}

// Lets a case be written as readable text while the reader still gets code page 932 bytes. The
// text ends at its first null character, because fromUtf16 is given no length.
QByteArray sjis(const char16_t* text) { return cp932::encode(QString::fromUtf16(text)); }

struct ReadCase {
    const char* name;
    QByteArray bytes;
    std::vector<TapeEntry> entries;
};

TEST(TapeFile, ReadsOneEntryPerLine) {
    const QString ekimae = QStringLiteral("次は、駅前です。");
    // Blanks and tabs go from around an unquoted field, and a blank between a closing quote and
    // the comma is accepted. Inside quotes blanks stay and "" stands for one quote. CRLF, LF and
    // CR alone each end a line, and a last line without an end still counts.
    const ReadCase cases[] = {
        {"three lines",
         sjis(u"次は、駅前です。,0,1\r\n市役所前,1,2\r\n終点,1,3\r\n"),
         {{ekimae, 0, 1}, {QStringLiteral("市役所前"), 1, 2}, {QStringLiteral("終点"), 1, 3}}},
        {"quoted text with commas",
         sjis(u"\"次は、駅前です。お降りの方は, ボタンで\",1,0\r\n"),
         {{QStringLiteral("次は、駅前です。お降りの方は, ボタンで"), 1, 0}}},
        {"unquoted fields trimmed, quoted text kept whole",
         sjis(u"  駅前  ,  1 ,\t2\t\r\n\"  駅前  \" , 0,0\r\n"),
         {{QStringLiteral("駅前"), 1, 2}, {QStringLiteral("  駅前  "), 0, 0}}},
        {"doubled quote inside quotes",
         sjis(u"\"「\"\"」\",0,0"),
         {{QStringLiteral("「\"」"), 0, 0}}},
        {"the limits of 16 bits, signs and leading zeros",
         QByteArray("a,-32768,+32767\r\nb,007,-0\r\n"),
         {{QStringLiteral("a"), -32768, 32767}, {QStringLiteral("b"), 7, 0}}},
        {"LF and CR line ends, no end after the last line",
         QByteArray("a,1,0\nb,0,1\rc,0,0"),
         {{QStringLiteral("a"), 1, 0}, {QStringLiteral("b"), 0, 1}, {QStringLiteral("c"), 0, 0}}},
        {"empty text", QByteArray(",1,1\r\n"), {{QString(), 1, 1}}},
        // Shift_JIS second bytes 0x5C and 0x7C are ordinary characters, not separators.
        {"kanji whose second byte is ASCII",
         sjis(u"表示,0,0\r\n"),
         {{QStringLiteral("表示"), 0, 0}}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TapeFileContents read = readTapeFile(c.bytes);
        EXPECT_EQ(read.error, TapeFileError::None);
        EXPECT_EQ(read.entries, c.entries);
    }
}

struct ErrorCase {
    const char* name;
    QByteArray bytes;
    TapeFileError error;
    // Counted from 1; 0 when the file has no line at all.
    int line;
};

TEST(TapeFile, RefusesTheWholeFileAtTheFirstBadLine) {
    const ErrorCase cases[] = {
        {"empty file", QByteArray(), TapeFileError::NoLines, 0},
        {"six fields", QByteArray("a,0,1\r\nb,0,1,c,1,2\r\n"), TapeFileError::FieldCount, 2},
        {"two fields", QByteArray("a,0\r\n"), TapeFileError::FieldCount, 1},
        {"blank line", QByteArray("a,0,0\r\n\r\nb,0,0\r\n"), TapeFileError::FieldCount, 2},
        {"only a line end", QByteArray("\r\n"), TapeFileError::FieldCount, 1},
        {"32768", QByteArray("a,32768,0\r\n"), TapeFileError::NumberTooLarge, 1},
        {"-32769", QByteArray("a,0,-32769\r\n"), TapeFileError::NumberTooLarge, 1},
        {"many digits", QByteArray("a,0,123456789012345678901\r\n"), TapeFileError::NumberTooLarge,
         1},
        {"letters", QByteArray("a,x,0\r\n"), TapeFileError::NotANumber, 1},
        {"empty number", QByteArray("a,,0\r\n"), TapeFileError::NotANumber, 1},
        {"a sign alone", QByteArray("a,-,0\r\n"), TapeFileError::NotANumber, 1},
        {"decimal", QByteArray("a,1.0,0\r\n"), TapeFileError::NotANumber, 1},
        {"full-width digit", sjis(u"a,１,0\r\n"), TapeFileError::NotANumber, 1},
        {"unclosed quote", QByteArray("\"a,0,0\r\n"), TapeFileError::BadQuotes, 1},
        {"text after the closing quote", QByteArray("\"a\"b,0,0\r\n"), TapeFileError::BadQuotes, 1},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TapeFileContents read = readTapeFile(c.bytes);
        EXPECT_EQ(read.error, c.error);
        EXPECT_EQ(read.line, c.line);
        EXPECT_TRUE(read.entries.empty());
    }
}

TEST(TapeFile, WrittenEntriesReadBackTheSame) {
    // These texts need quoting to survive: written bare, " spaced " would come back trimmed and
    // "a,b" would split into four fields.
    const std::vector<TapeEntry> entries = {
        {QStringLiteral("次は、駅前です。"), 1, 3},
        {QStringLiteral("a,b"), 0, -1},
        {QStringLiteral(" spaced "), 32767, -32768},
        {QStringLiteral("\"quoted\""), 0, 0},
        {QString(), 2, 2},
    };
    const QByteArray bytes = encodeTapeFile(entries);
    // A text with no ASCII comma, quote or outer blank is written without quotes, and the line
    // ends in CRLF. The full-width comma in it does not separate fields.
    EXPECT_TRUE(bytes.startsWith(sjis(u"次は、駅前です。,1,3\r\n")));
    const TapeFileContents read = readTapeFile(bytes);
    EXPECT_EQ(read.error, TapeFileError::None);
    EXPECT_EQ(read.entries, entries);
}

}  // namespace

namespace {

// The sample routes' announcements: a greeting, one entry for every stop after the first, each
// stepping the fares, and for routes 12 and 35 a farewell; the sound flags pick 1 to 3.
TEST(TapeFile, TheBundledSamplesRead) {
    struct Sample {
        const char* file;
        std::size_t entries;
        int steps;  // the stops less one
        int loudestFlag;
    };
    // Route 12 has 21 entries: a greeting, 19 stops and a farewell. Route 50 has no farewell, so
    // its 10 entries are a greeting and 9 stops.
    for (const Sample& sample : {Sample{"12tp.csv", 21, 19, 2}, Sample{"35tp.csv", 10, 8, 2},
                                 Sample{"50tp.csv", 10, 9, 3}}) {
        SCOPED_TRACE(sample.file);
        QFile file(QStringLiteral(FAREUNIT_SOURCE_DIR "/examples/routes/") +
                   QLatin1String(sample.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const TapeFileContents read = readTapeFile(file.readAll());
        ASSERT_EQ(read.error, TapeFileError::None);
        ASSERT_EQ(read.entries.size(), sample.entries);
        int steps = 0;
        int loudest = 0;
        for (const TapeEntry& e : read.entries) {
            // Adds one only when the flag is exactly 1; other values are not counted as steps.
            steps += e.StepFlag == 1;
            // std::max needs both arguments of one type, hence the cast to int.
            loudest = std::max(loudest, static_cast<int>(e.SoundFlag));
        }
        EXPECT_EQ(steps, sample.steps);
        EXPECT_EQ(loudest, sample.loudestFlag);
    }
    QFile file(QStringLiteral(FAREUNIT_SOURCE_DIR "/examples/routes/12tp.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Entry 0 is the greeting, so entry 1 announces the first stop after the start. It is there to
    // index because the loop has already asserted 21 entries for this file, and a failed assertion
    // would have ended the test.
    EXPECT_EQ(readTapeFile(file.readAll()).entries[1].Text,
              QStringLiteral("次は、市役所前です。お降りの方はボタンでお知らせください。"));
}

}  // namespace
