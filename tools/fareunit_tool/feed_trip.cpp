#include "tools/fareunit_tool/feed_trip.h"

#include <QStringList>
#include <algorithm>

#include "tools/fareunit_tool/route_csv.h"

namespace {

const QString kRoutes = QStringLiteral("routes.txt");
const QString kTrips = QStringLiteral("trips.txt");
const QString kStopTimes = QStringLiteral("stop_times.txt");
const QString kStops = QStringLiteral("stops.txt");

}  // namespace

std::variant<FeedRouteLine, FeedProblem> findFeedRoute(const FeedFiles& files,
                                                       const QString& wanted) {
    static constexpr FeedColumn columns[] = {{u"route_id", true}, {u"route_short_name"}};
    std::optional<FeedRouteLine> byId;
    std::vector<FeedRouteLine> byName;
    if (std::optional<FeedProblem> p =
            readFeedFileOf(files, kRoutes, columns, [&](const FeedRow& row) {
                FeedRouteLine r{row[0], row[1].trimmed(), row.line};
                if (r.id == wanted && !byId) byId = r;
                if (r.shortName == wanted) byName.push_back(r);
                return std::optional<FeedProblem>();
            }))
        return *p;
    if (byId) return *byId;
    if (byName.size() == 1) return byName.front();
    if (byName.empty())
        return FeedProblem{
            kRoutes,
            0,
            {},
            QStringLiteral("route_id か route_short_name が「%1」の系統がありません。")
                .arg(wanted)};
    QStringList ids;
    for (const FeedRouteLine& r : byName) ids << r.id;
    return FeedProblem{
        kRoutes, byName[1].line, QStringLiteral("route_short_name"),
        QStringLiteral("route_short_name「%1」の系統が %2 つあります（route_id %3）。"
                       "--route に route_id を指定してください。")
            .arg(wanted, QString::number(byName.size()), ids.join(QStringLiteral("、")))};
}

std::variant<int, FeedProblem> feedRouteNumber(const FeedRouteLine& route,
                                               const FeedRequest& request) {
    if (request.number) return *request.number;
    const QString& name = route.shortName;
    const bool digits =
        !name.isEmpty() && name.size() <= 5 &&
        std::all_of(name.begin(), name.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!digits)
        return FeedProblem{
            kRoutes, route.line, QStringLiteral("route_short_name"),
            QStringLiteral("「%1」は 5 桁までの数字ではないので、ファイル名の系統番号に"
                           "なりません。--number で系統番号を指定してください。")
                .arg(name)};
    return name.toInt();
}

