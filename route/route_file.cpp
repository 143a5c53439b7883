#include "route/route_file.h"

#include <algorithm>
#include <limits>

#include "platform/cp932.h"

namespace {

// Reads little-endian fields off a byte buffer, refusing any read that would pass its end.
class LittleEndianReader {
public:
    explicit LittleEndianReader(QByteArrayView bytes) : bytes_(bytes) {}

    qsizetype remaining() const { return bytes_.size() - pos_; }

    bool readUInt16(std::uint16_t& out) {
        if (remaining() < 2) return false;
        const auto lo = static_cast<std::uint8_t>(bytes_[pos_]);
        const auto hi = static_cast<std::uint8_t>(bytes_[pos_ + 1]);
        out = static_cast<std::uint16_t>(lo | (hi << 8));
        pos_ += 2;
        return true;
    }

    bool readInt16(std::int16_t& out) {
        std::uint16_t u = 0;
        if (!readUInt16(u)) return false;
        out = static_cast<std::int16_t>(u);  // two's complement, defined since C++20
        return true;
    }

    bool readBytes(qsizetype count, QByteArrayView& out) {
        if (count < 0 || remaining() < count) return false;
        out = bytes_.sliced(pos_, count);
        pos_ += count;
        return true;
    }

private:
    QByteArrayView bytes_;
    qsizetype pos_ = 0;
};

constexpr qsizetype kFixedRecordBytes = 2 + 2 * StopRecord::kValueCount;

RouteError readRecord(LittleEndianReader& in, StopRecord& record) {
    std::uint16_t nameLength = 0;
    if (!in.readUInt16(nameLength)) return RouteError::TruncatedRecord;
    QByteArrayView name;
    if (!in.readBytes(nameLength, name)) return RouteError::NameTooLong;
    if (in.remaining() < kFixedRecordBytes) return RouteError::TruncatedRecord;
    record.StopName = cp932::decode(name);
    in.readInt16(record.TicketNumber);
    for (std::int16_t& v : record.values) in.readInt16(v);
    return RouteError::None;
}

void appendInt16(QByteArray& out, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    out.append(static_cast<char>(u & 0xFF));
    out.append(static_cast<char>(u >> 8));
}

}  // namespace

RouteFileContents readRouteFile(QByteArrayView bytes) {
    RouteFileContents result;
    // A file that holds nothing reads its count as 0, the mark of a route that is not registered.
    if (bytes.isEmpty()) {
        result.count = 0;
        return result;
    }
    LittleEndianReader in(bytes);
    std::int16_t count = 0;
    if (!in.readInt16(count)) {
        result.error = RouteError::TruncatedRecord;
        return result;
    }
    result.count = count;
    if (count <= 0) return result;

    // All N records are read first, as the load does; only then is the table's size checked.
    // Every record takes at least 304 bytes, so the buffer bounds what is worth reserving.
    result.records.reserve(static_cast<std::size_t>(
        std::min<qsizetype>(count, in.remaining() / (2 + kFixedRecordBytes))));
    for (int k = 0; k < count; ++k) {
        StopRecord record;
        result.error = readRecord(in, record);
        if (result.error != RouteError::None) break;
        result.records.push_back(std::move(record));
    }
    if (result.error == RouteError::None && count > StopTable::kCapacity)
        result.error = RouteError::TooManyStops;
    if (result.error != RouteError::None) result.records.clear();
    return result;
}

QByteArray encodeRouteFile(std::span<const StopRecord> records, std::optional<std::int16_t> count) {
    QByteArray out;
    appendInt16(out, count.value_or(static_cast<std::int16_t>(records.size())));
    for (const StopRecord& r : records) {
        QByteArray name = cp932::encode(r.StopName);
        name.truncate(std::numeric_limits<std::uint16_t>::max());
        appendInt16(out, static_cast<std::int16_t>(static_cast<std::uint16_t>(name.size())));
        out.append(name);
        appendInt16(out, r.TicketNumber);
        for (std::int16_t v : r.values) appendInt16(out, v);
    }
    return out;
}
