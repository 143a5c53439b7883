/*
 * Turns fixed-width fields and counted texts into little-endian bytes and back. A reader call that
 * fails leaves pos_ where it stood, by checking first or, in text16, by putting it back. The
 * writer only appends to the caller's array, so on both sides the order of calls is the layout.
 */
#include "platform/le_codec.h"

#include <QtEndian>

#include "platform/cp932.h"

template <typename T>
std::optional<T> LeReader::read() {
    constexpr auto size = static_cast<qsizetype>(sizeof(T));
    if (remaining() < size) return std::nullopt;
    const T value = qFromLittleEndian<T>(bytes_.data() + pos_);
    pos_ += size;
    return value;
}

// Signed fields are two's complement, as C++20 integers are, so their bytes are read as they stand.
std::optional<std::int16_t> LeReader::int16() { return read<std::int16_t>(); }
std::optional<std::uint16_t> LeReader::uint16() { return read<std::uint16_t>(); }
std::optional<std::int32_t> LeReader::int32() { return read<std::int32_t>(); }
std::optional<std::uint32_t> LeReader::uint32() { return read<std::uint32_t>(); }

bool LeReader::int16s(std::span<std::int16_t> out) {
    const auto count = static_cast<qsizetype>(out.size());
    // Dividing what remains avoids the overflow that doubling a huge count could bring. With 5
    // bytes left, 5 / 2 gives 2, so two fields pass and three are refused.
    if (remaining() / 2 < count) return false;
    qFromLittleEndian<std::int16_t>(bytes_.data() + pos_, count, out.data());
    pos_ += 2 * count;
    return true;
}

std::optional<QByteArrayView> LeReader::bytes(qsizetype count) {
    if (count < 0 || remaining() < count) return std::nullopt;
    const QByteArrayView out = bytes_.sliced(pos_, count);
    pos_ += count;
    return out;
}

std::optional<QString> LeReader::text16() {
    const qsizetype start = pos_;
    const std::optional<std::uint16_t> count = uint16();
    if (!count) return std::nullopt;
    const std::optional<QByteArrayView> text = bytes(*count);
    // The count is already consumed here: of the bytes 05 00 41, uint16 takes two, bytes(5) finds
    // one, and pos_ returns to start.
    if (!text) {
        pos_ = start;
        return std::nullopt;
    }
    return cp932::decode(*text);
}

bool LeReader::skip(qsizetype count) { return bytes(count).has_value(); }

template <typename T>
void LeWriter::write(T value) {
    char field[sizeof(T)];
    qToLittleEndian<T>(value, field);
    out_.append(field, static_cast<qsizetype>(sizeof field));
}

void LeWriter::int16(std::int16_t value) { write(value); }
void LeWriter::uint16(std::uint16_t value) { write(value); }
void LeWriter::int32(std::int32_t value) { write(value); }
void LeWriter::uint32(std::uint32_t value) { write(value); }

void LeWriter::bytes(QByteArrayView bytes) { out_.append(bytes); }

void LeWriter::text16(QStringView text) {
    QByteArray encoded = cp932::encode(text);
    // Cut before the size is taken, or the cast below would wrap: 65536 bytes would get a count of
    // 0.
    encoded.truncate(kMaxText16Bytes);
    uint16(static_cast<std::uint16_t>(encoded.size()));
    bytes(encoded);
}