namespace {

struct FeedTripLine {
    QString id;
    int line = 0;
};

// The trips that may be taken: the one asked for, or those of the route in the direction asked.
std::variant<std::vector<FeedTripLine>, FeedProblem> candidateTrips(const FeedFiles& files,
                                                                    const FeedRouteLine& route,
                                                                    const FeedRequest& request) {
    const FeedColumn columns[] = {
        {u"route_id", true}, {u"trip_id", true}, {u"direction_id", request.direction.has_value()}};
    std::vector<FeedTripLine> trips;
    QString otherRoute;  // the route of the trip asked for, when it is another
    int otherLine = 0;
    if (std::optional<FeedProblem> p = readFeedFileOf(
            files, kTrips, columns, [&](const FeedRow& row) -> std::optional<FeedProblem> {
                if (!request.trip.isEmpty()) {
                    if (row[1] != request.trip || !trips.empty() || otherLine) return {};
                    if (row[0] == route.id)
                        trips.push_back({row[1], row.line});
                    else
                        otherRoute = row[0], otherLine = row.line;
                    return {};
                }
                if (row[0] != route.id) return {};
                if (request.direction) {
                    const QString& text = row[2];
                    const std::optional<qint64> d = feedInteger(text);
                    if (!text.trimmed().isEmpty() && (!d || (*d != 0 && *d != 1)))
                        return wrongFeedValue(kTrips, row.line, QStringLiteral("direction_id"),
                                              text, QStringLiteral(" 0 か 1 "));
                    if (d != *request.direction) return {};
                }
                trips.push_back({row[1], row.line});
                return {};
            }))
        return *p;
    if (otherLine)
        return FeedProblem{kTrips, otherLine, QStringLiteral("route_id"),
                           QStringLiteral("便「%1」は route_id「%2」の便で、系統「%3」の便では"
                                          "ありません。")
                               .arg(request.trip, otherRoute, route.id)};
    if (!trips.empty()) return trips;
    if (!request.trip.isEmpty())
        return FeedProblem{
            kTrips, 0, {}, QStringLiteral("trip_id「%1」の便がありません。").arg(request.trip)};
    if (request.direction)
        return FeedProblem{kTrips,
                           0,
                           {},
                           QStringLiteral("系統「%1」に direction_id %2 の便がありません。")
                               .arg(route.id, QString::number(*request.direction))};
    return FeedProblem{kTrips, 0, {}, QStringLiteral("系統「%1」の便がありません。").arg(route.id)};
}

std::variant<FeedTrip, FeedProblem> tripWithMostStops(const FeedFiles& files,
                                                      const std::vector<FeedTripLine>& trips) {
    static constexpr FeedColumn columns[] = {
        {u"trip_id", true}, {u"stop_id", true}, {u"stop_sequence", true}, {u"pickup_type"}};
    QHash<QString, std::size_t> index;
    for (std::size_t i = 0; i < trips.size(); ++i) index.insert(trips[i].id, i);
    std::vector<std::vector<FeedTripStop>> stopsOf(trips.size());
    if (std::optional<FeedProblem> p = readFeedFileOf(
            files, kStopTimes, columns, [&](const FeedRow& row) -> std::optional<FeedProblem> {
                const auto at = index.constFind(row[0]);
                if (at == index.cend()) return {};
                const std::optional<qint64> sequence = feedInteger(row[2]);
                if (!sequence || *sequence < 0)
                    return wrongFeedValue(kStopTimes, row.line, QStringLiteral("stop_sequence"),
                                          row[2], QStringLiteral(" 0 以上の整数"));
                const std::optional<qint64> pickup =
                    row[3].trimmed().isEmpty() ? 0 : feedInteger(row[3]);
                if (!pickup || *pickup < 0 || *pickup > 3)
                    return wrongFeedValue(kStopTimes, row.line, QStringLiteral("pickup_type"),
                                          row[3], QStringLiteral(" 0〜3 "));
                stopsOf[*at].push_back({row[1], *sequence, *pickup != 1, row.line});
                return {};
            }))
        return *p;

    std::size_t best = 0;
    for (std::size_t i = 1; i < trips.size(); ++i)
        if (stopsOf[i].size() > stopsOf[best].size()) best = i;
    FeedTrip trip{trips[best].id, std::move(stopsOf[best])};
    std::stable_sort(
        trip.stops.begin(), trip.stops.end(),
        [](const FeedTripStop& a, const FeedTripStop& b) { return a.sequence < b.sequence; });
    for (std::size_t k = 1; k < trip.stops.size(); ++k)
        if (trip.stops[k].sequence == trip.stops[k - 1].sequence)
            return FeedProblem{
                kStopTimes, std::max(trip.stops[k].line, trip.stops[k - 1].line),
                QStringLiteral("stop_sequence"),
                QStringLiteral("便「%1」の stop_sequence %2 が %3 行と重なっています。")
                    .arg(trip.id, QString::number(trip.stops[k].sequence),
                         QString::number(std::min(trip.stops[k].line, trip.stops[k - 1].line)))};
    if (trip.stops.size() > static_cast<std::size_t>(StopTable::kCapacity))
        return FeedProblem{kStopTimes, trip.stops[StopTable::kCapacity].line,
                           QStringLiteral("stop_sequence"),
                           QStringLiteral("便「%1」の %2 か所目の停留所です。シミュレーターが"
                                          "読み込めるのは %3 か所までです。")
                               .arg(trip.id, QString::number(StopTable::kCapacity + 1),
                                    QString::number(StopTable::kCapacity))};
    if (trip.stops.size() < 2)
        return FeedProblem{kStopTimes,
                           trip.stops.empty() ? 0 : trip.stops[0].line,
                           {},
                           QStringLiteral("便「%1」の停留所が %2 か所しかありません。系統には"
                                          "2 か所以上が要ります。")
                               .arg(trip.id, QString::number(trip.stops.size()))};
    return trip;
}

}  // namespace

std::variant<FeedTrip, FeedProblem> chooseFeedTrip(const FeedFiles& files,
                                                   const FeedRouteLine& route,
                                                   const FeedRequest& request) {
    const auto trips = candidateTrips(files, route, request);
    if (const auto* p = std::get_if<FeedProblem>(&trips)) return *p;
    return tripWithMostStops(files, std::get<std::vector<FeedTripLine>>(trips));
}

std::variant<QHash<QString, FeedStop>, FeedProblem> readFeedStops(const FeedFiles& files,
                                                                  const FeedTrip& trip) {
    static constexpr FeedColumn columns[] = {
        {u"stop_id", true}, {u"stop_name", true}, {u"zone_id"}};
    QHash<QString, FeedStop> stops;
    for (const FeedTripStop& s : trip.stops) stops.insert(s.stopId, FeedStop{});
    if (std::optional<FeedProblem> p = readFeedFileOf(
            files, kStops, columns, [&](const FeedRow& row) -> std::optional<FeedProblem> {
                const auto at = stops.find(row[0]);
                if (at == stops.end() || at->line) return {};
                const QString& name = row[1];
                const QString field = QStringLiteral("stop_name");
                if (name.trimmed().isEmpty())
                    return FeedProblem{kStops, row.line, field,
                                       QStringLiteral("停留所名が空です。")};
                if (name.contains(u'\n') || name.contains(u'\r'))
                    return FeedProblem{kStops, row.line, field,
                                       QStringLiteral("停留所名に改行があります。")};
                if (std::optional<QString> why = stopNameProblem(name))
                    return FeedProblem{kStops, row.line, field, *why};
                *at = FeedStop{name, row[2], row.line};
                return {};
            }))
        return *p;
    for (const FeedTripStop& s : trip.stops)
        if (!stops.value(s.stopId).line)
            return FeedProblem{
                kStopTimes, s.line, QStringLiteral("stop_id"),
                QStringLiteral("stop_id「%1」は stops.txt にありません。").arg(s.stopId)};
    return stops;
}

// The ticket number issued at each stop of the trip.