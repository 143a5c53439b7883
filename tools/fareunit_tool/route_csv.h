#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>
#include <span>
#include <vector>

#include "route/stop_table.h"

// A route as UTF-8 comma-separated text, one stop a line in running order:
//   name, ticket number, data columns 1 to 150
// Missing or empty numbers are 0. The first line is a header, and skipped, when its second field
// is there and is not a number. Empty lines are skipped.

struct RouteCsvProblem {
    int line = 0;
    int column = 0;  // the field, from 1: 1 the name, 2 the ticket number, 3 to 152 the data
    QString message;
    int character = 0;  // instead of the field, for text that is not CSV: the character on the line
};

struct RouteCsv {
    std::vector<StopRecord> stops;
    std::optional<RouteCsvProblem> problem;  // stops is empty when there is one
};

// The stops of the text, or the first line and field that a route fare file cannot hold.
RouteCsv routeFromCsv(QByteArrayView utf8);

// Why the name cannot stand in a route fare file (a character code page 932 cannot hold, or more
// bytes than its 16-bit length field counts), or nothing.
std::optional<QString> stopNameProblem(const QString& name);

// The stops as that text, with the header line, every field written, LF line ends.
QByteArray routeToCsv(std::span<const StopRecord> stops);
