/*
 * Turns the bytes of a stop timetable into one time in seconds per stop. readStopTimes decodes and
 * splits the bytes, then checks the header, each row's index and time, and last the number of
 * rows; clockSeconds converts the single times. The first fault ends the reading, and the result
 * then carries its text and line but no times, so a caller has to look at problem before it uses
 * seconds.
 */
#include "tools/fareunit_tool/stop_times.h"

#include <QStringList>

#include "tools/fareunit_tool/csv_reader.h"

namespace {

const QStringList kHeader = {QStringLiteral("index"), QStringLiteral("stop_id"),
                             QStringLiteral("stop_name"), QStringLiteral("arrival_time"),
                             QStringLiteral("departure_time")};

StopTimes problem(int line, const QString& text) { return {{}, text, line}; }

}  // namespace

// 07:05:30 gives 7 * 3600 + 5 * 60 + 30 = 25530.
std::optional<int> clockSeconds(const QString& text) {
    const QStringList parts = text.split(u':');
    if (parts.size() != 3) return std::nullopt;
    int value[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        value[i] = parts[i].toInt(&ok, 10);
        // The size test is what caps the hours at 99. One digit is enough, so 7:5:30 reads like
        // 07:05:30.
        if (!ok || parts[i].size() > 2 || parts[i].isEmpty() || value[i] < 0 ||
            (i > 0 && value[i] > 59))
            return std::nullopt;
    }
    return value[0] * 3600 + value[1] * 60 + value[2];
}

StopTimes readStopTimes(QByteArrayView bytes, int stopCount) {
    int badLine = 0;
    const std::optional<QString> text = decodeUtf8Text(bytes, badLine);
    if (!text) return problem(badLine, QStringLiteral("UTF-8 として読めません。"));
    const CsvTable table = readCsv(*text);
    if (table.error) return problem(table.error->line, table.error->message);
    if (table.rows.empty()) return problem(0, QStringLiteral("空のファイルです。"));
    QStringList header;
    for (const CsvField& f : table.rows.front().fields) header << f.text;
    if (header != kHeader)
        return problem(table.rows.front().line,
                       QStringLiteral("見出しの行は %1 です。").arg(kHeader.join(u',')));
    StopTimes times;
    // Row 0 is the header, so r is also the index that the row must carry.
    for (std::size_t r = 1; r < table.rows.size(); ++r) {
        const CsvRow& row = table.rows[r];
        const int index = static_cast<int>(r);
        if (row.fields.size() != 5)
            return problem(
                row.line,
                QStringLiteral("列が %1 つあります（5 つのはずです）。").arg(row.fields.size()));
        // Compared as text, so 01 is refused where 1 is due.
        if (row.fields[0].text != QString::number(index))
            return problem(row.line, QStringLiteral("index は %1 のはずです（「%2」）。")
                                         .arg(index)
                                         .arg(row.fields[0].text));
        const QString& arrival = row.fields[3].text;
        // The departure steps in only for an empty arrival; an arrival that cannot be read is an
        // error.
        const QString& shown = arrival.isEmpty() ? row.fields[4].text : arrival;
        const std::optional<int> seconds = clockSeconds(shown);
        if (!seconds)
            return problem(
                row.line,
                QStringLiteral("時刻を HH:MM:SS として読めません（「%1」）。").arg(shown));
        // Equal times pass. After 23:58:00 (86280) a stop three minutes past midnight must be
        // 00:01:00 written as 24:01:00 (86460); 00:01:00 (60) would go back.
        if (!times.seconds.empty() && *seconds < times.seconds.back())
            return problem(row.line, QStringLiteral("時刻 %1 が前の停留所より前です。").arg(shown));
        times.seconds.push_back(*seconds);
    }
    // stop_id and stop_name are not compared with anything, so the index and this count are what
    // tie the file to the route.
    if (static_cast<int>(times.seconds.size()) != stopCount)
        return problem(0, QStringLiteral("停留所が %1 行あります。路線は %2 停留所です。")
                              .arg(times.seconds.size())
                              .arg(stopCount));
    return times;
}
