#pragma once

#include <QByteArray>
#include <cstdint>

// The bytes of a binary file built by hand, little-endian, field by field: an expectation that
// does not come from the codec it checks.
class LeBytes {
public:
    LeBytes& i16(std::int64_t v) { return put(v, 2); }
    LeBytes& i32(std::int64_t v) { return put(v, 4); }
    // A text behind its 16-bit byte count; the bytes are given as they stand in the file.
    LeBytes& text(const QByteArray& bytes) {
        i16(bytes.size());
        return raw(bytes);
    }
    LeBytes& raw(const QByteArray& bytes) {
        bytes_ += bytes;
        return *this;
    }
    LeBytes& zeros(int count) { return raw(QByteArray(count, '\0')); }

    const QByteArray& bytes() const { return bytes_; }
    operator QByteArray() const { return bytes_; }

private:
    LeBytes& put(std::int64_t v, int size) {
        for (int i = 0; i < size; ++i) bytes_.append(static_cast<char>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    QByteArray bytes_;
};
