/*
 * Checks the reader and writer of route files and the table that holds the stops. A file is a
 * 16-bit count followed by records of varying length, each with a name length, the name's bytes, a
 * ticket number and 150 values. Some files are built by hand to fix the byte layout, others by the
 * encoder and then cut or altered. Reading gives the claimed count, an error and the records
 * together, and a failed read gives no records.
 */
#include <gtest/gtest.h>

#include "route/route_file.h"
#include "tests/route/route_fixture.h"

namespace {

// Going through the unsigned type makes negative numbers split cleanly: -3 is FFFD and is stored
// as FD FF.
QByteArray int16le(int v) {
    const auto u = static_cast<std::uint16_t>(v);
    QByteArray out;
    out.append(static_cast<char>(u & 0xFF)).append(static_cast<char>(u >> 8));
    return out;
}

TEST(RouteFile, RecordsAreReadFieldByFieldLittleEndian) {
    // One record by hand: L = 6, "駅前通" in code page 932, ticket 3, values 1..150 = -1, 210, 0...
    QByteArray bytes =
        int16le(1) + int16le(6) + QByteArray("\x89\x77\x91\x4f\x92\xca", 6) + int16le(3);
    bytes += int16le(-1) + int16le(210);
    for (int i = 3; i <= 150; ++i) bytes += int16le(i == 150 ? 0x7FFF : 0);
    bytes += QByteArray("trailing bytes are ignored");
    // The count takes 2 bytes and the record 2 + 6 + 2 + 300 = 310; the remaining 26 are the
    // trailing text.
    ASSERT_EQ(bytes.size(), 2 + 310 + 26);

    const RouteFileContents read = readRouteFile(bytes);
    ASSERT_EQ(read.error, RouteError::None);
    ASSERT_EQ(read.count, 1);
    ASSERT_EQ(read.records.size(), 1u);
    const StopRecord& r = read.records[0];
    EXPECT_EQ(r.StopName, QStringLiteral("駅前通"));
    EXPECT_EQ(r.TicketNumber, 3);
    // Values() counts from 1, so this is the first value after the ticket number.
    EXPECT_EQ(r.Values(1), -1);
    EXPECT_EQ(r.Values(2), 210);
    EXPECT_EQ(r.Values(150), 32767);
}

TEST(RouteFile, NamesKeepTheirExactByteLength) {
    // "～" is 81 60 in this code page; a name of L = 0 is empty.
    std::vector<StopRecord> stops = {sampleStop(QStringLiteral("～丁目"), 1),
                                     sampleStop(QString(), 2),
                                     sampleStop(QStringLiteral("ABC"), 3)};
    const QByteArray bytes = encodeRouteFile(stops);
    // The first record starts at byte 2 with its name length, and the name follows at byte 4.
    EXPECT_EQ(bytes.mid(2, 2), int16le(6));
    EXPECT_EQ(bytes.mid(4, 2), QByteArray("\x81\x60", 2));
    // A record takes 304 bytes plus its name, here 6, 0 and 3 bytes.
    EXPECT_EQ(bytes.size(), 2 + 310 + 304 + 307);
    const RouteFileContents read = readRouteFile(bytes);
    ASSERT_EQ(read.error, RouteError::None);
    EXPECT_EQ(read.records, stops);
}

TEST(RouteFile, MalformedFilesEndInATypedError) {
    const QByteArray one = encodeRouteFile(sampleRoute(1));
    const QByteArray two = encodeRouteFile(sampleRoute(2));
    struct Case {
        const char* what;
        QByteArray bytes;
        // Empty when even the count could not be read, as with a file of one byte. A file of no
        // bytes is different: it counts as 0 stops without error.
        std::optional<std::int16_t> count;
        RouteError error;
        // Stays 0 when a later record fails, even if the first one was complete. A negative count
        // also gives no records, but is not an error.
        std::size_t records;
    } cases[] = {
        {"empty file", QByteArray(), 0, RouteError::None, 0},
        {"half a count", QByteArray(1, '\x05'), std::nullopt, RouteError::TruncatedRecord, 0},
        {"N = 0", int16le(0), 0, RouteError::None, 0},
        {"N negative", int16le(-3) + two.mid(2), -3, RouteError::None, 0},
        {"N = -32768", int16le(-32768), -32768, RouteError::None, 0},
        {"count without records", int16le(2), 2, RouteError::TruncatedRecord, 0},
        {"second record missing", int16le(2) + one.mid(2), 2, RouteError::TruncatedRecord, 0},
        {"values cut short", two.left(two.size() - 1), 2, RouteError::TruncatedRecord, 0},
        {"a byte after the last record", one + QByteArray(1, '\x01'), 1, RouteError::None, 1},
        {"name past the end", int16le(1) + int16le(400) + QByteArray(300, 'x'), 1,
         RouteError::NameTooLong, 0},
        {"name length 65535", int16le(1) + QByteArray("\xff\xff", 2) + QByteArray(320, 'x'), 1,
         RouteError::NameTooLong, 0},
        {"length field cut", int16le(2) + one.mid(2) + QByteArray(1, '\x02'), 2,
         RouteError::TruncatedRecord, 0},
    };
    for (const Case& c : cases) {
        const RouteFileContents read = readRouteFile(c.bytes);
        EXPECT_EQ(read.count, c.count) << c.what;
        EXPECT_EQ(read.error, c.error) << c.what;
        EXPECT_EQ(read.records.size(), c.records) << c.what;
    }
}

TEST(RouteFile, TheTableHoldsAtMost301Stops) {
    const RouteFileContents full = readRouteFile(encodeRouteFile(sampleRoute(301)));
    EXPECT_EQ(full.error, RouteError::None);
    EXPECT_EQ(full.records.size(), 301u);
    const RouteFileContents over = readRouteFile(encodeRouteFile(sampleRoute(302)));
    EXPECT_EQ(over.count, 302);
    // One stop too many refuses the whole route rather than keeping the first 301.
    EXPECT_EQ(over.error, RouteError::TooManyStops);
    EXPECT_TRUE(over.records.empty());
    // A short file is reported as cut short, whatever its count claims.
    const RouteFileContents claims = readRouteFile(encodeRouteFile(sampleRoute(3), 32767));
    // The claimed 32767 is above the limit as well, but the missing data is what gets reported.
    EXPECT_EQ(claims.error, RouteError::TruncatedRecord);
}

TEST(StopTable, StoreStopFieldRefusesIndexesOutsideTheTable) {
    StopTable table;
    EXPECT_EQ(table.StoreStopField(1, 1, QStringLiteral("駅前")), RouteError::None);
    EXPECT_EQ(table.StoreStopField(301, 2, std::int16_t{7}), RouteError::None);
    // Column 1 is the name, column 2 the ticket number and columns 3 to 152 the values, so column
    // 152 is value 150.
    EXPECT_EQ(table.StoreStopField(301, 152, std::int16_t{-1}), RouteError::None);
    EXPECT_EQ(table.record(1).StopName, QStringLiteral("駅前"));
    EXPECT_EQ(table.record(301).TicketNumber, 7);
    EXPECT_EQ(table.record(301).Values(150), -1);
    for (auto [record, column] : {std::pair{0, 1}, {302, 1}, {1, 0}, {1, 153}})
        EXPECT_EQ(table.StoreStopField(record, column, std::int16_t{1}),
                  RouteError::IndexOutOfRange)
            << record << "," << column;
    // The position is valid here, but the name column does not take a number, and that gives the
    // same error.
    EXPECT_EQ(table.StoreStopField(1, 1, std::int16_t{1}), RouteError::IndexOutOfRange);
    table.ClearStopTable();
    EXPECT_EQ(table.record(1), StopRecord{});
    EXPECT_EQ(table.record(301), StopRecord{});
}

TEST(StopTable, StoreRecordTakesEveryFieldOrNone) {
    StopTable table;
    StopRecord stop = sampleStop(QStringLiteral("終点"), 9);
    // A mark in the last value shows that the copy reaches the end of the record.
    stop.values.back() = -7;
    EXPECT_EQ(table.storeRecord(301, stop), RouteError::None);
    EXPECT_EQ(table.record(301), stop);
    for (int record : {0, 302})
        EXPECT_EQ(table.storeRecord(record, stop), RouteError::IndexOutOfRange) << record;
    // The refused calls must not have landed in a neighbouring record.
    EXPECT_EQ(table.record(1), StopRecord{});
}

}  // namespace
