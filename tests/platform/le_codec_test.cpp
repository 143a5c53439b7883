#include "platform/le_codec.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// One of every field, written and read back: the bytes are the file's, least significant first.
TEST(LeCodec, FieldsAreWrittenLittleEndianAndReadBack) {
    QByteArray bytes;
    LeWriter out(bytes);
    out.int16(-2);
    out.uint16(0xBEEF);
    out.int32(-100000);
    out.uint32(0xDEADBEEF);
    out.bytes("AB");
    out.text16(u"～駅A");
    out.text16(u"");
    EXPECT_EQ(bytes.toHex(' '),
              QByteArray("fe ff"                  // -2
                         " ef be"                 // 0xBEEF
                         " 60 79 fe ff"           // -100000
                         " ef be ad de"           // 0xDEADBEEF
                         " 41 42"                 // AB
                         " 05 00 81 60 89 77 41"  // 5 bytes: ～ 駅 A
                         " 00 00"));              // an empty text is its count alone

    LeReader in(bytes);
    EXPECT_EQ(in.int16(), -2);
    EXPECT_EQ(in.uint16(), 0xBEEF);
    EXPECT_EQ(in.int32(), -100000);
    EXPECT_EQ(in.uint32(), 0xDEADBEEFu);
    EXPECT_EQ(in.bytes(2), QByteArrayView("AB"));
    EXPECT_EQ(in.text16(), QStringLiteral("～駅A"));
    EXPECT_EQ(in.text16(), QString());
    EXPECT_EQ(in.position(), bytes.size());
    EXPECT_EQ(in.remaining(), 0);
}

TEST(LeCodec, ExtremeValuesRoundTrip) {
    constexpr auto i16 = std::numeric_limits<std::int16_t>{};
    constexpr auto i32 = std::numeric_limits<std::int32_t>{};
    const std::int16_t shorts[] = {0, 1, -1, i16.max(), i16.min()};
    const std::int32_t longs[] = {0, 1, -1, i32.max(), i32.min(), 0x12345678};
    for (std::int16_t v : shorts) {
        QByteArray bytes;
        LeWriter(bytes).int16(v);
        LeReader in(bytes);
        EXPECT_EQ(in.int16(), v);
        LeReader unsignedIn(bytes);
        EXPECT_EQ(unsignedIn.uint16(), static_cast<std::uint16_t>(v));
    }
    for (std::int32_t v : longs) {
        QByteArray bytes;
        LeWriter(bytes).int32(v);
        LeReader in(bytes);
        EXPECT_EQ(in.int32(), v);
        LeReader unsignedIn(bytes);
        EXPECT_EQ(unsignedIn.uint32(), static_cast<std::uint32_t>(v));
    }
}

// Every kind of read, with every shortfall of one byte or more: it fails, takes nothing, and the
// bytes that are there can still be read. With exactly enough it succeeds and takes them all.
TEST(LeCodec, AReadPastTheEndFailsAndConsumesNothing) {
    struct Case {
        const char* what;
        qsizetype needs;  // bytes the read takes from the fixture below
        std::function<bool(LeReader&)> read;
    };
    const Case cases[] = {
        {"int16", 2, [](LeReader& in) { return in.int16().has_value(); }},
        {"uint16", 2, [](LeReader& in) { return in.uint16().has_value(); }},
        {"int32", 4, [](LeReader& in) { return in.int32().has_value(); }},
        {"uint32", 4, [](LeReader& in) { return in.uint32().has_value(); }},
        {"two int16s", 4,
         [](LeReader& in) {
             std::int16_t two[2];
             return in.int16s(two);
         }},
        {"bytes", 3, [](LeReader& in) { return in.bytes(3).has_value(); }},
        {"skip", 3, [](LeReader& in) { return in.skip(3); }},
        {"text16", 5, [](LeReader& in) { return in.text16().has_value(); }},
    };
    const QByteArray fixture("\x03\x00xyz", 5);  // also a text of 3 bytes behind its count
    for (const Case& c : cases) {
        for (qsizetype size = 0; size <= c.needs; ++size) {
            const QByteArray bytes = fixture.left(size);
            LeReader in(bytes);
            const bool read = c.read(in);
            EXPECT_EQ(read, size == c.needs) << c.what << " from " << size << " bytes";
            EXPECT_EQ(in.position(), read ? c.needs : 0) << c.what << " from " << size;
            if (!read) {
                EXPECT_EQ(in.bytes(size), QByteArrayView(bytes)) << c.what << " " << size;
            }
        }
    }
}

TEST(LeCodec, NegativeCountsAreRefused) {
    const QByteArray bytes("abc");
    LeReader in(bytes);
    EXPECT_EQ(in.bytes(-1), std::nullopt);
    EXPECT_FALSE(in.skip(-1));
    EXPECT_TRUE(in.skip(1));
    EXPECT_EQ(in.bytes(0), QByteArrayView());
    EXPECT_EQ(in.position(), 1);
    EXPECT_EQ(in.remaining(), 2);
}

// The count is unsigned: FF FF is 65535 bytes, not -1. A count larger than what remains fails
// without taking the count.
TEST(LeCodec, TextCountIsUnsignedAndMustFitTheBuffer) {
    const QByteArray full = QByteArray("\xff\xff", 2) + QByteArray(0xFFFF, 'x');
    LeReader in(full);
    EXPECT_EQ(in.text16(), QString(0xFFFF, u'x'));

    const QByteArray cut = QByteArray("\xff\xff", 2) + QByteArray(10, 'x');
    LeReader cutReader(cut);
    EXPECT_EQ(cutReader.text16(), std::nullopt);
    EXPECT_EQ(cutReader.position(), 0);
    EXPECT_EQ(cutReader.uint16(), 0xFFFF);
}

// Counts are in bytes. A text cut inside a double-byte character keeps the byte count: the lone
// lead byte is dropped, as the code page decoder drops an unfinished character, and the next field
// follows right after it.
TEST(LeCodec, TextsAreCountedInBytes) {
    const QByteArray bytes(
        "\x03\x00"
        "A\x89\x77"
        "\x02\x00"
        "B\x89"
        "\x07\x00",
        11);
    LeReader in(bytes);
    EXPECT_EQ(in.text16(), QStringLiteral("A駅"));
    EXPECT_EQ(in.text16(), QStringLiteral("B"));
    EXPECT_EQ(in.int16(), 7);

    // Written, a text too long for its count is cut at 65535 bytes, here inside a character.
    QByteArray written;
    LeWriter(written).text16(QString(0x8000, u'駅'));  // 65536 bytes in code page 932
    EXPECT_EQ(written.size(), 2 + 0xFFFF);
    EXPECT_EQ(written.left(2), QByteArray("\xff\xff", 2));
    EXPECT_EQ(written.right(2), QByteArray("\x77\x89", 2));
}

}  // namespace
