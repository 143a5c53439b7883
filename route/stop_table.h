#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <variant>

#include "route/route_error.h"

// One stop of a route: its name, the ticket number issued there and 150 data columns, of which
// columns 1 to 23 are the fares shown under ticket numbers 1 to 23.
struct StopRecord {
    static constexpr int kValueCount = 150;

    QString StopName;
    std::int16_t TicketNumber = 0;
    std::array<std::int16_t, kValueCount> values{};

    // Data column i, 1 to 150.
    std::int16_t Values(int i) const { return values[static_cast<std::size_t>(i - 1)]; }
    bool operator==(const StopRecord&) const = default;
};

// A field of a stop record as StoreStopField takes it: the name as text, the others as numbers.
using StopField = std::variant<QString, std::int16_t>;

// The stop table of the loaded route: records 1 to 301, in running order.
class StopTable {
public:
    static constexpr int kCapacity = 301;
    // Field numbers: 1 the name, 2 the ticket number, 3 to 152 the data columns 1 to 150.
    static constexpr int kNameColumn = 1;
    static constexpr int kTicketColumn = 2;
    static constexpr int kLastColumn = 2 + StopRecord::kValueCount;

    // Record n, 1 to 301 (callers check the range).
    const StopRecord& record(int n) const { return records_[static_cast<std::size_t>(n - 1)]; }
    static constexpr bool holdsRecord(int n) { return n >= 1 && n <= kCapacity; }

    // Empties every record: no name, ticket number 0, all values 0.
    void ClearStopTable();
    // Stores one field; an index outside the table or a field of the wrong kind is an index error.
    RouteError StoreStopField(int recordNumber, int column, const StopField& value);
    // Stores a whole record, as StoreStopField would field by field (name, ticket number, columns
    // 1 to 150); a record number outside the table is an index error and stores nothing.
    RouteError storeRecord(int recordNumber, const StopRecord& record);

private:
    std::array<StopRecord, kCapacity> records_{};
};

// Where the panel stands on the route.
struct RoutePosition {
    // Zero-based: the stop shown is record CurrentIndex + 1.
    std::int16_t CurrentIndex = 0;
    // The count N of the route loaded; a refused file leaves it as it was.
    std::int16_t StopCount = 0;
};
