#include "tools/fareunit_tool/route_csv.h"

#include <QStringList>
#include <limits>

#include "platform/cp932.h"
#include "platform/le_codec.h"
#include "tools/fareunit_tool/csv_reader.h"

namespace {

constexpr int kFieldCount = 2 + StopRecord::kValueCount;

std::optional<int> number(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return value;
}

QString fieldName(int column) {
    if (column == 1) return QStringLiteral("停留所名");
    if (column == 2) return QStringLiteral("整理券番号");
    return QStringLiteral("データ列%1").arg(column - 2);
}

}  // namespace

std::optional<QString> stopNameProblem(const QString& name) {
    const QByteArray bytes = cp932::encode(name);
    if (cp932::decode(bytes) != name) {
        int character = 1;
        for (qsizetype i = 0; i < name.size(); ++character) {
            const qsizetype width = name[i].isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
            const QString one = name.mid(i, width);
            if (cp932::decode(cp932::encode(one)) != one)
                return QStringLiteral(
                           "停留所名の %1 文字目「%2」(U+%3) はコードページ932で表せません。")
                    .arg(character)
                    .arg(one)
                    .arg(one.toUcs4().value(0), 4, 16, QChar(u'0'));
            i += width;
        }
        return QStringLiteral("停留所名をコードページ932で表せません。");
    }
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
    if (row.fields.size() > kFieldCount)
        return RouteCsvProblem{
            row.line, kFieldCount + 1,
            QStringLiteral("値が多すぎます。1行は停留所名、整理券番号、データ列1〜150の"
                           "%1 個までです（この行は %2 個）。")
                .arg(kFieldCount)
                .arg(row.fields.size())};
    stop.StopName = row.fields[0].text;
    if (std::optional<QString> why = stopNameProblem(stop.StopName))
        return RouteCsvProblem{row.line, 1, *why};
    for (int column = 2; column <= static_cast<int>(row.fields.size()); ++column) {
        const QString& text = row.fields[static_cast<std::size_t>(column - 1)].text;
        if (text.trimmed().isEmpty()) continue;
        const std::optional<int> value = number(text);
        if (!value)
            return RouteCsvProblem{
                row.line, column,
                QStringLiteral("%1「%2」は整数ではありません。").arg(fieldName(column), text)};
        if (*value < std::numeric_limits<std::int16_t>::min() ||
            *value > std::numeric_limits<std::int16_t>::max())
            return RouteCsvProblem{
                row.line, column,
                QStringLiteral("%1 %2 は16ビットの範囲（-32768〜32767）を超えています。")
                    .arg(fieldName(column))
                    .arg(*value)};
        const auto v = static_cast<std::int16_t>(*value);
        if (column == 2)
            stop.TicketNumber = v;
        else
            stop.values[static_cast<std::size_t>(column - 3)] = v;
    }
    return std::nullopt;
}

bool isHeader(const CsvRow& row) {
    return row.fields.size() >= 2 && !row.fields[1].text.trimmed().isEmpty() &&
           !number(row.fields[1].text);
}

}  // namespace

RouteCsv routeFromCsv(QByteArrayView utf8) {
    RouteCsv result;
    int badLine = 0;
    const std::optional<QString> text = decodeUtf8Text(utf8, badLine);
    if (!text) {
        result.problem =
            RouteCsvProblem{badLine, 0, QStringLiteral("UTF-8 として読めないバイトがあります。")};
        return result;
    }
    const CsvTable table = readCsv(*text);
    if (table.error) {
        result.problem =
            RouteCsvProblem{table.error->line, 0, table.error->message, table.error->column};
        return result;
    }
    std::span<const CsvRow> rows = table.rows;
    if (!rows.empty() && isHeader(rows.front())) rows = rows.subspan(1);
    for (const CsvRow& row : rows) {
        if (static_cast<int>(result.stops.size()) == StopTable::kCapacity) {
            result.problem = RouteCsvProblem{
                row.line, 1,
                QStringLiteral(
                    "停留所が %1 件を超えています。シミュレーターが読み込めるのは %1 件までです。")
                    .arg(StopTable::kCapacity)};
            break;
        }
        StopRecord stop;
        if (std::optional<RouteCsvProblem> p = readStop(row, stop)) {
            result.problem = p;
            break;
        }
        result.stops.push_back(std::move(stop));
    }
    if (result.problem) result.stops.clear();
    return result;
}

QByteArray routeToCsv(std::span<const StopRecord> stops) {
    QStringList header;
    for (int column = 1; column <= kFieldCount; ++column) header << fieldName(column);
    QString out = header.join(u',') + u'\n';
    for (const StopRecord& stop : stops) {
        QStringList fields{csvField(stop.StopName), QString::number(stop.TicketNumber)};
        for (std::int16_t v : stop.values) fields << QString::number(v);
        out += fields.join(u',') + u'\n';
    }
    return out.toUtf8();
}
