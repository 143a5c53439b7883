/*
 * Turns a route's CSV text into stop records and back, and words what is wrong with a line.
 * Reading runs from routeFromCsv through forEachCsvDataRow, which decodes the bytes, passes over a
 * header and hands each row to a callback; there readStop fills one StopRecord, with int16Field
 * parsing the numbers. The first problem ends the walk and travels back as a RouteCsvProblem.
 * Writing is done by routeToCsv, which settles the number of data columns before it writes a line.
 */
#include "tools/fareunit_tool/route_csv.h"

#include <QStringList>
#include <limits>
#include <utility>

#include "platform/cp932.h"
#include "platform/le_codec.h"
#include "tools/fareunit_tool/csv_number.h"
#include "tools/fareunit_tool/csv_reader.h"

namespace {

constexpr int kFieldCount = 2 + StopRecord::kValueCount;

// Counts columns from 1, so field 3 is データ列1. The written header and the messages about a field
// both take their names here and so agree.
QString fieldName(int column) {
    if (column == 1) return QStringLiteral("停留所名");
    if (column == 2) return QStringLiteral("整理券番号");
    return QStringLiteral("データ列%1").arg(column - 2);
}

}  // namespace

QString csvProblemText(const RouteCsvProblem& p) {
    // A column or character of 0 stands for none and is left out: a decoding problem shows its
    // line alone.
    QString where = QStringLiteral("%1 行").arg(p.line);
    if (p.column > 0) where += QStringLiteral(" %1 列目").arg(p.column);
    if (p.character > 0) where += QStringLiteral(" %1 文字目").arg(p.character);
    return where + QStringLiteral(": ") + p.message;
}

std::optional<QString> cp932Problem(const QString& text, const QString& what) {
    // The round trip is the test: a text that comes back changed cannot be held. The loop below
    // runs just for a text that failed, to find the place.
    if (cp932::decode(cp932::encode(text)) == text) return std::nullopt;
    int character = 1;
    for (qsizetype i = 0; i < text.size(); ++character) {
        // A surrogate pair is two UTF-16 units but one character, so it is tested whole and
        // counted once: after two pairs i is 4 while character is 3.
        const qsizetype width = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString one = text.mid(i, width);
        if (cp932::decode(cp932::encode(one)) != one)
            return QStringLiteral("%1の %2 文字目「%3」(U+%4) はコードページ932で表せません。")
                .arg(what)
                .arg(character)
                .arg(one)
                .arg(one.toUcs4().value(0), 4, 16, QChar(u'0'));
        i += width;
    }
    // Reached when each character survives alone but the whole text does not, so there is no place
    // to name.
    return QStringLiteral("%1をコードページ932で表せません。").arg(what);
}

std::optional<QString> stopNameProblem(const QString& name) {
    if (std::optional<QString> why = cp932Problem(name, QStringLiteral("停留所名"))) return why;
    const QByteArray bytes = cp932::encode(name);
    // The limit applies to the encoded bytes, not to the characters.
    if (bytes.size() > LeWriter::kMaxText16Bytes)
        return QStringLiteral(
                   "停留所名が %1 バイトあります。長さの欄（16ビット）に入るのは %2 "
                   "バイトまでです。")
            .arg(bytes.size())
            .arg(LeWriter::kMaxText16Bytes);
    return std::nullopt;
}

namespace {

std::optional<RouteCsvProblem> readStop(const CsvRow& row, StopRecord& stop) {
    const int fields = filledFieldCount(row);
    if (fields > kFieldCount)
        return RouteCsvProblem{
            row.line, kFieldCount + 1,
            QStringLiteral("値が多すぎます。1行は停留所名、整理券番号、データ列1〜150の"
                           "%1 個までです（この行は %2 個）。")
                .arg(kFieldCount)
                .arg(fields)};
    stop.StopName = row.fields[0].text;
    if (std::optional<QString> why = stopNameProblem(stop.StopName))
        return RouteCsvProblem{row.line, 1, *why};
    // Fields past the last filled one are not visited and keep the value a new StopRecord has.
    for (int column = 2; column <= fields; ++column) {
        const auto field = int16Field(row, column, fieldName(column));
        if (const auto* p = std::get_if<RouteCsvProblem>(&field)) return *p;
        const std::int16_t v = std::get<std::int16_t>(field);
        // Field 3 goes to values[0] and field 152 to values[149].
        if (column == 2)
            stop.TicketNumber = v;
        else
            stop.values[static_cast<std::size_t>(column - 3)] = v;
    }
    return std::nullopt;
}

}  // namespace

