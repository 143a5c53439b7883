#include "route/stop_table.h"

void StopTable::ClearStopTable() { records_.fill(StopRecord{}); }

RouteError StopTable::StoreStopField(int recordNumber, int column, const StopField& value) {
    if (!holdsRecord(recordNumber) || column < kNameColumn || column > kLastColumn)
        return RouteError::IndexOutOfRange;
    StopRecord& r = records_[static_cast<std::size_t>(recordNumber - 1)];
    if (column == kNameColumn) {
        const QString* name = std::get_if<QString>(&value);
        if (!name) return RouteError::IndexOutOfRange;
        r.StopName = *name;
        return RouteError::None;
    }
    const std::int16_t* number = std::get_if<std::int16_t>(&value);
    if (!number) return RouteError::IndexOutOfRange;
    if (column == kTicketColumn)
        r.TicketNumber = *number;
    else
        r.values[static_cast<std::size_t>(column - kTicketColumn - 1)] = *number;
    return RouteError::None;
}

RouteError StopTable::storeRecord(int recordNumber, const StopRecord& record) {
    RouteError e = StoreStopField(recordNumber, kNameColumn, record.StopName);
    if (e == RouteError::None) e = StoreStopField(recordNumber, kTicketColumn, record.TicketNumber);
    for (int i = 1; i <= StopRecord::kValueCount && e == RouteError::None; ++i)
        e = StoreStopField(recordNumber, kTicketColumn + i, record.Values(i));
    return e;
}
