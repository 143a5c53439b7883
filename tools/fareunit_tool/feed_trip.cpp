/*
 * Finds a route in GTFS data, picks one of its trips and checks that the trip can serve as a
 * route. findFeedRoute resolves the wanted name against the lines from readFeedRoutes;
 * chooseFeedTrip then reads the trips, narrows them with candidateTrips, collects their stops in
 * one pass over stop_times.txt and passes the trip with the most stops to orderedTrip.
 * checkTripStops compares the result with the stops from readFeedStops, so it comes last.
 * Functions that can fail return a FeedProblem naming the file and, where there is one, the line,
 * and the first problem ends the work.
 */
#include "tools/fareunit_tool/feed_trip.h"

#include <QSet>
#include <QStringList>
#include <algorithm>

#include "route/stop_table.h"

namespace {

const QString kRoutes = QStringLiteral("routes.txt");
const QString kTrips = QStringLiteral("trips.txt");
const QString kStopTimes = QStringLiteral("stop_times.txt");
const QString kStops = QStringLiteral("stops.txt");

}  // namespace

std::variant<std::vector<FeedRouteLine>, FeedProblem> readFeedRoutes(const FeedFiles& files) {
    static constexpr FeedColumn columns[] = {
        {u"route_id", true}, {u"route_short_name"}, {u"route_long_name"}};
    std::vector<FeedRouteLine> routes;
    if (std::optional<FeedProblem> p =
            readFeedFileOf(files, kRoutes, columns, [&](const FeedRow& row) {
                // The id is kept exactly as written, since trips are matched to it by plain
                // equality; the names are trimmed.
                routes.push_back({row[0], row[1].trimmed(), row[2].trimmed(), row.line});
                return std::optional<FeedProblem>();
            }))
        return *p;
    return routes;
}

std::variant<FeedRouteLine, FeedProblem> findFeedRoute(const std::vector<FeedRouteLine>& routes,
                                                       const QString& wanted) {
    std::vector<const FeedRouteLine*> byName;
    for (const FeedRouteLine& r : routes) {
        // An id wins over a short name wherever it stands, which is why name matches are only
        // collected here. If "12" is the short name of the first route and the id of the third,
        // the third is returned.
        if (r.id == wanted) return r;
        if (r.shortName == wanted) byName.push_back(&r);
    }
    if (byName.size() == 1) return *byName.front();
    if (byName.empty())
        return FeedProblem{
            kRoutes,
            0,
            {},
            QStringLiteral("route_id か route_short_name が「%1」の系統がありません。")
                .arg(wanted)};
    QStringList ids;
    for (const FeedRouteLine* r : byName) ids << r->id;
    // The problem points at the second route of that name, the line where it stops being unique,
    // and lists the ids to choose from.
    return FeedProblem{
        kRoutes, byName[1]->line, QStringLiteral("route_short_name"),
        QStringLiteral("route_short_name「%1」の系統が %2 つあります（route_id %3）。"
                       "--route に route_id を指定してください。")
            .arg(wanted, QString::number(byName.size()), ids.join(QStringLiteral("、")))};
}

