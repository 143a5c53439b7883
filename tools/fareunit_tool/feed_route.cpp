#include "tools/fareunit_tool/feed_route.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "options/fare_cells.h"
#include "tools/fareunit_tool/feed_fares.h"
#include "tools/fareunit_tool/feed_trip.h"

namespace {

const QString kStopTimes = QStringLiteral("stop_times.txt");
const QString kFareAttributes = QStringLiteral("fare_attributes.txt");
const QString kFareRules = QStringLiteral("fare_rules.txt");

// The ticket number issued at each stop of the trip.
std::variant<std::vector<int>, FeedProblem> ticketNumbers(const FeedTrip& trip,
                                                          const QHash<QString, FeedStop>& stops,
                                                          const FeedRequest& request) {
    const std::size_t n = trip.stops.size();
    auto boards = [&](std::size_t k) { return k + 1 < n && trip.stops[k].boards; };
    std::vector<int> tickets(n, 0);
    if (request.ticketMapName.isEmpty()) {
        int next = 0;
        for (std::size_t k = 0; k < n; ++k) {
            if (!boards(k)) continue;
            if (++next > kFareCellCount)
                return FeedProblem{
                    kStopTimes, trip.stops[k].line, QStringLiteral("stop_id"),
                    QStringLiteral(
                        "便「%1」で乗車できる %2 か所目の停留所です。整理券番号は %3 "
                        "までなので、--tickets で停留所ごとの整理券番号を指定してください"
                        "（同じ番号を複数の停留所に付けられます）。")
                        .arg(trip.id, QString::number(next), QString::number(kFareCellCount))};
            tickets[k] = next;
        }
        return tickets;
    }

    static constexpr FeedColumn columns[] = {{u"stop_id", true}, {u"ticket_number", true}};
    const QString& file = request.ticketMapName;
    QSet<QString> onTrip;
    for (const FeedTripStop& s : trip.stops) onTrip.insert(s.stopId);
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
                                           .arg(id, QString::number(mappedLine.value(id)))};
                const std::optional<qint64> t = feedInteger(row[1]);
                if (!t || *t < 0 || *t > kFareCellCount)
                    return wrongFeedValue(
                        file, row.line, QStringLiteral("ticket_number"), row[1],
                        QStringLiteral("整理券番号（0〜%1）").arg(kFareCellCount));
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

std::variant<RouteFares, FeedProblem> readFares(const FeedFiles& files,
                                                const FeedRouteLine& route) {
    static constexpr FeedColumn attributeColumns[] = {{u"fare_id", true}, {u"price", true}};
    QHash<QString, FareAttributeLine> attributes;
    if (std::optional<FeedProblem> p =
            readFeedFileOf(files, kFareAttributes, attributeColumns, [&](const FeedRow& row) {
                if (!attributes.contains(row[0]))
                    attributes.insert(row[0], FareAttributeLine{row[1], row.line});
                return std::optional<FeedProblem>();
            }))
        return *p;
    static constexpr FeedColumn ruleColumns[] = {
        {u"fare_id", true}, {u"route_id"}, {u"origin_id"}, {u"destination_id"}, {u"contains_id"}};
    std::vector<FareRuleLine> rules;
    if (std::optional<FeedProblem> p =
            readFeedFileOf(files, kFareRules, ruleColumns, [&](const FeedRow& row) {
                if (row[1].isEmpty() || row[1] == route.id)
                    rules.push_back({row[0], row[1], row[2], row[3], row[4], row.line});
                return std::optional<FeedProblem>();
            }))
        return *p;
    return RouteFares::make(route.id, rules, attributes);
}

QString stopText(const FeedStop& stop) {
    return QStringLiteral("「%1」（stops.txt %2 行、zone_id「%3」）")
        .arg(stop.name, QString::number(stop.line), stop.zone);
}

}  // namespace

std::variant<FeedRoute, FeedProblem> routeFromFeed(const FeedFiles& files,
                                                   const FeedRequest& request) {
    const auto routeLine = findFeedRoute(files, request.route);
    if (auto* p = std::get_if<FeedProblem>(&routeLine)) return *p;
    const FeedRouteLine& route = std::get<FeedRouteLine>(routeLine);
    const auto number = feedRouteNumber(route, request);
    if (auto* p = std::get_if<FeedProblem>(&number)) return *p;

    const auto chosen = chooseFeedTrip(files, route, request);
    if (auto* p = std::get_if<FeedProblem>(&chosen)) return *p;
    const FeedTrip& trip = std::get<FeedTrip>(chosen);

    const auto stopLines = readFeedStops(files, trip);
    if (auto* p = std::get_if<FeedProblem>(&stopLines)) return *p;
    const QHash<QString, FeedStop>& stops = std::get<QHash<QString, FeedStop>>(stopLines);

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
        const FeedStop& stop = stops.value(trip.stops[k].stopId);
        out.stops[k].StopName = stop.name;
        out.stops[k].TicketNumber = static_cast<std::int16_t>(tickets[k]);
        out.highestTicket = std::max(out.highestTicket, tickets[k]);
        if (k > 0) out.tape.push_back({QStringLiteral("次は、%1です。").arg(stop.name), 1, 1});
    }
    // Each ticket number is priced from the first stop that issues it to every stop after it.
    std::vector<bool> issued(kFareCellCount + 1, false);
    for (std::size_t i = 0; i < n; ++i) {
        const int t = tickets[i];
        if (t == 0 || issued[static_cast<std::size_t>(t)]) continue;
        issued[static_cast<std::size_t>(t)] = true;
        const FeedStop& from = stops.value(trip.stops[i].stopId);
        QSet<QString> passed{from.zone};
        for (std::size_t j = i + 1; j < n; ++j) {
            const FeedStop& to = stops.value(trip.stops[j].stopId);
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
