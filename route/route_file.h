#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "route/route_error.h"
#include "route/stop_table.h"

// A route fare file (route number + ".hy3"), little-endian, no padding:
//   int16 N, then N records of { uint16 L, L bytes of name in code page 932, int16 ticket number,
//   150 x int16 values }. Bytes after record N are ignored.

// What reading a route fare file gave.
struct RouteFileContents {
    // N, when the file was long enough to hold it.
    std::optional<std::int16_t> count;
    // Records 1 to N when error is None; empty otherwise.
    std::vector<StopRecord> records;
    // The failure met while reading the records (None also when N <= 0: the load checks N).
    RouteError error = RouteError::None;
};

// Reads the records of a route fare file. Every read is bounds-checked: whatever the bytes, it
// never reads outside them and ends with a typed error instead.
RouteFileContents readRouteFile(QByteArrayView bytes);

// Writes a route fare file of these records; count replaces N when given (malformed samples).
QByteArray encodeRouteFile(std::span<const StopRecord> records,
                           std::optional<std::int16_t> count = std::nullopt);
