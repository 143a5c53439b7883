#pragma once

#include <QHash>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

#include "tools/fareunit_tool/feed_route.h"
#include "tools/fareunit_tool/feed_table.h"

// Which route of a feed, which of its trips and which stops: what of routes.txt, trips.txt,
// stop_times.txt and stops.txt that a route fare file is made from.

// A route as routes.txt has it, with its line there.
struct FeedRouteLine {
    QString id, shortName;
    int line = 0;
};

// A stop of the trip as stop_times.txt has it.
struct FeedTripStop {
    QString stopId;
    qint64 sequence = 0;
    bool boards = true;  // passengers may board here (pickup_type is not 1)
    int line = 0;        // its line in stop_times.txt
};

// The trip the route is made from.
struct FeedTrip {
    QString id;
    std::vector<FeedTripStop> stops;  // in running order
};

// A stop as stops.txt has it, with its line there.
struct FeedStop {
    QString name, zone;
    int line = 0;
};

// The line of routes.txt of that route_id or else of that route_short_name.
std::variant<FeedRouteLine, FeedProblem> findFeedRoute(const FeedFiles& files,
                                                       const QString& wanted);

// The number that names the route's files: the one asked for, or its short name of one to five
// digits.
std::variant<int, FeedProblem> feedRouteNumber(const FeedRouteLine& route,
                                               const FeedRequest& request);

// The trip asked for, or the route's trip with the most stops (in the direction asked for), with
// its stops in stop_sequence order: 2 to 301 of them.
std::variant<FeedTrip, FeedProblem> chooseFeedTrip(const FeedFiles& files,
                                                   const FeedRouteLine& route,
                                                   const FeedRequest& request);

// The stops.txt line of every stop of the trip, by stop_id, each name one that a route fare file
// and an announcement line can hold.
std::variant<QHash<QString, FeedStop>, FeedProblem> readFeedStops(const FeedFiles& files,
                                                                  const FeedTrip& trip);
