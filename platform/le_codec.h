#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <span>

// The one little-endian byte codec of the binary files (route fare files, wave files, the colour
// picker's table and whatever comes next): fields are read and written one by one, in the file's
// byte order, with no padding between them. Texts are code page 932 behind a 16-bit byte count.

// Reads fields off a byte buffer from its start. Every read is bounds-checked: a read that needs
// more bytes than remain returns nullopt (false for skip), consumes nothing and leaves the reader
// where it was, so the caller can tell which field was cut short and still read what is there.
// The reader only views the bytes: they must outlive it.
class LeReader {
public:
    explicit LeReader(QByteArrayView bytes) : bytes_(bytes) {}
    // A temporary buffer would be gone before the first read.
    explicit LeReader(QByteArray&&) = delete;

    std::optional<std::int16_t> int16();
    std::optional<std::uint16_t> uint16();
    std::optional<std::int32_t> int32();
    std::optional<std::uint32_t> uint32();
    // As many int16 fields as out holds, one after another: all of them, or none and false.
    bool int16s(std::span<std::int16_t> out);
    // The next count bytes, viewing the reader's buffer; nullopt for a negative count too.
    std::optional<QByteArrayView> bytes(qsizetype count);
    // A code page 932 text behind its byte count, an unsigned 16-bit field (0 to 65535). The bytes
    // are decoded as they stand: when the last of them opens a double-byte character, that lone
    // lead byte is dropped. When the count or its bytes are cut short, nothing is consumed, the
    // count included.
    std::optional<QString> text16();
    // Passes over count bytes; false, and nothing passed, when fewer remain or count is negative.
    bool skip(qsizetype count);

    // Bytes read so far, counted from the start of the buffer.
    qsizetype position() const { return pos_; }
    qsizetype remaining() const { return bytes_.size() - pos_; }

private:
    template <typename T>
    std::optional<T> read();

    QByteArrayView bytes_;
    qsizetype pos_ = 0;
};

// Appends fields to a byte array, little-endian, each right after the one before.
class LeWriter {
public:
    // Longest text a 16-bit byte count can hold.
    static constexpr qsizetype kMaxText16Bytes = 0xFFFF;

    explicit LeWriter(QByteArray& out) : out_(out) {}

    void int16(std::int16_t value);
    void uint16(std::uint16_t value);
    void int32(std::int32_t value);
    void uint32(std::uint32_t value);
    void bytes(QByteArrayView bytes);
    // The text in code page 932 behind its 16-bit byte count. A text of more than kMaxText16Bytes
    // bytes is cut there, even inside a double-byte character, so that the count holds it.
    void text16(QStringView text);

private:
    template <typename T>
    void write(T value);

    QByteArray& out_;
};
