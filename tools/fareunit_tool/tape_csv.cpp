/*
 * Converts announcement entries from and to CSV text, and puts the errors of announcement files
 * into words. On the way in, tapeFromCsv has each data row checked and turned into a TapeEntry by
 * readEntry, and a problem empties the whole result. On the way out, tapeToCsv writes the same
 * three columns under a header built from fieldName, which also supplies the column names for
 * reading the flags.
 */
#include "tools/fareunit_tool/tape_csv.h"

#include <QStringList>
#include <limits>
#include <utility>

#include "tools/fareunit_tool/csv_number.h"
#include "tools/fareunit_tool/csv_reader.h"

namespace {

constexpr int kFieldCount = 3;

QString fieldName(int column) {
    if (column == 1) return QStringLiteral("放送文");
    if (column == 2) return QStringLiteral("データ送り");
    return QStringLiteral("サウンド");
}

// A quoted CSV field can hold a line break, and code page 932 can encode CR and LF, so line breaks
// need a test of their own.
std::optional<RouteCsvProblem> textProblem(int line, const QString& text) {
    if (text.contains(u'\n') || text.contains(u'\r'))
        return RouteCsvProblem{line, 1,
                               QStringLiteral("放送文に改行があります。放送用データは 1 行が 1 件"
                                              "なので、改行は入れられません。")};
    if (std::optional<QString> why = cp932Problem(text, QStringLiteral("放送文")))
        return RouteCsvProblem{line, 1, *why};
    return std::nullopt;
}

// Checks from left to right and gives the first problem found. The entry may be half filled by
// then, so the caller must drop it.
std::optional<RouteCsvProblem> readEntry(const CsvRow& row, TapeEntry& entry) {
    const int fields = filledFieldCount(row);
    if (fields > kFieldCount)
        return RouteCsvProblem{
            // Points at the first value too many: column 4, even when the row has six.
            row.line, kFieldCount + 1,
            QStringLiteral("値が多すぎます。1 行は放送文、データ送り、サウンドの 3 個までです"
                           "（この行は %1 個）。")
                .arg(fields)};
    entry.Text = row.fields[0].text;
    if (std::optional<RouteCsvProblem> p = textProblem(row.line, entry.Text)) return p;
    // Columns count from 1, and column 1 is the text. A row with the text alone skips the loop,
    // and one with two values sets only StepFlag; a flag not reached keeps the value a new
    // TapeEntry has.
    for (int column = 2; column <= fields; ++column) {
        const auto field = int16Field(row, column, fieldName(column));
        if (const auto* p = std::get_if<RouteCsvProblem>(&field)) return *p;
        (column == 2 ? entry.StepFlag : entry.SoundFlag) = std::get<std::int16_t>(field);
    }
    return std::nullopt;
}

}  // namespace

TapeCsv tapeFromCsv(QByteArrayView bytes, CsvEncoding encoding) {
    TapeCsv result;
    result.problem =
        forEachCsvDataRow(bytes, encoding, result.decoded,
                          [&result](const CsvRow& row) -> std::optional<RouteCsvProblem> {
                              TapeEntry entry;
                              if (std::optional<RouteCsvProblem> p = readEntry(row, entry))
                                  return p;
                              result.entries.push_back(std::move(entry));
                              return std::nullopt;
                          });
    // Rows before the faulty one are already in the list; clearing it means a caller can't take
    // part of a tape for the whole.
    if (result.problem) result.entries.clear();
    return result;
}

QByteArray tapeToCsv(std::span<const TapeEntry> entries, bool excel) {
    const QString lineEnd = excel ? QStringLiteral("\r\n") : QStringLiteral("\n");
    // The second name is not a number, which is what lets the line be recognised as a header when
    // the text is read back. toUtf8 turns the leading U+FEFF into the three bytes of the byte
    // order mark.
    QString out = (excel ? QStringLiteral("\uFEFF") : QString()) + fieldName(1) + u',' +
                  fieldName(2) + u',' + fieldName(3) + lineEnd;
    // Both flags are written even when they are 0, so each row has three fields.
    for (const TapeEntry& e : entries)
        out += csvField(e.Text) + u',' + QString::number(e.StepFlag) + u',' +
               QString::number(e.SoundFlag) + lineEnd;
    return out.toUtf8();
}

// There is no default case, so a compiler can warn when an enumerator is added without a text.
// None gives an empty text.
QString tapeFileErrorText(TapeFileError error) {
    switch (error) {
        case TapeFileError::NoLines:
            return QStringLiteral("ファイルが空です。");
        case TapeFileError::FieldCount:
            return QStringLiteral("値が 3 個ではありません（空の行も 1 個と数えます）。");
        case TapeFileError::BadQuotes:
            return QStringLiteral("引用符が閉じていないか、閉じた引用符の後に空白以外があります。");
        case TapeFileError::NotANumber:
            return QStringLiteral("フラグが空か、整数ではありません。");
        case TapeFileError::NumberTooLarge:
            return QStringLiteral("フラグが16ビットの範囲（-32768〜32767）を超えています。");
        case TapeFileError::None:
            break;
    }
    return {};
}
