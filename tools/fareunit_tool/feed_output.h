#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "tools/fareunit_tool/feed_route.h"
#include "tools/fareunit_tool/tool_command.h"

// What route from-gtfs and the gtfs commands share: the feed's problems as messages, the route
// options of the command line, and the files written for a route.

// The feed's problem as "file line field: message".
QString feedProblemText(const FeedProblem& p);

// The --route, --direction, --trip, --tickets, --keep-width and --strict options into the
// request; an exit status when the command line is wrong (said on stderr).
std::optional<int> readFeedRequest(const Invocation& call, FeedRequest& request);

// The options that choose a route and its trip: --route, --direction and --trip.
QList<QCommandLineOption> feedRouteOptions();

// One line of DIR/index.csv: a route number and the route and direction it holds.
struct IndexLine {
    int number = 0;
    QString routeId;
    QString direction;  // "0", "1" or empty
    QString shortName, longName;
    int stops = 0, tickets = 0;
    QString result;  // "ok", or why the route was not built
};

// The lines of DIR/index.csv; none when there is no such file or it cannot be read.
std::vector<IndexLine> readIndex(const QString& folder);
// Writes DIR/index.csv, lines in the order given.
bool writeIndex(const ToolIo& io, const QString& folder, const std::vector<IndexLine>& lines);

// The index line of a route built.
IndexLine indexLine(const FeedRoute& route);

// Writes N.hy3, Ntp.csv and Ntimes.csv into the folder, each through a temporary file that
// replaces the old one at the end; false when one could not be written (said on stderr).
bool writeRouteFiles(const ToolIo& io, const QString& folder, const FeedRoute& route);

// Says the route's warnings on stderr and, verbose, its ticket numbers on stdout.
void reportRoute(const ToolIo& io, const QString& feedPath, const FeedRoute& route, bool verbose);
