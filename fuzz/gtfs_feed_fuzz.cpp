// Feeds arbitrary bytes to the GTFS-JP route builder as the files of a feed: the input is split at
// NUL bytes into routes.txt, trips.txt, stop_times.txt, stops.txt, fare_attributes.txt,
// fare_rules.txt and a ticket map (a missing piece is a missing file; an empty map is none), and
// route 12 is built. Whatever the bytes, it must end with a route the simulator can load or with
// a problem, never outside its memory (the sanitizers watch).

#include <QList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "route/route_file.h"
#include "tools/fareunit_tool/feed_route.h"

namespace {

const char16_t* const kFiles[] = {u"routes.txt", u"trips.txt",           u"stop_times.txt",
                                  u"stops.txt",  u"fare_attributes.txt", u"fare_rules.txt"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QList<QByteArray> pieces = input.split('\0');
    FeedRequest request;
    request.route = QStringLiteral("12");
    if (pieces.size() > 6 && !pieces[6].isEmpty()) {
        request.ticketMapName = QStringLiteral("map.csv");
        request.ticketMap = pieces[6];
    }
    const auto built = routeFromFeed(
        [&pieces](const QString& name) {
            for (qsizetype i = 0; i < 6; ++i)
                if (name == QStringView(kFiles[i]))
                    return i < pieces.size() ? FeedFile{true, pieces[i], {}} : FeedFile{};
            return FeedFile{};
        },
        request);
    const FeedRoute* route = std::get_if<FeedRoute>(&built);
    if (!route) {
        if (std::get<FeedProblem>(built).message.isEmpty()) std::abort();
        return 0;
    }
    const std::size_t n = route->stops.size();
    if (n < 2 || n > 301 || route->tape.size() != n - 1) std::abort();
    for (const StopRecord& s : route->stops) {
        if (s.TicketNumber < 0 || s.TicketNumber > 23) std::abort();
        for (int i = 1; i <= StopRecord::kValueCount; ++i)
            if (s.Values(i) < 0 || (i > 23 && s.Values(i) != 0)) std::abort();
    }
    // The simulator reads back every record as written.
    const RouteFileContents read = readRouteFile(encodeRouteFile(route->stops));
    if (read.error != RouteError::None || read.records != route->stops) std::abort();
    return 0;
}
