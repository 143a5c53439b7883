/*
 * Walks through the bytes of a fare file once, from the count through the records, and collects
 * what it finds instead of stopping at the first complaint. Only a field cut off by the end of the
 * file ends the walk early, since nothing after it can be located. Errors quote the simulator's
 * own message for the same fault; warnings do not. routeLoads then decides from the errors alone,
 * and findingText makes one line of each finding.
 */
#include "tools/fareunit_tool/route_check.h"

#include <algorithm>
#include <cstdint>

#include "platform/cp932.h"
#include "platform/le_codec.h"
#include "route/route_error.h"
#include "route/stop_table.h"
#include "tools/fareunit_tool/feed_names.h"

namespace {

using Severity = RouteFinding::Severity;

// The first line of the simulator's message for the error.
QString simulatorSays(RouteError error) {
    return QStringLiteral("（シミュレーター:「%1」）")
        .arg(routeErrorText(error).section(u'\r', 0, 0));
}

// Adds at most one finding. The order of the tests matters: -32768 has a message of its own and
// must be caught before the general test for negatives.
void checkCount(std::int16_t n, std::vector<RouteFinding>& out) {
    auto error = [&](const QString& text, RouteError says) {
        out.push_back({Severity::Error, 0, 0, text + simulatorSays(says)});
    };
    if (n == 0)
        error(QStringLiteral("データの数 N が 0 です（未登録）。"), RouteError::NoStops);
    else if (n == std::numeric_limits<std::int16_t>::min())
        error(QStringLiteral("データの数 N が -32768 で、区間の確認がオーバーフローします。"),
              RouteError::CountOverflow);
    else if (n < 0)
        error(QStringLiteral("データの数 N が負（%1）で、どの区間からも読み込めません。").arg(n),
              RouteError::SectionTooLarge);
    else if (n == 1)
        error(QStringLiteral("停留所が 1 件だけです。開始区間は N − 1 以下なので、読み込める区間が"
                             "ありません。"),
              RouteError::SectionTooLarge);
    else if (n > StopTable::kCapacity)
        error(QStringLiteral("データの数 N が %1 で、%2 件を超えています。")
                  .arg(n)
                  .arg(StopTable::kCapacity),
              RouteError::TooManyStops);
}

// Record k from the reader's position; false when the file ends inside it.
bool checkRecord(LeReader& in, int k, std::vector<RouteFinding>& out) {
    // Kept because a warning about the name points at its first byte, start + 2, just after the
    // two-byte length.
    const qsizetype start = in.position();
    // Reports the error and returns false, so that a caller can end the record with "return
    // cut(...)".
    auto cut = [&](const QString& text, RouteError says) {
        out.push_back({Severity::Error, k, in.position(), text + simulatorSays(says)});
        return false;
    };
    const std::optional<std::uint16_t> length = in.uint16();
    if (!length)
        return cut(QStringLiteral("停留所名の長さ L の途中でファイルが終わっています。"),
                   RouteError::TruncatedRecord);
    const std::optional<QByteArrayView> name = in.bytes(*length);
    if (!name)
        return cut(QStringLiteral("停留所名の長さ L = %1 がファイルの終わりを超えています（残り %2 "
                                  "バイト）。")
                       .arg(*length)
                       .arg(in.remaining()),
                   RouteError::NameTooLong);
    // Decoding and encoding again must give the same bytes; a difference means some byte had no
    // reading in the code page. Only a name that passes is looked at for single-byte characters,
    // so a name gets one warning at most.
    if (cp932::encode(cp932::decode(*name)) != *name)
        out.push_back(
            {Severity::Warning, k, start + 2,
             QStringLiteral("停留所名にコードページ932として読めないバイトがあります。")});
    else if (hasSingleByteCharacters(cp932::decode(*name)))
        out.push_back({Severity::Warning, k, start + 2, singleByteNameText(cp932::decode(*name))});
    // Runs up to and including kValueCount: field 0 is the ticket number, and the data columns
    // follow from 1.
    for (int field = 0; field <= StopRecord::kValueCount; ++field) {
        if (in.int16()) continue;
        return cut(field == 0
                       ? QStringLiteral("整理券番号の途中でファイルが終わっています。")
                       : QStringLiteral("データ列%1の途中でファイルが終わっています。").arg(field),
                   RouteError::TruncatedRecord);
    }
    return true;
}

}  // namespace

std::vector<RouteFinding> checkRouteFile(QByteArrayView bytes) {
    std::vector<RouteFinding> out;
    if (bytes.isEmpty()) {
        out.push_back({Severity::Error, 0, 0,
                       QStringLiteral("ファイルが空で、データの数は 0 と読まれます。") +
                           simulatorSays(RouteError::NoStops)});
        return out;
    }
    LeReader in(bytes);
    const std::optional<std::int16_t> n = in.int16();
    if (!n) {
        out.push_back({Severity::Error, 0, 0,
                       QStringLiteral("データの数 N の途中でファイルが終わっています。") +
                           simulatorSays(RouteError::TruncatedRecord)});
        return out;
    }
    checkCount(*n, out);
    // A count of 0 or less skips the loop, while one above the capacity is still walked, so faults
    // in the records are listed as well. k is an int, so it can pass a count of 32767 without
    // overflowing.
    for (int k = 1; k <= *n; ++k)
        if (!checkRecord(in, k, out)) return out;
    if (*n > 0 && in.remaining() > 0)
        out.push_back(
            {Severity::Warning, *n + 1, in.position(),
             QStringLiteral(
                 "%1 件目のレコードの後に %2 バイトあります。シミュレーターは読み飛ばします。")
                 .arg(*n)
                 .arg(in.remaining())});
    return out;
}

// Warnings do not count, and a file without findings loads.
bool routeLoads(const std::vector<RouteFinding>& findings) {
    return std::none_of(findings.begin(), findings.end(),
                        [](const RouteFinding& f) { return f.severity == Severity::Error; });
}

QString findingText(const RouteFinding& f) {
    const QString kind =
        f.severity == Severity::Error ? QStringLiteral("エラー") : QStringLiteral("警告");
    const QString where =
        f.record == 0 ? QStringLiteral("データの数") : QStringLiteral("レコード %1").arg(f.record);
    // The message is filled in last, so a "%1" inside it is left as it stands.
    return QStringLiteral("%1: %2（オフセット %3）: %4")
        .arg(kind, where)
        .arg(f.offset)
        .arg(f.message);
}