RouteCsv routeFromCsv(QByteArrayView bytes, CsvEncoding encoding) {
    RouteCsv result;
    result.problem = forEachCsvDataRow(
        bytes, encoding, result.decoded,
        [&result](const CsvRow& row) -> std::optional<RouteCsvProblem> {
            // Tested before the row is read: exactly kCapacity stops pass, and the next data row
            // is refused whatever it holds.
            if (static_cast<int>(result.stops.size()) == StopTable::kCapacity) {
                return RouteCsvProblem{
                    row.line, 1,
                    QStringLiteral("停留所が %1 件を超えています。シミュレーターが読み込めるのは "
                                   "%1 件までです。")
                        .arg(StopTable::kCapacity)};
            }
            StopRecord stop;
            if (std::optional<RouteCsvProblem> p = readStop(row, stop)) return p;
            result.stops.push_back(std::move(stop));
            return std::nullopt;
        });
    // Rows before the bad one are already stored; dropping them keeps a caller from taking part of
    // a route for the whole.
    if (result.problem) result.stops.clear();
    return result;
}

std::optional<RouteCsvProblem> forEachCsvDataRow(
    QByteArrayView bytes, CsvEncoding encoding, DecodedCsv& decoded,
    const std::function<std::optional<RouteCsvProblem>(const CsvRow&)>& visit) {
    decoded = decodeCsv(bytes, encoding);
    const std::optional<QString> text = std::move(decoded.text);
    // A moved-from optional still counts as holding a value, so it is emptied explicitly.
    decoded.text.reset();
    if (!text) return RouteCsvProblem{decoded.badLine, 0, decoded.problem};
    bool first = true;
    std::optional<RouteCsvProblem> problem;
    const std::optional<CsvError> error = forEachCsvRow(*text, [&](CsvRow&& row) {
        // The exchange clears first at the first row, header or not, so a later row that looks
        // like a header is data.
        if (std::exchange(first, false) && isHeaderRow(row)) return true;
        problem = visit(row);
        return !problem;
    });
    // The error's column counts characters, not fields, so it goes into character and the field
    // stays 0.
    if (error) return RouteCsvProblem{error->line, 0, error->message, error->column};
    return problem;
}

std::variant<std::int16_t, RouteCsvProblem> int16Field(const CsvRow& row, int column,
                                                       const QString& name) {
    // The index is not checked: column must be from 1 to the number of fields in the row.
    const QString& text = row.fields[static_cast<std::size_t>(column - 1)].text;
    if (text.trimmed().isEmpty()) return std::int16_t{0};
    const std::optional<std::int64_t> value = csvWholeNumber(text);
    if (!value)
        return RouteCsvProblem{
            row.line, column,
            QStringLiteral("%1「%2」は整数ではありません。").arg(name, visibleText(text))};
    // Compared in 64 bits before the cast, which would turn 40000 into -25536.
    if (*value < std::numeric_limits<std::int16_t>::min() ||
        *value > std::numeric_limits<std::int16_t>::max())
        return RouteCsvProblem{
            row.line, column,
            QStringLiteral("%1 %2 は16ビットの範囲（-32768〜32767）を超えています。")
                .arg(name, text.trimmed())};
    return static_cast<std::int16_t>(*value);
}

QByteArray routeToCsv(std::span<const StopRecord> stops, RouteCsvLayout layout) {
    int columns = StopRecord::kValueCount;
    if (!layout.allColumns) {
        columns = 0;
        for (const StopRecord& stop : stops)
            for (int c = columns; c < StopRecord::kValueCount; ++c)
                if (stop.values[static_cast<std::size_t>(c)] != 0) columns = c + 1;
    }
    const QString lineEnd = layout.excel ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QStringList header;
    for (int field = 1; field <= 2 + columns; ++field) header << fieldName(field);
    QString out =
        (layout.excel ? QStringLiteral("\uFEFF") : QString()) + header.join(u',') + lineEnd;
    for (const StopRecord& stop : stops) {
        // Only the name needs csvField: a number is digits and perhaps a minus sign, with nothing
        // to quote.
        QStringList fields{csvField(stop.StopName), QString::number(stop.TicketNumber)};
        for (int c = 0; c < columns; ++c)
            fields << QString::number(stop.values[static_cast<std::size_t>(c)]);
        out += fields.join(u',') + lineEnd;
    }
    return out.toUtf8();
}
