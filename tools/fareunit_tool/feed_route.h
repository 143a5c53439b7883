#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>
#include <vector>

#include "route/stop_table.h"
#include "sound/tape_file.h"
#include "tools/fareunit_tool/feed_table.h"

// A route of a GTFS-JP feed turned into a route fare file and its announcements.
//
// The route is picked by route_id, or by route_short_name when no route_id matches; its trip is
// the one asked for, or the trip with the most stops (of the direction asked for), the first in
// trips.txt among equals. The trip's stops in stop_sequence order are the records. Each stop
// where passengers board (every stop but the last, and none whose pickup_type is 1) issues a
// ticket number, 1 to 23: one number a boarding stop, or one a fare stage (a run of boarding
// stops whose fares to every later stop are the same), or as a ticket map gives them. Record j
// holds under ticket number t the fare from the first stop that issues t to stop j, when that
// stop comes before j, and 0 otherwise, which leaves the fare cell blank.

// How the boarding stops get their ticket numbers.
enum class TicketScheme {
    Auto,    // one a stage for a flat fare or beyond 23 boarding stops, else one a stop
    Each,    // one a boarding stop
    Stages,  // one a fare stage
    Map,     // as the ticket map says
};

struct FeedRequest {
    QString route;                 // a route_id or a route_short_name
    std::optional<int> direction;  // direction_id 0 or 1 of the trip to choose
    QString trip;                  // the trip_id to take; empty to choose one
    std::optional<int> number;     // the route number of the files, instead of the short name
    TicketScheme tickets = TicketScheme::Auto;
    // The ticket map: a UTF-8 CSV with the columns stop_id and ticket_number (0 for a stop that
    // issues no ticket, else 1 to 23; several stops may share one). ticketMapName names it in
    // messages.
    QString ticketMapName;
    QByteArray ticketMap;
    bool keepWidth = false;  // the stop names as the feed writes them, not in full width
    bool strict = false;     // refuse a missing fare or a character code page 932 lacks
};

struct FeedRoute {
    int number = 0;  // names the files: number.hy3, numbertp.csv and numbertimes.csv
    QString routeId, tripId, shortName, longName;
    std::optional<int> direction;  // of the trip
    std::vector<StopRecord> stops;
    // "次は、<reading>です。" for every stop after the first, each stepping the fares onto it.
    std::vector<TapeEntry> tape;
    int highestTicket = 0;
    int boardingStops = 0, stages = 0;         // the ticket numbers each way would take
    TicketScheme scheme = TicketScheme::Each;  // the way taken
    QStringList warnings;                      // what was changed or left blank, for the user
    // The trip's stop_id and times at each record.
    QStringList stopIds, arrivals, departures;
};

// The highest route number the console's keypad can enter (five digits).
inline constexpr int kMaxRouteNumber = 99999;

// The route and its announcements, or the first problem met, naming the file, line and field.
std::variant<FeedRoute, FeedProblem> routeFromFeed(const FeedFiles& files,
                                                   const FeedRequest& request);

struct FeedRouteLine;
struct FeedTrip;
struct FeedStop;
class RouteFares;
class FeedReadings;

// What a route is made from, read from the feed once for one route or for all.
struct FeedRouteParts {
    const FeedRouteLine& route;
    const FeedTrip& trip;
    const QHash<QString, FeedStop>& stops;  // at least those of the trip
    const RouteFares& fares;
    const FeedReadings& readings;
};

// The route of those parts under that number.
std::variant<FeedRoute, FeedProblem> buildFeedRoute(const FeedRouteParts& parts,
                                                    const FeedRequest& request, int number);

// The trip's times beside the route: a header line, then index (the record from 1), stop_id,
// stop_name, arrival_time, departure_time of each stop; UTF-8, LF.
QByteArray tripTimesCsv(const FeedRoute& route);

// "each", "stages" or "map", as --tickets names the ways.
QString ticketSchemeName(TicketScheme scheme);

// Ticket numbers of the trip one a boarding stop and one a fare stage, past 23 too.
struct FeedTicketPlan {
    std::vector<int> each, stages;
};
FeedTicketPlan feedTicketPlan(const FeedRouteParts& parts);
