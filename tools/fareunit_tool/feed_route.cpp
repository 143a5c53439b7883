/*
 * Builds one route's fare records, announcements and times from a GTFS-JP feed. routeFromFeed
 * reads the route, its trip, that trip's stops, then fares and readings, and passes them on as
 * FeedRouteParts. buildFeedRoute marks the boarding stops, prices the rides in a FareTable, picks
 * ticket numbers and fills the records. The vectors for boarding, tickets and records share one
 * index, the stop's position in the trip. A step that fails returns a FeedProblem, which is handed
 * straight up, so no half-built route comes out.
 */
#include "tools/fareunit_tool/feed_route.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "options/fare_cells.h"
#include "tools/fareunit_tool/csv_reader.h"
#include "tools/fareunit_tool/feed_fares.h"
#include "tools/fareunit_tool/feed_names.h"
#include "tools/fareunit_tool/feed_readings.h"
#include "tools/fareunit_tool/feed_tickets.h"
#include "tools/fareunit_tool/feed_trip.h"
#include "tools/fareunit_tool/route_csv.h"

namespace {

const QString kStopTimes = QStringLiteral("stop_times.txt");
const QString kStops = QStringLiteral("stops.txt");
const QString kFareRules = QStringLiteral("fare_rules.txt");

// Pairs of stops without a fare named in a warning; the rest are only counted.
constexpr int kPairsNamed = 10;

// The ticket numbers of the map, by stop of the trip.
std::variant<std::vector<int>, FeedProblem> mappedTickets(const FeedTrip& trip,
                                                          const std::vector<bool>& boards,
                                                          const QHash<QString, FeedStop>& stops,
                                                          const FeedRequest& request) {
    static constexpr FeedColumn columns[] = {{u"stop_id", true}, {u"ticket_number", true}};
    const QString& file = request.ticketMapName;
    // A map row for a stop outside the trip is refused, so a mistyped stop_id or the map of
    // another route shows up instead of being silently dropped.
    QSet<QString> onTrip;
    for (const FeedTripStop& s : trip.stops) onTrip.insert(s.stopId);
    QHash<QString, int> mapped;
    QHash<QString, int> mappedLine;
    if (std::optional<FeedProblem> p = readFeedFile(
            file, request.ticketMap, columns,
            [&](const FeedRow& row) -> std::optional<FeedProblem> {
                const QString id = row[0];
                if (!onTrip.contains(id))
                    return FeedProblem{
                        file, row.line, QStringLiteral("stop_id"),
                        QStringLiteral("stop_id「%1」は便「%2」の停留所ではありません。")
                            .arg(id, trip.id)};
                if (mappedLine.contains(id))
                    return FeedProblem{file, row.line, QStringLiteral("stop_id"),
                                       QStringLiteral("stop_id「%1」は %2 行にもあります。")
                                           .arg(id, QString::number(mappedLine.value(id)))};
                const QString ticket = row[1];
                const std::optional<qint64> t = feedInteger(ticket);
                // feedInteger gives 64 bits, so the range 0 to 23 is checked before the cast. The
                // upper bound also keeps the number inside a record's fare cells.
                if (!t || *t < 0 || *t > kFareCellCount)
                    return wrongFeedValue(
                        file, row.line, QStringLiteral("ticket_number"), ticket,
                        QStringLiteral("整理券番号（0〜%1）").arg(kFareCellCount));
                mapped.insert(id, static_cast<int>(*t));
                mappedLine.insert(id, row.line);
                return {};
            }))
        return *p;
    std::vector<int> tickets(trip.stops.size(), 0);
    for (std::size_t k = 0; k < trip.stops.size(); ++k) {
        const QString& id = trip.stops[k].stopId;
        // A stop the trip calls at twice gets the same number both times. A mapped stop gets its
        // number even where nobody may board; an unmapped one keeps 0 if nobody boards there, so
        // the last stop may be left out of the map.
        if (mapped.contains(id)) {
            tickets[k] = mapped.value(id);
        } else if (boards[k]) {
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

// A map name alone also selects the map, whatever tickets says. buildFeedRoute and chooseTickets
// both ask here, so that the stops priced match the way the numbers are given.
bool usesTicketMap(const FeedRequest& request) {
    return request.tickets == TicketScheme::Map || !request.ticketMapName.isEmpty();
}

// True when every ride from a boarding stop has one and the same fare.
bool isFlat(const std::vector<bool>& boards, const FareTable& table) {
    std::optional<int> fare;
    for (std::size_t i = 0; i < boards.size(); ++i) {
        if (!boards[i]) continue;
        for (std::size_t j = i + 1; j < boards.size(); ++j) {
            // A ride without a fare counts as not flat. Fares of 210, 210 and 210 pass; 210
            // followed by 230 ends the search with false.
            if (!table[i][j] || (fare && *fare != *table[i][j])) return false;
            fare = table[i][j];
        }
    }
    // With no boarding stop no fare was seen, and the answer is false.
    return fare.has_value();
}

// The ticket numbers the request's way gives, and the way taken.
std::variant<std::vector<int>, FeedProblem> chooseTickets(const FeedRouteParts& parts,
                                                          const std::vector<bool>& boards,
                                                          const FareTable& table,
                                                          const FeedRequest& request,
                                                          FeedRoute& out) {
    if (usesTicketMap(request)) {
        out.scheme = TicketScheme::Map;
        return mappedTickets(parts.trip, boards, parts.stops, request);
    }
    const std::vector<int> each = ticketsByStop(boards);
    const std::vector<int> stages = ticketsByStage(boards, table);
    TicketScheme scheme = request.tickets;
    // Under Auto, 30 stops at one flat fare form one stage and share a single number, 23 stops
    // with varied fares get 1 to 23, and a 24th boarding stop switches to stages.
    if (scheme == TicketScheme::Auto)
        scheme = isFlat(boards, table) || out.boardingStops > kFareCellCount ? TicketScheme::Stages
                                                                             : TicketScheme::Each;
    out.scheme = scheme;
    const std::vector<int>& tickets = scheme == TicketScheme::Each ? each : stages;
    const int highest = highestTicket(tickets);
    // Past this return some number is above 23, so the search below ends inside the vector.
    if (highest <= kFareCellCount) return tickets;
    // The stop that would take number 24.
    std::size_t at = 0;
    while (tickets[at] <= kFareCellCount) ++at;
    const QString& trip = parts.trip.id;
    if (scheme == TicketScheme::Each)
        return FeedProblem{
            kStopTimes, parts.trip.stops[at].line, QStringLiteral("stop_id"),
            QStringLiteral("便「%1」で乗車できる %2 か所目の停留所です。整理券番号は %3 "
                           "までなので、--tickets stages で運賃の段階ごとに番号を付けるか、"
                           "--tickets MAP.csv で停留所ごとの整理券番号を指定してください。")
                .arg(trip, QString::number(kFareCellCount + 1), QString::number(kFareCellCount))};
    return FeedProblem{
        kStopTimes,
        0,
        {},
        QStringLiteral("便「%1」は乗車できる停留所 %2 か所の運賃の段階（後のどの停留所までも"
                       "運賃の同じ、続いた乗車停留所のまとまり）が %3 あり、整理券番号 %4 までに"
                       "収まりません。--tickets MAP.csv で停留所ごとの整理券番号を指定して"
                       "ください（同じ番号を複数の停留所に付けられます）。")
            .arg(trip, QString::number(out.boardingStops), QString::number(out.stages),
                 QString::number(kFareCellCount))};
}

// The stop's name as the route file holds it, any change said in a warning.
std::variant<QString, FeedProblem> panelName(const FeedStop& stop, const QString& stopId,
                                             const FeedRequest& request, QStringList& warnings) {
    const QString field = QStringLiteral("stop_name");
    if (stop.name.trimmed().isEmpty())
        return FeedProblem{kStops, stop.line, field, QStringLiteral("停留所名が空です。")};
    if (stop.name.contains(u'\n') || stop.name.contains(u'\r'))
        return FeedProblem{kStops, stop.line, field, QStringLiteral("停留所名に改行があります。")};
    // Widening comes first, so only what is left after it is tested against code page 932. With
    // keepWidth the name goes on as the feed has it.
    QString name = request.keepWidth ? stop.name : fullWidthName(stop.name);
    // In strict mode the character stays in the name that stopNameProblem tests below. Otherwise
    // each swap is warned of with the feed's own spelling and line, so the user can find it in
    // stops.txt.
    if (!request.strict) {
        std::vector<char32_t> replaced;
        name = replaceUnwritable(name, replaced);
        for (char32_t c : replaced)
            warnings << QStringLiteral(
                            "stops.txt %1 行: 停留所「%2」（stop_id「%3」）の%4 は"
                            "コードページ932で表せないので「〓」にしました。")
                            .arg(QString::number(stop.line), stop.name, stopId, characterText(c));
    }
    if (std::optional<QString> why = stopNameProblem(name))
        return FeedProblem{kStops, stop.line, field, *why};
    return name;
}

// The fare from each stop to each later one.
FareTable fareTable(const FeedRouteParts& parts, const std::vector<bool>& priced) {
    const std::size_t n = parts.trip.stops.size();
    FareTable table(n, std::vector<std::optional<int>>(n));
    for (std::size_t i = 0; i < n; ++i) {
        // The row of an unpriced stop stays empty, as do the cells for j up to i, so an empty cell
        // can mean "not asked for" as well as "no fare".
        if (!priced[i]) continue;
        const FeedStop& from = parts.stops.value(parts.trip.stops[i].stopId);
        // Grows with j, so each fare is asked for with the zones of stops i to j and no later
        // ones. With zones A, B, B, C the first stop's rides pass {A, B}, {A, B} and {A, B, C}.
        QSet<QString> passed{from.zone};
        for (std::size_t j = i + 1; j < n; ++j) {
            const FeedStop& to = parts.stops.value(parts.trip.stops[j].stopId);
            passed.insert(to.zone);
            table[i][j] = parts.fares.fare(from.zone, to.zone, passed);
        }
    }
    return table;
}

}  // namespace

std::variant<FeedRoute, FeedProblem> buildFeedRoute(const FeedRouteParts& parts,
                                                    const FeedRequest& request, int number) {
    const FeedTrip& trip = parts.trip;
    // Has to come first: the lookups below use QHash::value, which returns a default FeedStop for
    // an unknown stop_id rather than failing.
    if (std::optional<FeedProblem> p = checkTripStops(trip, parts.stops)) return *p;
    FeedRoute out;
    out.number = number;
    out.routeId = parts.route.id;
    out.shortName = parts.route.shortName;
    out.longName = parts.route.longName;
    out.tripId = trip.id;
    out.direction = trip.direction;

    const std::size_t n = trip.stops.size();
    std::vector<bool> boards(n);
    // No ride starts at the last stop, whatever its pickup says: of 5 stops only indexes 0 to 3
    // can be true.
    for (std::size_t k = 0; k < n; ++k) boards[k] = k + 1 < n && trip.stops[k].boards;
    out.boardingStops = static_cast<int>(std::count(boards.begin(), boards.end(), true));
    // A ticket map may let a stop without pickup issue a ticket: every stop is priced then.
    const std::vector<bool> priced = usesTicketMap(request) ? std::vector<bool>(n, true) : boards;
    const FareTable table = fareTable(parts, priced);
    // Set before chooseTickets, which settles Auto by boardingStops and puts both counts in its
    // messages. The stages are counted whichever way is taken, as reportRoute shows them.
    out.stages = highestTicket(ticketsByStage(boards, table));
    const auto ticketsOr = chooseTickets(parts, boards, table, request, out);
    if (auto* p = std::get_if<FeedProblem>(&ticketsOr)) return *p;
    const std::vector<int>& tickets = std::get<std::vector<int>>(ticketsOr);
    out.highestTicket = highestTicket(tickets);

    out.stops.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        const FeedTripStop& s = trip.stops[k];
        const FeedStop& stop = parts.stops.value(s.stopId);
        const auto name = panelName(stop, s.stopId, request, out.warnings);
        if (auto* p = std::get_if<FeedProblem>(&name)) return *p;
        out.stops[k].StopName = std::get<QString>(name);
        out.stops[k].TicketNumber = static_cast<std::int16_t>(tickets[k]);
        out.stopIds << s.stopId;
        out.arrivals << s.arrival;
        out.departures << s.departure;
        // The first stop is not announced, so tape[k - 1] speaks of record k and the tape has one
        // entry fewer than the records.
        if (k == 0) continue;
        // Looked up with the name as the feed writes it, since the keys are the feed's text and
        // the widened StopName might not match. A reading that stopNameProblem rejects gives way
        // to StopName.
        QString spoken = parts.readings.of(s.stopId, stop.name);
        if (spoken.isEmpty() || stopNameProblem(spoken)) spoken = out.stops[k].StopName;
        out.tape.push_back({QStringLiteral("次は、%1です。").arg(spoken), 1, 1});
    }

    // Each ticket number is priced from the first stop that issues it to every stop after it.
    std::vector<bool> issued(kFareCellCount + 1, false);
    QStringList missing;
    int missingCount = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const int t = tickets[i];
        // The first stop to issue a number sets its fares; later ones with that number are passed
        // over. Counting from 0, tickets 1, 1, 2, 0 fill cell 0 of records 1 to 3 from stop 0, and
        // cell 1 of record 3 from stop 2.
        if (t == 0 || issued[static_cast<std::size_t>(t)]) continue;
        issued[static_cast<std::size_t>(t)] = true;
        for (std::size_t j = i + 1; j < n; ++j) {
            const std::optional<int> fare = table[i][j];
            if (fare) {
                // Ticket t sits in cell t - 1, since 0 stands for no ticket.
                out.stops[j].values[static_cast<std::size_t>(t - 1)] =
                    static_cast<std::int16_t>(*fare);
                continue;
            }
            // Every missing pair is counted but only the first ten are named: 13 pairs give the
            // count 13, ten names and a closing ほか.
            if (++missingCount <= kPairsNamed)
                missing << QStringLiteral("%1→%2").arg(out.stops[i].StopName,
                                                       out.stops[j].StopName);
        }
    }
    if (missingCount > 0) {
        const QString text =
            QStringLiteral(
                "系統「%1」の便「%2」で、運賃に当てはまる fare_rules.txt の行がない"
                "乗車停留所と降車停留所の組が %3 あります（%4%5）。")
                .arg(parts.route.id, trip.id, QString::number(missingCount),
                     missing.join(QStringLiteral("、")),
                     missingCount > kPairsNamed ? QStringLiteral(" ほか") : QString());
        if (request.strict)
            return FeedProblem{
                kFareRules, 0, {}, text + QStringLiteral("--strict なので作りません。")};
        out.warnings << text + QStringLiteral("その欄は空けてあります。");
    }
    return out;
}

std::variant<FeedRoute, FeedProblem> routeFromFeed(const FeedFiles& files,
                                                   const FeedRequest& request) {
    const auto routes = readFeedRoutes(files);
    if (auto* p = std::get_if<FeedProblem>(&routes)) return *p;
    const auto routeLine =
        findFeedRoute(std::get<std::vector<FeedRouteLine>>(routes), request.route);
    if (auto* p = std::get_if<FeedProblem>(&routeLine)) return *p;
    const FeedRouteLine& route = std::get<FeedRouteLine>(routeLine);
    // Settled before the trip is looked for, so a route without a usable number stops here and
    // costs no further reading.
    const auto number = feedRouteNumber(route, request);
    if (auto* p = std::get_if<FeedProblem>(&number)) return *p;

    const auto chosen = chooseFeedTrip(files, route, request);
    if (auto* p = std::get_if<FeedProblem>(&chosen)) return *p;
    const FeedTrip& trip = std::get<FeedTrip>(chosen);

    QSet<QString> wanted;
    for (const FeedTripStop& s : trip.stops) wanted.insert(s.stopId);
    const auto stops = readFeedStops(files, wanted);
    if (auto* p = std::get_if<FeedProblem>(&stops)) return *p;

    const auto tables = readFareTables(files, route.id);
    if (auto* p = std::get_if<FeedProblem>(&tables)) return *p;
    const FareTables& fareLines = std::get<FareTables>(tables);
    const auto fares = RouteFares::make(route.id, fareLines.rules, fareLines.attributes);
    if (auto* p = std::get_if<FeedProblem>(&fares)) return *p;

    const auto readings = FeedReadings::read(files);
    if (auto* p = std::get_if<FeedProblem>(&readings)) return *p;

    // FeedRouteParts holds references, some into the locals above, which outlive the call. The
    // FeedRoute that comes back holds its own values, so it can leave this function.
    return buildFeedRoute({route, trip, std::get<QHash<QString, FeedStop>>(stops),
                           std::get<RouteFares>(fares), std::get<FeedReadings>(readings)},
                          request, std::get<int>(number));
}

// Uses the same boarding rule as buildFeedRoute, so change the two together. checkTripStops is not
// run here, so parts.stops must already hold every stop of the trip.
FeedTicketPlan feedTicketPlan(const FeedRouteParts& parts) {
    const std::size_t n = parts.trip.stops.size();
    std::vector<bool> boards(n);
    for (std::size_t k = 0; k < n; ++k) boards[k] = k + 1 < n && parts.trip.stops[k].boards;
    return {ticketsByStop(boards), ticketsByStage(boards, fareTable(parts, boards))};
}

QByteArray tripTimesCsv(const FeedRoute& route) {
    QString text = QStringLiteral("index,stop_id,stop_name,arrival_time,departure_time\n");
    // StopName is the form made for the panel, so it may differ from the name in stops.txt.
    // QStringList::value gives an empty string past the end, so a short list leaves empty columns
    // instead of failing.
    for (std::size_t k = 0; k < route.stops.size(); ++k) {
        const qsizetype i = static_cast<qsizetype>(k);
        text += QString::number(k + 1) + u',' + csvField(route.stopIds.value(i)) + u',' +
                csvField(route.stops[k].StopName) + u',' + csvField(route.arrivals.value(i)) +
                u',' + csvField(route.departures.value(i)) + u'\n';
    }
    return text.toUtf8();
}

// Auto would come out as "each", but chooseTickets settles it before it stores a scheme in the
// route.
QString ticketSchemeName(TicketScheme scheme) {
    switch (scheme) {
        case TicketScheme::Stages:
            return QStringLiteral("stages");
        case TicketScheme::Map:
            return QStringLiteral("map");
        default:
            return QStringLiteral("each");
    }
}
