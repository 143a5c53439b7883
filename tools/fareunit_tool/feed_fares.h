#pragma once

#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

#include "tools/fareunit_tool/feed_table.h"

// The fares of one route as a feed states them: fare_attributes.txt gives each fare_id its price,
// fare_rules.txt says where a fare applies, by route_id, by the zones of the boarding and
// alighting stops (origin_id, destination_id) and by the zones a ride passes through
// (contains_id).

// One line of fare_rules.txt.
struct FareRuleLine {
    QString fareId, routeId, originId, destinationId, containsId;
    int line = 0;
};

// One line of fare_attributes.txt: the price as written, read when a rule uses it.
struct FareAttributeLine {
    QString price;
    int line = 0;
};

// The rules that can apply to one route, each with its price, ready to price any ride on it.
//
// A rule applies to a ride when every field it fills matches: route_id the route, origin_id the
// zone of the boarding stop, destination_id that of the alighting stop. The contains_id lines of
// one fare_id (with the same route_id, origin_id and destination_id) make one rule together, which
// applies when the zones of the stops from boarding to alighting are exactly those zones. A rule
// that fills none of the three zone fields is the flat fare of its route (of every route without a
// route_id). Where several rules apply, the one that names more of origin, destination and
// contained zones wins, then one that names the route, then the lower price, then the earlier
// line.
class RouteFares {
public:
    // The rules of fare_rules.txt for this route, each priced from fare_attributes.txt; a rule
    // whose fare_id has no price, or whose price is not a whole number of yen from 0 to 32767 (a
    // fare cell's signed 16-bit value), is a problem.
    static std::variant<RouteFares, FeedProblem> make(
        const QString& routeId, const std::vector<FareRuleLine>& rules,
        const QHash<QString, FareAttributeLine>& attributes);

    // The fare from a stop in the origin zone to one in the destination zone, the ride passing
    // through the zones given (both ends included); nothing when no rule applies.
    std::optional<int> fare(const QString& origin, const QString& destination,
                            const QSet<QString>& zonesPassed) const;

private:
    struct Rule {
        QString originId, destinationId;
        std::optional<QSet<QString>> contains;
        bool namesRoute = false;
        int price = 0;
        int line = 0;
    };
    std::vector<Rule> rules_;
    // The rules by their origin_id and destination_id (either may be empty), so that a feed
    // with a rule for every pair of stops is priced without walking all of its rules.
    QHash<QPair<QString, QString>, std::vector<std::size_t>> byZones_;
};

// The lines of fare_attributes.txt by fare_id (the first of each) and those of fare_rules.txt for
// the route (every line when routeId is empty).
struct FareTables {
    QHash<QString, FareAttributeLine> attributes;
    std::vector<FareRuleLine> rules;
};
std::variant<FareTables, FeedProblem> readFareTables(const FeedFiles& files,
                                                     const QString& routeId);

// What kind of fares a route has, for a list of routes.
enum class FareKind { None, Flat, Zones };
FareKind fareKind(const QString& routeId, const std::vector<FareRuleLine>& rules);
