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
    QString id, shortName, longName;
    int line = 0;
};

// A stop of the trip as stop_times.txt has it.
struct FeedTripStop {
    QString stopId;
    qint64 sequence = 0;
    bool boards = true;          // passengers may board here (pickup_type is not 1)
    int line = 0;                // its line in stop_times.txt
    QString arrival, departure;  // as written, HH:MM:SS
};

// The trip the route is made from.
struct FeedTrip {
    QString id;
    std::optional<int> direction;     // its direction_id, when it has one
    std::vector<FeedTripStop> stops;  // in running order
};

// A stop as stops.txt has it, with its line there.
struct FeedStop {
    QString name, zone;
    int line = 0;
};

// A line of trips.txt.
struct FeedTripLine {
    QString routeId, id;
    std::optional<int> direction;
    int line = 0;
};

// Every line of routes.txt.
std::variant<std::vector<FeedRouteLine>, FeedProblem> readFeedRoutes(const FeedFiles& files);

// The line of routes.txt of that route_id or else of that route_short_name.
std::variant<FeedRouteLine, FeedProblem> findFeedRoute(const std::vector<FeedRouteLine>& routes,
                                                       const QString& wanted);

// True for a route_short_name of one to five digits, which can name a route's files.
bool isRouteNumber(const QString& shortName);

// The number that names the route's files: the one asked for, or its short name of one to five
// digits.
std::variant<int, FeedProblem> feedRouteNumber(const FeedRouteLine& route,
                                               const FeedRequest& request);

// Every line of trips.txt; checkDirection requires the direction_id column and refuses a value
// other than 0, 1 or empty.
std::variant<std::vector<FeedTripLine>, FeedProblem> readFeedTrips(const FeedFiles& files,
                                                                   bool checkDirection);

// The stop_times.txt lines of each of the trips, in the order of the file, kept up to one more
// than a route can hold; the rest only counted in counts.
std::variant<std::vector<std::vector<FeedTripStop>>, FeedProblem> readTripStops(
    const FeedFiles& files, const std::vector<FeedTripLine>& trips, std::vector<int>& counts);

// How many lines of stop_times.txt each trip_id has.
std::variant<QHash<QString, int>, FeedProblem> countTripStops(const FeedFiles& files);

// The trip with its stops put in stop_sequence order: 2 to 301 of them, no sequence twice.
std::variant<FeedTrip, FeedProblem> orderedTrip(const FeedTripLine& trip,
                                                std::vector<FeedTripStop> stops, int count);

// The trip asked for, or the route's trip with the most stops (in the direction asked for), with
// its stops in stop_sequence order: 2 to 301 of them.
std::variant<FeedTrip, FeedProblem> chooseFeedTrip(const FeedFiles& files,
                                                   const FeedRouteLine& route,
                                                   const FeedRequest& request);

// The stops.txt line of every stop wanted by stop_id (every stop when wanted is empty).
std::variant<QHash<QString, FeedStop>, FeedProblem> readFeedStops(const FeedFiles& files,
                                                                  const QSet<QString>& wanted);

// The trip's stops as stops.txt has them; a stop_id that it lacks is a problem.
std::optional<FeedProblem> checkTripStops(const FeedTrip& trip,
                                          const QHash<QString, FeedStop>& stops);
