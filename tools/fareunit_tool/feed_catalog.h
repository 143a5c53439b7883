#pragma once

#include <QHash>
#include <optional>
#include <variant>
#include <vector>

#include "tools/fareunit_tool/feed_fares.h"
#include "tools/fareunit_tool/feed_readings.h"
#include "tools/fareunit_tool/feed_route.h"
#include "tools/fareunit_tool/feed_trip.h"

// Every route of a feed in each of its directions, read once: what lists a feed's routes and
// builds them all.
class FeedCatalog {
public:
    // One route in one direction (none when its trips have no direction_id), with the trip its
    // file would be made from or why there is none.
    struct Entry {
        FeedRouteLine route;
        std::optional<int> direction;
        int trips = 0;
        std::variant<FeedTrip, FeedProblem> trip;
    };

    static std::variant<FeedCatalog, FeedProblem> read(const FeedFiles& files);

    const std::vector<Entry>& entries() const { return entries_; }
    const QHash<QString, FeedStop>& stops() const { return stops_; }
    const FeedReadings& readings() const { return readings_; }
    FareKind fareKind(const QString& routeId) const;

    // The route of the entry under that number, as route from-gtfs builds it alone.
    std::variant<FeedRoute, FeedProblem> build(const Entry& entry, const FeedRequest& request,
                                               int number) const;
    // The fares of the route.
    const std::variant<RouteFares, FeedProblem>& fares(const QString& routeId) const;

private:
    std::vector<Entry> entries_;
    QHash<QString, FeedStop> stops_;
    // Each route's fares, made once from the rules that name it and those that name no route.
    QHash<QString, std::variant<RouteFares, FeedProblem>> fares_;
    QHash<QString, FareKind> fareKinds_;
    FeedReadings readings_;
};
