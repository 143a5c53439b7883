/*
 * Checks the CSV reader on text held in memory: how it splits rows and fields, which positions it
 * gives them, and how it reports malformed quoting. The tables of cases go through readCsv one by
 * one, with the input text printed on failure. The last test joins csvField to readCsv, so writer
 * and reader must agree on quoting.
 */
#include "tools/fareunit_tool/csv_reader.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

std::vector<QStringList> fieldsOf(const CsvTable& table) {
    std::vector<QStringList> rows;
    for (const CsvRow& row : table.rows) {
        QStringList fields;
        for (const CsvField& f : row.fields) fields << f.text;
        rows.push_back(fields);
    }
    return rows;
}

struct ReadCase {
    const char* text;
    std::vector<QStringList> rows;
};

TEST(CsvReader, ReadsQuotedAndPlainFields) {
    // Empty lines give no row, but a line holding only "" gives a row with one empty field. A
    // comma at the end adds an empty field, and spaces around a field are kept.
    const std::vector<ReadCase> cases = {
        {"a,1,2\nb,3", {{"a", "1", "2"}, {"b", "3"}}},
        {"a,1\r\nb,2\r\n", {{"a", "1"}, {"b", "2"}}},
        {"\"駅,前\",1", {{"駅,前", "1"}}},
        {"\"say \"\"hi\"\"\",2", {{"say \"hi\"", "2"}}},
        {"\"two\nlines\",3", {{"two\nlines", "3"}}},
        {"a,,\n", {{"a", "", ""}}},
        {"\n\na,1\n\n", {{"a", "1"}}},
        {"\"\"\n", {{""}}},
        {",\n", {{"", ""}}},
        {" a , 1", {{" a ", " 1"}}},
    };
    for (const ReadCase& c : cases) {
        const CsvTable table = readCsv(QString::fromUtf8(c.text));
        EXPECT_FALSE(table.error) << c.text;
        EXPECT_EQ(fieldsOf(table), c.rows) << c.text;
    }
}

TEST(CsvReader, RowsKnowTheLineTheyStartOnAndFieldsTheirColumn) {
    // The quoted line break moves the second row to line 3; a blank line still counts.
    const CsvTable table = readCsv(QStringLiteral("\"a\nb\",1\n\n停留所,22"));
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].line, 1);
    EXPECT_EQ(table.rows[1].line, 4);
    // Columns count characters from 1: three for the name and one for the comma put 22 at column
    // 5.
    EXPECT_EQ(table.rows[1].fields[1].column, 5);
}

struct ErrorCase {
    const char* text;
    int line, column;
    const char* says;
};

TEST(CsvReader, MalformedTextNamesLineAndCharacter) {
    // An unclosed quote is reported where it opens, not where the text ends. In the second case
    // 駅前, takes columns 1 to 3 and "x" 4 to 6, so the stray y is at 7.
    const std::vector<ErrorCase> cases = {
        {"a,1\n\"open,2\n", 2, 1, "引用符が閉じられない"},
        {"a,1\n駅前,\"x\"y,3", 2, 7, "閉じた引用符の後"},
        {"駅前5\",1", 1, 4, "引用符で囲まれていない"},
        // A character outside the basic plane counts once.
        {"𠀋\"", 1, 2, "引用符で囲まれていない"},
    };
    for (const ErrorCase& c : cases) {
        const CsvTable table = readCsv(QString::fromUtf8(c.text));
        // The lines below dereference the error, so the test must stop here without one.
        ASSERT_TRUE(table.error) << c.text;
        EXPECT_EQ(table.error->line, c.line) << c.text;
        EXPECT_EQ(table.error->column, c.column) << c.text;
        EXPECT_TRUE(table.error->message.contains(QString::fromUtf8(c.says))) << c.text;
    }
}

TEST(CsvReader, AWrittenFieldReadsBackAsItWas) {
    const QStringList texts = {"駅前",   "中央,通り", "\"引用\"", "a\"b", " 前後の空白 ",
                               "改\n行", "",          "CR\rLF",   ",",    "\"\""};
    for (const QString& t : texts) {
        // The second field keeps the line from being blank when the text is empty, since a blank
        // line would give no row.
        const CsvTable table = readCsv(csvField(t) + QStringLiteral(",1\n"));
        ASSERT_FALSE(table.error) << t.toStdString();
        ASSERT_EQ(table.rows.size(), 1u) << t.toStdString();
        EXPECT_EQ(table.rows[0].fields[0].text, t);
    }
    EXPECT_EQ(csvField(QStringLiteral("駅前")), QStringLiteral("駅前"));
}

}  // namespace
