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

// Field by field, every field of a record in the table goes to the same record, so the one check
// that can fail is the record number's, made before anything is stored; the record is then
// stored whole.
RouteError StopTable::storeRecord(int recordNumber, const StopRecord& record) {
    if (!holdsRecord(recordNumber)) return RouteError::IndexOutOfRange;
    records_[static_cast<std::size_t>(recordNumber - 1)] = record;
    return RouteError::None;
}
