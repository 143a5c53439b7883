#include "tools/fareunit_tool/feed_route.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>

#include "tools/fareunit_tool/feed_fares.h"
#include "tools/fareunit_tool/route_csv.h"

namespace {

const QString kRoutes = QStringLiteral("routes.txt");
const QString kTrips = QStringLiteral("trips.txt");
const QString kStopTimes = QStringLiteral("stop_times.txt");
const QString kStops = QStringLiteral("stops.txt");
const QString kFareAttributes = QStringLiteral("fare_attributes.txt");
const QString kFareRules = QStringLiteral("fare_rules.txt");

constexpr int kTicketNumbers = 23;  // the fare cells, one under each ticket number

std::optional<FeedProblem> readFile(const FeedFiles& files, const QString& name,
                                    std::span<const FeedColumn> columns,
                                    const FeedRowVisitor& visit) {
    const FeedFile file = files(name);
    if (!file.found)
        return FeedProblem{name, 0, {}, QStringLiteral("GTFS データにこのファイルがありません。")};
    if (!file.problem.isEmpty()) return FeedProblem{name, 0, {}, file.problem};
    return readFeedFile(name, file.bytes, columns, visit);
}

FeedProblem notANumber(const QString& file, int line, const QString& field, const QString& text,
                       const QString& expected) {
    return FeedProblem{file, line, field,
                       QStringLiteral("「%1」は%2ではありません。").arg(text, expected)};
}

struct RouteLine {
    QString id, shortName;
    int line = 0;
};

std::variant<RouteLine, FeedProblem> findRoute(const FeedFiles& files, const QString& wanted) {
    static constexpr FeedColumn columns[] = {{u"route_id", true}, {u"route_short_name"}};
    std::optional<RouteLine> byId;
    std::vector<RouteLine> byName;
    if (std::optional<FeedProblem> p = readFile(files, kRoutes, columns, [&](const FeedRow& row) {
            RouteLine r{row[0], row[1].trimmed(), row.line};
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
    for (const RouteLine& r : byName) ids << r.id;
    return FeedProblem{
        kRoutes, byName[1].line, QStringLiteral("route_short_name"),
        QStringLiteral("route_short_name「%1」の系統が %2 つあります（route_id %3）。"
                       "--route に route_id を指定してください。")
            .arg(wanted)
            .arg(byName.size())
            .arg(ids.join(QStringLiteral("、")))};
}

std::variant<int, FeedProblem> routeNumber(const RouteLine& route, const FeedRequest& request) {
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

struct TripLine {
    QString id;
    int line = 0;
};

// The trips that may be taken: the one asked for, or those of the route in the direction asked.
std::variant<std::vector<TripLine>, FeedProblem> candidateTrips(const FeedFiles& files,
                                                                const RouteLine& route,
                                                                const FeedRequest& request) {
    const FeedColumn columns[] = {
        {u"route_id", true}, {u"trip_id", true}, {u"direction_id", request.direction.has_value()}};
    std::vector<TripLine> trips;
    QString otherRoute;  // the route of the trip asked for, when it is another
    int otherLine = 0;
    if (std::optional<FeedProblem> p =
            readFile(files, kTrips, columns, [&](const FeedRow& row) -> std::optional<FeedProblem> {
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
                        return notANumber(kTrips, row.line, QStringLiteral("direction_id"), text,
                                          QStringLiteral(" 0 か 1 "));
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
                               .arg(route.id)
                               .arg(*request.direction)};
    return FeedProblem{kTrips, 0, {}, QStringLiteral("系統「%1」の便がありません。").arg(route.id)};
}

struct TripStop {
    QString stopId;
    qint64 sequence = 0;
    bool boards = true;  // passengers may board here (pickup_type is not 1)
    int line = 0;        // its line in stop_times.txt
};

struct ChosenTrip {
    QString id;
    std::vector<TripStop> stops;  // in running order
};

std::variant<ChosenTrip, FeedProblem> chooseTrip(const FeedFiles& files,
                                                 const std::vector<TripLine>& trips) {
    static constexpr FeedColumn columns[] = {
        {u"trip_id", true}, {u"stop_id", true}, {u"stop_sequence", true}, {u"pickup_type"}};
    QHash<QString, std::size_t> index;
    for (std::size_t i = 0; i < trips.size(); ++i) index.insert(trips[i].id, i);
    std::vector<std::vector<TripStop>> stopsOf(trips.size());
    if (std::optional<FeedProblem> p = readFile(
            files, kStopTimes, columns, [&](const FeedRow& row) -> std::optional<FeedProblem> {
                const auto at = index.constFind(row[0]);
                if (at == index.cend()) return {};
                const std::optional<qint64> sequence = feedInteger(row[2]);
                if (!sequence || *sequence < 0)
                    return notANumber(kStopTimes, row.line, QStringLiteral("stop_sequence"), row[2],
                                      QStringLiteral(" 0 以上の整数"));
                const std::optional<qint64> pickup =
                    row[3].trimmed().isEmpty() ? 0 : feedInteger(row[3]);
                if (!pickup || *pickup < 0 || *pickup > 3)
                    return notANumber(kStopTimes, row.line, QStringLiteral("pickup_type"), row[3],
                                      QStringLiteral(" 0〜3 "));
                stopsOf[*at].push_back({row[1], *sequence, *pickup != 1, row.line});
                return {};
            }))
        return *p;

    std::size_t best = 0;
    for (std::size_t i = 1; i < trips.size(); ++i)
        if (stopsOf[i].size() > stopsOf[best].size()) best = i;
    ChosenTrip trip{trips[best].id, std::move(stopsOf[best])};
    std::stable_sort(trip.stops.begin(), trip.stops.end(),
                     [](const TripStop& a, const TripStop& b) { return a.sequence < b.sequence; });
    for (std::size_t k = 1; k < trip.stops.size(); ++k)
        if (trip.stops[k].sequence == trip.stops[k - 1].sequence)
            return FeedProblem{
                kStopTimes, std::max(trip.stops[k].line, trip.stops[k - 1].line),
                QStringLiteral("stop_sequence"),
                QStringLiteral("便「%1」の stop_sequence %2 が %3 行と重なっています。")
                    .arg(trip.id)
                    .arg(trip.stops[k].sequence)
                    .arg(std::min(trip.stops[k].line, trip.stops[k - 1].line))};
    if (trip.stops.size() > static_cast<std::size_t>(StopTable::kCapacity))
        return FeedProblem{kStopTimes, trip.stops[StopTable::kCapacity].line,
                           QStringLiteral("stop_sequence"),
                           QStringLiteral("便「%1」の %2 か所目の停留所です。シミュレーターが"
                                          "読み込めるのは %3 か所までです。")
                               .arg(trip.id)
                               .arg(StopTable::kCapacity + 1)
                               .arg(StopTable::kCapacity)};
    if (trip.stops.size() < 2)
        return FeedProblem{kStopTimes,
                           trip.stops.empty() ? 0 : trip.stops[0].line,
                           {},
                           QStringLiteral("便「%1」の停留所が %2 か所しかありません。系統には"
                                          "2 か所以上が要ります。")
                               .arg(trip.id)
                               .arg(trip.stops.size())};
    return trip;
}

struct StopLine {
    QString name, zone;
    int line = 0;
};

std::variant<QHash<QString, StopLine>, FeedProblem> readStops(const FeedFiles& files,
                                                              const ChosenTrip& trip) {
    static constexpr FeedColumn columns[] = {
        {u"stop_id", true}, {u"stop_name", true}, {u"zone_id"}};
    QHash<QString, StopLine> stops;
    for (const TripStop& s : trip.stops) stops.insert(s.stopId, StopLine{});
    if (std::optional<FeedProblem> p =
            readFile(files, kStops, columns, [&](const FeedRow& row) -> std::optional<FeedProblem> {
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
                *at = StopLine{name, row[2], row.line};
                return {};
            }))
        return *p;
    for (const TripStop& s : trip.stops)
        if (!stops.value(s.stopId).line)
            return FeedProblem{
                kStopTimes, s.line, QStringLiteral("stop_id"),
                QStringLiteral("stop_id「%1」は stops.txt にありません。").arg(s.stopId)};
    return stops;
}

// The ticket number issued at each stop of the trip.
std::variant<std::vector<int>, FeedProblem> ticketNumbers(const ChosenTrip& trip,
                                                          const QHash<QString, StopLine>& stops,
                                                          const FeedRequest& request) {
    const std::size_t n = trip.stops.size();
    auto boards = [&](std::size_t k) { return k + 1 < n && trip.stops[k].boards; };
    std::vector<int> tickets(n, 0);
    if (request.ticketMapName.isEmpty()) {
        int next = 0;
        for (std::size_t k = 0; k < n; ++k) {
            if (!boards(k)) continue;
            if (++next > kTicketNumbers)
                return FeedProblem{
                    kStopTimes, trip.stops[k].line, QStringLiteral("stop_id"),
                    QStringLiteral(
                        "便「%1」で乗車できる %2 か所目の停留所です。整理券番号は %3 "
                        "までなので、--tickets で停留所ごとの整理券番号を指定してください"
                        "（同じ番号を複数の停留所に付けられます）。")
                        .arg(trip.id)
                        .arg(next)
                        .arg(kTicketNumbers)};
            tickets[k] = next;
        }
        return tickets;
    }

    static constexpr FeedColumn columns[] = {{u"stop_id", true}, {u"ticket_number", true}};
    const QString& file = request.ticketMapName;
    QSet<QString> onTrip;
    for (const TripStop& s : trip.stops) onTrip.insert(s.stopId);
    QHash<QString, int> mapped;
    QHash<QString, int> mappedLine;
    if (std::optional<FeedProblem> p = readFeedFile(
            file, request.ticketMap, columns,
            [&](const FeedRow& row) -> std::optional<FeedProblem> {
                const QString& id = row[0];
                if (!onTrip.contains(id))
                    return FeedProblem{
                        file, row.line, QStringLiteral("stop_id"),
                        QStringLiteral("stop_id「%1」は便「%2」の停留所ではありません。")
                            .arg(id, trip.id)};
                if (mappedLine.contains(id))
                    return FeedProblem{file, row.line, QStringLiteral("stop_id"),
                                       QStringLiteral("stop_id「%1」は %2 行にもあります。")
                                           .arg(id)
                                           .arg(mappedLine.value(id))};
                const std::optional<qint64> t = feedInteger(row[1]);
                if (!t || *t < 0 || *t > kTicketNumbers)
                    return notANumber(file, row.line, QStringLiteral("ticket_number"), row[1],
                                      QStringLiteral("整理券番号（0〜%1）").arg(kTicketNumbers));
                mapped.insert(id, static_cast<int>(*t));
                mappedLine.insert(id, row.line);
                return {};
            }))
        return *p;
    for (std::size_t k = 0; k < n; ++k) {
        const QString& id = trip.stops[k].stopId;
        if (mapped.contains(id)) {
            tickets[k] = mapped.value(id);
        } else if (boards(k)) {
            return FeedProblem{file,
                               0,
                               {},
                               QStringLiteral("便「%1」の乗車できる停留所「%2」（stop_id「%3」）の"
                                              "整理券番号がありません。")
                                   .arg(trip.id, stops.value(id).name, id)};
        }
    }
    return tickets;
}

std::variant<RouteFares, FeedProblem> readFares(const FeedFiles& files, const RouteLine& route) {
    static constexpr FeedColumn attributeColumns[] = {{u"fare_id", true}, {u"price", true}};
    QHash<QString, FareAttributeLine> attributes;
    if (std::optional<FeedProblem> p =
            readFile(files, kFareAttributes, attributeColumns, [&](const FeedRow& row) {
                if (!attributes.contains(row[0]))
                    attributes.insert(row[0], FareAttributeLine{row[1], row.line});
                return std::optional<FeedProblem>();
            }))
        return *p;
    static constexpr FeedColumn ruleColumns[] = {
        {u"fare_id", true}, {u"route_id"}, {u"origin_id"}, {u"destination_id"}, {u"contains_id"}};
    std::vector<FareRuleLine> rules;
    if (std::optional<FeedProblem> p =
            readFile(files, kFareRules, ruleColumns, [&](const FeedRow& row) {
                if (row[1].isEmpty() || row[1] == route.id)
                    rules.push_back({row[0], row[1], row[2], row[3], row[4], row.line});
                return std::optional<FeedProblem>();
            }))
        return *p;
    return RouteFares::make(route.id, rules, attributes);
}

QString stopText(const StopLine& stop) {
    return QStringLiteral("「%1」（stops.txt %2 行、zone_id「%3」）")
        .arg(stop.name)
        .arg(stop.line)
        .arg(stop.zone);
}

}  // namespace

std::variant<FeedRoute, FeedProblem> routeFromFeed(const FeedFiles& files,
                                                   const FeedRequest& request) {
    const auto routeLine = findRoute(files, request.route);
    if (auto* p = std::get_if<FeedProblem>(&routeLine)) return *p;
    const RouteLine& route = std::get<RouteLine>(routeLine);
    const auto number = routeNumber(route, request);
    if (auto* p = std::get_if<FeedProblem>(&number)) return *p;

    const auto trips = candidateTrips(files, route, request);
    if (auto* p = std::get_if<FeedProblem>(&trips)) return *p;
    const auto chosen = chooseTrip(files, std::get<std::vector<TripLine>>(trips));
    if (auto* p = std::get_if<FeedProblem>(&chosen)) return *p;
    const ChosenTrip& trip = std::get<ChosenTrip>(chosen);

    const auto stopLines = readStops(files, trip);
    if (auto* p = std::get_if<FeedProblem>(&stopLines)) return *p;
    const QHash<QString, StopLine>& stops = std::get<QHash<QString, StopLine>>(stopLines);

    const auto ticketsOr = ticketNumbers(trip, stops, request);
    if (auto* p = std::get_if<FeedProblem>(&ticketsOr)) return *p;
    const std::vector<int>& tickets = std::get<std::vector<int>>(ticketsOr);

    const auto faresOr = readFares(files, route);
    if (auto* p = std::get_if<FeedProblem>(&faresOr)) return *p;
    const RouteFares& fares = std::get<RouteFares>(faresOr);

    FeedRoute out;
    out.number = std::get<int>(number);
    out.routeId = route.id;
    out.tripId = trip.id;
    const std::size_t n = trip.stops.size();
    out.stops.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        const StopLine& stop = stops.value(trip.stops[k].stopId);
        out.stops[k].StopName = stop.name;
        out.stops[k].TicketNumber = static_cast<std::int16_t>(tickets[k]);
        out.highestTicket = std::max(out.highestTicket, tickets[k]);
        if (k > 0) out.tape.push_back({QStringLiteral("次は、%1です。").arg(stop.name), 1, 1});
    }
    // Each ticket number is priced from the first stop that issues it to every stop after it.
    std::vector<bool> issued(kTicketNumbers + 1, false);
    for (std::size_t i = 0; i < n; ++i) {
        const int t = tickets[i];
        if (t == 0 || issued[static_cast<std::size_t>(t)]) continue;
        issued[static_cast<std::size_t>(t)] = true;
        const StopLine& from = stops.value(trip.stops[i].stopId);
        QSet<QString> passed{from.zone};
        for (std::size_t j = i + 1; j < n; ++j) {
            const StopLine& to = stops.value(trip.stops[j].stopId);
            passed.insert(to.zone);
            const std::optional<int> fare = fares.fare(from.zone, to.zone, passed);
            if (!fare)
                return FeedProblem{kFareRules,
                                   0,
                                   {},
                                   QStringLiteral("系統「%1」で%2から%3までの運賃に当てはまる"
                                                  "行がありません。")
                                       .arg(route.id, stopText(from), stopText(to))};
            out.stops[j].values[static_cast<std::size_t>(t - 1)] = static_cast<std::int16_t>(*fare);
        }
    }
    return out;
}
