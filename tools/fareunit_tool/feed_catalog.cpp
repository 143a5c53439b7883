/*
 * Reads the tables of a feed once and keeps, for each route and direction, one trip to build from.
 * read() groups the trips, picks the one with the most stops for each entry, fetches the stops of
 * all picked trips in one call, then adds stops, fares and readings. A table that cannot be read
 * ends read() with its problem, while a route without trips or with faulty fares keeps the problem
 * in the catalog, so that other routes can still be built. build() then works from the stored data
 * and reports such a problem only for the entry asked for.
 */
#include "tools/fareunit_tool/feed_catalog.h"

#include <map>

std::variant<FeedCatalog, FeedProblem> FeedCatalog::read(const FeedFiles& files) {
    FeedCatalog catalog;
    const auto routesOr = readFeedRoutes(files);
    if (auto* p = std::get_if<FeedProblem>(&routesOr)) return *p;
    const auto tripsOr = readFeedTrips(files, false);
    if (auto* p = std::get_if<FeedProblem>(&tripsOr)) return *p;
    const auto countsOr = countTripStops(files);
    if (auto* p = std::get_if<FeedProblem>(&countsOr)) return *p;
    const auto& routes = std::get<std::vector<FeedRouteLine>>(routesOr);
    const auto& trips = std::get<std::vector<FeedTripLine>>(tripsOr);
    const auto& counts = std::get<QHash<QString, int>>(countsOr);

    // Each route's trips by direction (-1 for none), in trips.txt order.
    QHash<QString, std::map<int, std::vector<const FeedTripLine*>>> byRoute;
    // The lists hold pointers into trips, which must stay unchanged until the entries are made.
    for (const FeedTripLine& t : trips) byRoute[t.routeId][t.direction.value_or(-1)].push_back(&t);

    std::vector<FeedTripLine> chosen;  // the trip of each entry, in entry order
    for (const FeedRouteLine& r : routes) {
        // A copy, because the erase below must not change byRoute, which a repeated route id would
        // read again.
        auto groups = byRoute.value(r.id);
        // Trips without a direction make an entry only where no trip has one.
        if (groups.size() > 1) groups.erase(-1);
        if (groups.empty()) {
            catalog.entries_.push_back(
                {r, std::nullopt, 0,
                 FeedProblem{QStringLiteral("trips.txt"),
                             0,
                             {},
                             QStringLiteral("系統「%1」の便がありません。").arg(r.id)}});
            // A blank trip holds the place, since chosen, entries_, stopsOf and stopCounts are
            // matched by index below.
            chosen.push_back({});
            continue;
        }
        for (const auto& [direction, list] : groups) {
            const FeedTripLine* best = list.front();
            // Only a greater count replaces the pick, so the earlier line of trips.txt wins a tie:
            // with 12, 15 and 15 stops the second trip is taken. A trip missing from counts has 0.
            for (const FeedTripLine* t : list)
                if (counts.value(t->id) > counts.value(best->id)) best = t;
            catalog.entries_.push_back({r, direction < 0 ? std::nullopt : std::optional(direction),
                                        static_cast<int>(list.size()), FeedTrip{}});
            chosen.push_back(*best);
        }
    }
    std::vector<int> stopCounts;
    auto stopsOr = readTripStops(files, chosen, stopCounts);
    if (auto* p = std::get_if<FeedProblem>(&stopsOr)) return *p;
    auto& stopsOf = std::get<std::vector<std::vector<FeedTripStop>>>(stopsOr);
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        Entry& e = catalog.entries_[i];
        if (std::holds_alternative<FeedProblem>(e.trip)) continue;
        e.trip = orderedTrip(chosen[i], std::move(stopsOf[i]), stopCounts[i]);
    }

    auto allStops = readFeedStops(files, {});
    if (auto* p = std::get_if<FeedProblem>(&allStops)) return *p;
    catalog.stops_ = std::move(std::get<QHash<QString, FeedStop>>(allStops));
    auto tables = readFareTables(files, {});
    if (auto* p = std::get_if<FeedProblem>(&tables)) return *p;
    const FareTables& fareLines = std::get<FareTables>(tables);
    // Splitting the rules once spares each route a walk over all of them. Rules without a route go
    // after the route's own, which does not affect a fare, as RouteFares breaks ties by line
    // number.
    QHash<QString, std::vector<FareRuleLine>> rulesOf;
    std::vector<FareRuleLine> everyRoute;
    for (const FareRuleLine& r : fareLines.rules)
        (r.routeId.isEmpty() ? everyRoute : rulesOf[r.routeId]).push_back(r);
    for (const FeedRouteLine& r : routes) {
        if (catalog.fares_.contains(r.id)) continue;
        std::vector<FareRuleLine> own = rulesOf.value(r.id);
        own.insert(own.end(), everyRoute.begin(), everyRoute.end());
        catalog.fares_.insert(r.id, RouteFares::make(r.id, own, fareLines.attributes));
        catalog.fareKinds_.insert(r.id, ::fareKind(r.id, own));
    }
    auto readings = FeedReadings::read(files);
    if (auto* p = std::get_if<FeedProblem>(&readings)) return *p;
    catalog.readings_ = std::move(std::get<FeedReadings>(readings));
    return catalog;
}

const std::variant<RouteFares, FeedProblem>& FeedCatalog::fares(const QString& routeId) const {
    return *fares_.constFind(routeId);  // every route of the catalog has its fares
}

FareKind FeedCatalog::fareKind(const QString& routeId) const {
    return fareKinds_.value(routeId, FareKind::None);
}

std::variant<FeedRoute, FeedProblem> FeedCatalog::build(const Entry& entry,
                                                        const FeedRequest& request,
                                                        int number) const {
    if (auto* p = std::get_if<FeedProblem>(&entry.trip)) return *p;
    const auto& routeFares = fares(entry.route.id);
    if (auto* p = std::get_if<FeedProblem>(&routeFares)) return *p;
    return buildFeedRoute({entry.route, std::get<FeedTrip>(entry.trip), stops_,
                           std::get<RouteFares>(routeFares), readings_},
                          request, number);
}
