#pragma once

#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "route/stop_table.h"
#include "tools/fareunit_tool/csv_encoding.h"
#include "tools/fareunit_tool/csv_reader.h"

// A route as comma-separated text (UTF-8, or code page 932 as Japanese Excel saves it), one stop
// a line in running order:
//   name, ticket number, data columns 1 to 150
// Missing or empty numbers are 0, so a line may end after its last value that is not 0. The
// first line is a header, and skipped, when its second field is there and is not a number.
// Empty lines are skipped.

struct RouteCsvProblem {
    int line = 0;
    int column = 0;  // the field, from 1: 1 the name, 2 the ticket number, 3 to 152 the data
    QString message;
    int character = 0;  // instead of the field, for text that is not CSV: the character on the line
};

// The problem as the tool says it: "3 行 2 列目: ...", the character for a CSV that is not one.
QString csvProblemText(const RouteCsvProblem& problem);

// Walks the data rows of a spreadsheet's CSV (the route's or the announcements'), decoded as
// asked and the header line passed over, handing each to visit until it gives a problem. The
// decoding is kept in decoded, its text left out. The first problem met, of the bytes, of the
// CSV text or of a row, or nothing.
std::optional<RouteCsvProblem> forEachCsvDataRow(
    QByteArrayView bytes, CsvEncoding encoding, DecodedCsv& decoded,
    const std::function<std::optional<RouteCsvProblem>(const CsvRow&)>& visit);

// The 16-bit number in the row's field (column from 1, named as the messages name it), or the
// problem with it. An empty field is 0.
std::variant<std::int16_t, RouteCsvProblem> int16Field(const CsvRow& row, int column,
                                                       const QString& name);

struct RouteCsv {
    std::vector<StopRecord> stops;
    std::optional<RouteCsvProblem> problem;  // stops is empty when there is one
    DecodedCsv decoded;                      // the encoding read (its text is not kept)
};

// The stops of the file's bytes, or the first line and field that a route fare file cannot hold.
// Rows are turned into stops as they are read, so that memory stays near the file's text.
RouteCsv routeFromCsv(QByteArrayView bytes, CsvEncoding encoding = CsvEncoding::Auto);

// Why the text cannot be written in code page 932: its first character the code page lacks, with
// its code point, the text called `what` ("停留所名"); or nothing.
std::optional<QString> cp932Problem(const QString& text, const QString& what);

// Why the name cannot stand in a route fare file (a character code page 932 cannot hold, or more
// bytes than its 16-bit length field counts), or nothing.
std::optional<QString> stopNameProblem(const QString& name);

// How route dump writes the text.
struct RouteCsvLayout {
    bool allColumns = false;  // every data column, also the last ones that are 0 at every stop
    bool excel = false;       // a UTF-8 byte order mark first and CR LF line ends, as Excel wants
};

// The stops as that text, with the header line: UTF-8 and LF line ends, the data columns up to
// the last one that is not 0 at some stop (every one with allColumns).
QByteArray routeToCsv(std::span<const StopRecord> stops, RouteCsvLayout layout = {});
