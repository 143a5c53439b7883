#include "route/route_file.h"

#include <algorithm>

#include "platform/le_codec.h"

namespace {

constexpr qsizetype kFixedRecordBytes = 2 + 2 * StopRecord::kValueCount;

// One int16 field of a record; false when the file ends before it.
bool readField(LeReader& in, std::int16_t& field) {
    const std::optional<std::int16_t> value = in.int16();
    if (value) field = *value;
    return value.has_value();
}

RouteError readRecord(LeReader& in, StopRecord& record) {
    // A file that ends inside L cuts the record short; one that ends inside the name's L bytes
    // holds a name too long for it.
    if (in.remaining() < 2) return RouteError::TruncatedRecord;
    std::optional<QString> name = in.text16();
    if (!name) return RouteError::NameTooLong;
    record.StopName = std::move(*name);
    if (!readField(in, record.TicketNumber)) return RouteError::TruncatedRecord;
    // The 150 data columns are one run of int16 fields, read at once.
    if (!in.int16s(record.values)) return RouteError::TruncatedRecord;
    return RouteError::None;
}

}  // namespace

RouteFileContents readRouteFile(QByteArrayView bytes) {
    RouteFileContents result;
    // A file that holds nothing reads its count as 0, the mark of a route that is not registered.
    if (bytes.isEmpty()) {
        result.count = 0;
        return result;
    }
    LeReader in(bytes);
    const std::optional<std::int16_t> count = in.int16();
    if (!count) {
        result.error = RouteError::TruncatedRecord;
        return result;
    }
    result.count = count;
    if (*count <= 0) return result;

    // All N records are read first, as the load does; only then is the table's size checked.
    // Every record takes at least 304 bytes, so the buffer bounds what is worth reserving.
    result.records.reserve(static_cast<std::size_t>(
        std::min<qsizetype>(*count, in.remaining() / (2 + kFixedRecordBytes))));
    for (int k = 0; k < *count; ++k) {
        StopRecord record;
        result.error = readRecord(in, record);
        if (result.error != RouteError::None) break;
        result.records.push_back(std::move(record));
    }
    if (result.error == RouteError::None && *count > StopTable::kCapacity)
        result.error = RouteError::TooManyStops;
    if (result.error != RouteError::None) result.records.clear();
    return result;
}

QByteArray encodeRouteFile(std::span<const StopRecord> records, std::optional<std::int16_t> count) {
    QByteArray bytes;
    LeWriter out(bytes);
    out.int16(count.value_or(static_cast<std::int16_t>(records.size())));
    for (const StopRecord& r : records) {
        out.text16(r.StopName);
        out.int16(r.TicketNumber);
        for (std::int16_t v : r.values) out.int16(v);
    }
    return bytes;
}