// The empty test is needed because all_of is true for an empty range. Comparing with '0' and '9'
// keeps out digits of other scripts.
bool isRouteNumber(const QString& name) {
    return !name.isEmpty() && name.size() <= 5 &&
           std::all_of(name.begin(), name.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

std::variant<int, FeedProblem> feedRouteNumber(const FeedRouteLine& route,
                                               const FeedRequest& request) {
    // A number given in the request is returned as it is, without looking at the short name.
    if (request.number) return *request.number;
    if (!isRouteNumber(route.shortName))
        return FeedProblem{
            kRoutes, route.line, QStringLiteral("route_short_name"),
            QStringLiteral("「%1」は 5 桁までの数字ではないので、ファイル名の系統番号に"
                           "なりません。--number で系統番号を指定してください。")
                .arg(route.shortName)};
    // Cannot fail after the check above, as five digits fit an int; leading zeros are lost, so
    // "007" becomes 7.
    return route.shortName.toInt();
}

std::variant<std::vector<FeedTripLine>, FeedProblem> readFeedTrips(const FeedFiles& files,
                                                                   bool checkDirection) {
    // Not static like the other column lists, because direction_id is required only when the
    // caller will filter by it.
    const FeedColumn columns[] = {
        {u"route_id", true}, {u"trip_id", true}, {u"direction_id", checkDirection}};
    std::vector<FeedTripLine> trips;
    if (std::optional<FeedProblem> p = readFeedFileOf(
            files, kTrips, columns, [&](const FeedRow& row) -> std::optional<FeedProblem> {
                FeedTripLine t{row[0], row[1], std::nullopt, row.line};
                if (!row.isEmpty(2)) {
                    const QString text = row[2];
                    const std::optional<qint64> d = feedInteger(text);
                    // A value other than 0 or 1 is a problem only when directions matter;
                    // otherwise the trip is kept with no direction. A blank value leaves it unset
                    // in both cases.
                    if (d && (*d == 0 || *d == 1))
                        t.direction = static_cast<int>(*d);
                    else if (checkDirection && !text.trimmed().isEmpty())
                        return wrongFeedValue(kTrips, row.line, QStringLiteral("direction_id"),
                                              text, QStringLiteral(" 0 か 1 "));
                }
                trips.push_back(std::move(t));
                return {};
            }))
        return *p;
    return trips;
}

// Gives one stop list per entry of trips, in the same order, with counts running parallel to it.
// Lists stop growing one past StopTable::kCapacity while counts go on, so a count may exceed the
// size of its list.
std::variant<std::vector<std::vector<FeedTripStop>>, FeedProblem> readTripStops(
    const FeedFiles& files, const std::vector<FeedTripLine>& trips, std::vector<int>& counts) {
    static constexpr FeedColumn columns[] = {{u"trip_id", true},       {u"stop_id", true},
                                             {u"stop_sequence", true}, {u"pickup_type"},
                                             {u"arrival_time"},        {u"departure_time"}};
    QHash<QString, std::size_t> index;
    // If a trip id is repeated, the first entry receives all the stops and the later ones stay
    // empty.
    for (std::size_t i = 0; i < trips.size(); ++i)
        if (!index.contains(trips[i].id)) index.insert(trips[i].id, i);
    std::vector<std::vector<FeedTripStop>> stopsOf(trips.size());
    counts.assign(trips.size(), 0);
    if (std::optional<FeedProblem> p = readFeedFileOf(
            files, kStopTimes, columns, [&](const FeedRow& row) -> std::optional<FeedProblem> {
                const auto at = index.constFind(row[0]);
                // Rows of other trips leave before their values are parsed, so a bad value there
                // does not stop the reading.
                if (at == index.cend()) return {};
                const QString sequenceText = row[2];
                const std::optional<qint64> sequence = feedInteger(sequenceText);
                if (!sequence || *sequence < 0)
                    return wrongFeedValue(kStopTimes, row.line, QStringLiteral("stop_sequence"),
                                          sequenceText, QStringLiteral(" 0 以上の整数"));
                const QString pickupText = row[3];
                // A blank pickup_type stands for 0, regular pickup, as GTFS has it. Of the values
                // 0 to 3, only 1 marks the stop as one without boarding.
                const std::optional<qint64> pickup =
                    pickupText.trimmed().isEmpty() ? 0 : feedInteger(pickupText);
                if (!pickup || *pickup < 0 || *pickup > 3)
                    return wrongFeedValue(kStopTimes, row.line, QStringLiteral("pickup_type"),
                                          pickupText, QStringLiteral(" 0〜3 "));
                // A trip longer than a route can hold is refused whole; its rest is only counted.
                if (++counts[*at] <= StopTable::kCapacity + 1)
                    stopsOf[*at].push_back({row[1], *sequence, *pickup != 1, row.line,
                                            row[4].trimmed(), row[5].trimmed()});
                return {};
            }))
        return *p;
    return stopsOf;
}

// Counts the rows of every trip in the file, without checking sequence or pickup values.
std::variant<QHash<QString, int>, FeedProblem> countTripStops(const FeedFiles& files) {
    static constexpr FeedColumn columns[] = {{u"trip_id", true}};
    QHash<QString, int> counts;
    if (std::optional<FeedProblem> p =
            readFeedFileOf(files, kStopTimes, columns, [&](const FeedRow& row) {
                ++counts[row[0]];
                return std::optional<FeedProblem>();
            }))
        return *p;
    return counts;
}

// Expects stops and count as readTripStops gives them, with the stops still in file order. The
// length is checked first, then the order, then the minimum of two stops.
std::variant<FeedTrip, FeedProblem> orderedTrip(const FeedTripLine& line,
                                                std::vector<FeedTripStop> stops, int count) {
    FeedTrip trip{line.id, line.direction, std::move(stops)};
    // The index is valid because readTripStops keeps one stop beyond the capacity. Checking before
    // the sort makes the line that of the first stop too many in file order.
    if (count > StopTable::kCapacity)
        return FeedProblem{kStopTimes, trip.stops[StopTable::kCapacity].line,
                           QStringLiteral("stop_sequence"),
                           QStringLiteral("便「%1」の %2 か所目の停留所です。シミュレーターが"
                                          "読み込めるのは %3 か所までです。")
                               .arg(trip.id, QString::number(StopTable::kCapacity + 1),
                                    QString::number(StopTable::kCapacity))};
    // Rows of a trip may stand in any order in the file. Sorting brings equal numbers together, so
    // comparing neighbours is enough: 10, 5, 10 becomes 5, 10, 10 and is caught at k = 2.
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
    // A trip without stops has no line to point at, so the problem then names the file as a whole.
    if (trip.stops.size() < 2)
        return FeedProblem{kStopTimes,
                           trip.stops.empty() ? 0 : trip.stops[0].line,
                           {},
                           QStringLiteral("便「%1」の停留所が %2 か所しかありません。系統には"
                                          "2 か所以上が要ります。")
                               .arg(trip.id, QString::number(trip.stops.size()))};
    return trip;
}

namespace {

// The trips that may be taken: the one asked for, or those of the route in the direction asked.
std::variant<std::vector<FeedTripLine>, FeedProblem> candidateTrips(
    const std::vector<FeedTripLine>& all, const FeedRouteLine& route, const FeedRequest& request) {
    std::vector<FeedTripLine> trips;
    for (const FeedTripLine& t : all) {
        // A trip asked for by id is settled by its first line in the file, and the direction asked
        // for is not applied to it.
        if (!request.trip.isEmpty()) {
            if (t.id != request.trip) continue;
            if (t.routeId != route.id)
                return FeedProblem{kTrips, t.line, QStringLiteral("route_id"),
                                   QStringLiteral("便「%1」は route_id「%2」の便で、系統「%3」の"
                                                  "便ではありません。")
                                       .arg(request.trip, t.routeId, route.id)};
            trips.push_back(t);
            break;
        }
        if (t.routeId != route.id) continue;
        // An unset direction differs from both 0 and 1, so trips without one drop out when a
        // direction is asked for.
        if (request.direction && t.direction != *request.direction) continue;
        trips.push_back(t);
    }
    // Success always means at least one trip, which chooseFeedTrip relies on when it starts from
    // index 0.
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

}  // namespace

std::variant<FeedTrip, FeedProblem> chooseFeedTrip(const FeedFiles& files,
                                                   const FeedRouteLine& route,
                                                   const FeedRequest& request) {
    const auto all = readFeedTrips(files, request.direction.has_value());
    if (const auto* p = std::get_if<FeedProblem>(&all)) return *p;
    const auto trips = candidateTrips(std::get<std::vector<FeedTripLine>>(all), route, request);
    if (const auto* p = std::get_if<FeedProblem>(&trips)) return *p;
    const auto& candidates = std::get<std::vector<FeedTripLine>>(trips);
    std::vector<int> counts;
    auto stopsOf = readTripStops(files, candidates, counts);
    if (const auto* p = std::get_if<FeedProblem>(&stopsOf)) return *p;
    // Counts are compared and not list sizes, as the lists are capped. The strict comparison keeps
    // the earliest trip on a tie: 20, 25, 25 picks index 1.
    std::size_t best = 0;
    for (std::size_t i = 1; i < candidates.size(); ++i)
        if (counts[i] > counts[best]) best = i;
    auto& stops = std::get<std::vector<std::vector<FeedTripStop>>>(stopsOf);
    return orderedTrip(candidates[best], std::move(stops[best]), counts[best]);
}

// An empty wanted set means all stops. When a stop_id is repeated, its first line is kept.
std::variant<QHash<QString, FeedStop>, FeedProblem> readFeedStops(const FeedFiles& files,
                                                                  const QSet<QString>& wanted) {
    static constexpr FeedColumn columns[] = {
        {u"stop_id", true}, {u"stop_name", true}, {u"zone_id"}};
    QHash<QString, FeedStop> stops;
    if (std::optional<FeedProblem> p = readFeedFileOf(
            files, kStops, columns, [&](const FeedRow& row) -> std::optional<FeedProblem> {
                const QString id = row[0];
                if ((!wanted.isEmpty() && !wanted.contains(id)) || stops.contains(id)) return {};
                stops.insert(id, FeedStop{row[1], row[2], row.line});
                return {};
            }))
        return *p;
    return stops;
}

// The stops must have been read with all the stop ids of this trip among those wanted, or a stop
// left out would be reported as absent from stops.txt.
std::optional<FeedProblem> checkTripStops(const FeedTrip& trip,
                                          const QHash<QString, FeedStop>& stops) {
    for (const FeedTripStop& s : trip.stops)
        if (!stops.contains(s.stopId))
            return FeedProblem{
                kStopTimes, s.line, QStringLiteral("stop_id"),
                QStringLiteral("stop_id「%1」は stops.txt にありません。").arg(s.stopId)};
    return std::nullopt;
}
