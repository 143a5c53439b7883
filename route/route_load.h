#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "route/route_error.h"
#include "route/stop_table.h"

// Everything a route load leaves behind: the table, the position and the numbers entered.
struct RouteState {
    StopTable table;
    RoutePosition position;
    // Records really held in the table: N of the last load that succeeded, 0 before any.
    int heldCount = 0;
    // First fare cell the refresh writes, 1 to 300.
    std::int16_t StartSection = 1;
    // The route number as typed, leading zeros kept.
    QString RouteText;
};

// A data folder with its separator: "/" is appended unless the text is empty or already ends in
// "/" or "\".
QString withFolderSeparator(const QString& folder);

// The numeric value of a typed number: leading blanks skipped, then digits; empty text gives 0.
std::int32_t leadingNumber(const QString& text);

// The starting section of a typed section text: 0 (or nothing) becomes 1, 301 or more 300.
std::int16_t startSectionFrom(const QString& sectionText);

// The route number as file names carry it: "00012" gives "12", the empty text "0".
QString routeFileNumber(const QString& routeText);

// The bytes of a route fare file, or why it could not be read. The file is closed on return.
struct RouteFileBytes {
    RouteError error = RouteError::None;
    QByteArray bytes;
};
RouteFileBytes readRouteFileBytes(const QString& path);

// The step that the data buttons make from the current stop: -1 back, +1 forward. Gives the new
// CurrentIndex, or -1 when the step does nothing. It never leaves the records really held.
int dataStepTarget(const RouteState& route, int direction);
