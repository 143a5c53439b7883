#pragma once

#include <QByteArray>
#include <QString>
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
// where passengers board (every stop but the last, and none whose pickup_type is 1) issues the
// next ticket number, 1 to 23, unless a ticket map gives the numbers. Record j holds under
// ticket number t the fare from the first stop that issues t to stop j, when that stop comes
// before j, and 0 otherwise, which leaves the fare cell blank.

struct FeedRequest {
    QString route;                 // a route_id or a route_short_name
    std::optional<int> direction;  // direction_id 0 or 1 of the trip to choose
    QString trip;                  // the trip_id to take; empty to choose one
    std::optional<int> number;     // the route number of the files, instead of the short name
    // The ticket map: a UTF-8 CSV with the columns stop_id and ticket_number (0 for a stop that
    // issues no ticket, else 1 to 23; several stops may share one). ticketMapName names it in
    // messages; empty for none.
    QString ticketMapName;
    QByteArray ticketMap;
};

struct FeedRoute {
    int number = 0;  // names the files: number.hy3 and numbertp.csv
    QString routeId, tripId;
    std::vector<StopRecord> stops;
    // "次は、<stop>です。" for every stop after the first, each stepping the fares onto it.
    std::vector<TapeEntry> tape;
    int highestTicket = 0;
};

// The highest route number the console's keypad can enter (five digits).
inline constexpr int kMaxRouteNumber = 99999;

// The route and its announcements, or the first problem met, naming the file, line and field.
std::variant<FeedRoute, FeedProblem> routeFromFeed(const FeedFiles& files,
                                                   const FeedRequest& request);
