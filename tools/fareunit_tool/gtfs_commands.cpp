// gtfs routes and gtfs stops: what a GTFS-JP feed holds, seen before a route is built.

#include <QSet>

#include "tools/fareunit_tool/csv_reader.h"
#include "tools/fareunit_tool/feed_archive.h"
#include "tools/fareunit_tool/feed_catalog.h"
#include "tools/fareunit_tool/feed_fares.h"
#include "tools/fareunit_tool/feed_output.h"
#include "tools/fareunit_tool/feed_readings.h"
#include "tools/fareunit_tool/tool_commands.h"

namespace {

// Shows what a feed holds without building any route files. gtfsRoutes reads the whole catalog and
// tries to build each route and direction in memory, to show its size, the ticket numbers it needs
// and why it may be refused. gtfsStops follows a single route step by step, from its line in
// routes.txt to its trip, stops, fares and ticket plan, where each step needs the result of the
// one before. It then writes a ticket map or prints a table. Both open the feed through openFeed
// and lay out their rows with tableText.
QString fareKindText(FareKind kind) {
    switch (kind) {
        case FareKind::Zones:
            return QStringLiteral("区間");
        case FareKind::Flat:
            return QStringLiteral("均一");
        default:
            return QStringLiteral("なし");
    }
}

// The rows as a table for the terminal, each column as wide as its widest cell, or as CSV.
QString tableText(const std::vector<QStringList>& rows, bool csv) {
    QString text;
    if (csv) {
        // The CSV form returns before any widths are worked out, so its cells carry no padding.
        for (const QStringList& row : rows) {
            QStringList fields;
            for (const QString& cell : row) fields << csvField(cell);
            text += fields.join(u',') + u'\n';
        }
        return text;
    }
    std::vector<int> widths;
    for (const QStringList& row : rows)
        for (qsizetype c = 0; c < row.size(); ++c) {
            // c rises by one at a time, so adding one entry is enough to make room for it. Rows
            // may differ in length.
            if (widths.size() <= static_cast<std::size_t>(c)) widths.push_back(0);
            // Widths come from displayWidth and not from the number of characters. A column whose
            // cells measure 3 and 5 becomes 5 wide, and two blanks then part it from the next.
            widths[static_cast<std::size_t>(c)] =
                std::max(widths[static_cast<std::size_t>(c)], displayWidth(row[c]));
        }
    for (const QStringList& row : rows) {
        QString line;
        // The last cell of a row isn't padded, so lines don't end in blanks.
        for (qsizetype c = 0; c < row.size(); ++c)
            line += c + 1 < row.size()
                        ? padded(row[c], widths[static_cast<std::size_t>(c)]) + QStringLiteral("  ")
                        : row[c];
        text += line + u'\n';
    }
    return text;
}

// The caller's unique_ptr owns the archive, and the returned pointer is only borrowed from it. The
// archive is kept on failure too, because the callers then ask it for unreadable() to pick their
// exit status.
std::optional<FeedArchive*> openFeed(const Invocation& call, std::unique_ptr<FeedArchive>& feed) {
    feed = std::make_unique<FeedArchive>(call.files.first());
    if (feed->problem().isEmpty()) return feed.get();
    call.io.error(call.files.first(), feed->problem());
    return std::nullopt;
}

int gtfsRoutes(const Invocation& call) {
    std::unique_ptr<FeedArchive> feed;
    if (!openFeed(call, feed)) return feed->unreadable() ? kUsage : kProblem;
    // The reader refers to the caller's unique_ptr, so feed must stay in place while the catalog
    // is read.
    const auto catalogOr =
        FeedCatalog::read([&feed](const QString& name) { return feed->read(name); });
    // Only a problem of the catalog itself ends the command. A problem of one route becomes text
    // in that route's row.
    if (const auto* p = std::get_if<FeedProblem>(&catalogOr)) {
        call.io.error(call.files.first(), feedProblemText(*p));
        return kProblem;
    }
    const FeedCatalog& catalog = std::get<FeedCatalog>(catalogOr);
    std::vector<QStringList> rows{
        {QStringLiteral("route_id"), QStringLiteral("direction_id"), QStringLiteral("系統名"),
         QStringLiteral("行き先・経路"), QStringLiteral("便"), QStringLiteral("停留所"),
         QStringLiteral("乗車停留所"), QStringLiteral("整理券(停留所ごと)"),
         QStringLiteral("整理券(段階)"), QStringLiteral("運賃"), QStringLiteral("作れるか")}};
    // Left at its defaults, since this command takes no route options; only the direction is set
    // for each entry.
    FeedRequest request;
    for (const FeedCatalog::Entry& e : catalog.entries()) {
        QStringList row{e.route.id,
                        e.direction ? QString::number(*e.direction) : QStringLiteral("-"),
                        e.route.shortName, e.route.longName, QString::number(e.trips)};
        FeedRequest one = request;
        one.direction = e.direction;
        // Nothing is written here, so the number passed doesn't matter and 0 will do for every
        // entry.
        const auto built = catalog.build(e, one, 0);
        const FeedRoute* route = std::get_if<FeedRoute>(&built);
        const FeedTrip* trip = std::get_if<FeedTrip>(&e.trip);
        const auto& fares = catalog.fares(e.route.id);
        if (route) {
            // The count of boarding stops appears twice because it fills two columns: the boarding
            // stops, and the tickets needed when each such stop has its own number.
            row << QString::number(route->stops.size()) << QString::number(route->boardingStops)
                << QString::number(route->boardingStops) << QString::number(route->stages);
        } else if (trip && std::holds_alternative<RouteFares>(fares)) {
            // Why it cannot be built may be the numbers it would take.
            const FeedTicketPlan plan = feedTicketPlan(
                {e.route, *trip, catalog.stops(), std::get<RouteFares>(fares), catalog.readings()});
            // The highest number in the plan serves as the count. max_element is dereferenced at
            // once, so the plan must have at least one stop.
            const int boarding = *std::max_element(plan.each.begin(), plan.each.end());
            row << QString::number(trip->stops.size()) << QString::number(boarding)
                << QString::number(boarding)
                << QString::number(*std::max_element(plan.stages.begin(), plan.stages.end()));
        } else {
            // Without a trip or fares nothing can be counted. The four dashes keep the fare kind
            // and the verdict under their headings.
            row << QStringLiteral("-") << QStringLiteral("-") << QStringLiteral("-")
                << QStringLiteral("-");
        }
        row << fareKindText(catalog.fareKind(e.route.id));
        // When route is null, built holds a FeedProblem, so the std::get in the other branch can't
        // throw.
        row << (route
                    ? QStringLiteral("作れる")
                    : QStringLiteral("作れない: ") + feedProblemText(std::get<FeedProblem>(built)));
        rows.push_back(row);
    }
    call.io.out(tableText(rows, call.isSet(QStringLiteral("csv"))));
    // Routes that can't be built don't change the status here, unlike with route from-gtfs --all:
    // showing them is part of the answer.
    return kDone;
}

int gtfsStops(const Invocation& call) {
    FeedRequest request;
    if (std::optional<int> status = readFeedRequest(call, request)) return *status;
    // The route is checked before the feed is opened, so a call without one ends without reading
    // any file.
    if (request.route.isEmpty()) {
        call.io.error({}, QStringLiteral("系統を --route で指定してください。"));
        return kUsage;
    }
    std::unique_ptr<FeedArchive> feed;
    if (!openFeed(call, feed)) return feed->unreadable() ? kUsage : kProblem;
    const FeedFiles files = [&feed](const QString& name) { return feed->read(name); };
    // Reports the problem against the feed's path and gives the exit status, so each step below
    // can end the command in one line.
    auto fail = [&call](const FeedProblem& p) {
        call.io.error(call.files.first(), feedProblemText(p));
        return kProblem;
    };
    const auto routes = readFeedRoutes(files);
    if (auto* p = std::get_if<FeedProblem>(&routes)) return fail(*p);
    const auto route = findFeedRoute(std::get<std::vector<FeedRouteLine>>(routes), request.route);
    if (auto* p = std::get_if<FeedProblem>(&route)) return fail(*p);
    const FeedRouteLine& line = std::get<FeedRouteLine>(route);
    const auto tripOr = chooseFeedTrip(files, line, request);
    if (auto* p = std::get_if<FeedProblem>(&tripOr)) return fail(*p);
    const FeedTrip& trip = std::get<FeedTrip>(tripOr);
    // A set, because a trip may pass the same stop twice. It isn't empty, as chooseFeedTrip gives
    // at least two stops; an empty set would make readFeedStops read every stop.
    QSet<QString> wanted;
    for (const FeedTripStop& s : trip.stops) wanted.insert(s.stopId);
    const auto stopsOr = readFeedStops(files, wanted);
    if (auto* p = std::get_if<FeedProblem>(&stopsOr)) return fail(*p);
    const auto& stops = std::get<QHash<QString, FeedStop>>(stopsOr);
    // This must come before the lookups below: QHash::value gives an empty FeedStop for an unknown
    // stop_id, so a missing stop would show up as one without name or zone.
    if (std::optional<FeedProblem> p = checkTripStops(trip, stops)) return fail(*p);
    const auto tables = readFareTables(files, line.id);
    if (auto* p = std::get_if<FeedProblem>(&tables)) return fail(*p);
    const auto fares = RouteFares::make(line.id, std::get<FareTables>(tables).rules,
                                        std::get<FareTables>(tables).attributes);
    if (auto* p = std::get_if<FeedProblem>(&fares)) return fail(*p);
    // The plan takes readings as an input, but this command neither reads nor shows them, so it
    // passes an empty set.
    const FeedReadings none;
    const FeedTicketPlan plan =
        feedTicketPlan({line, trip, stops, std::get<RouteFares>(fares), none});

    const QString output = call.value(QStringLiteral("output"));
    if (!output.isEmpty()) {
        // A ticket map as --tickets reads it, the names and zones beside the numbers.
        QString map = QStringLiteral("stop_id,ticket_number,stop_name,zone_id\n");
        // trip.stops and plan.stages run in parallel, so k picks the same stop in both. A stop
        // without a stage is written with its plain number here, where the table shows a dash.
        for (std::size_t k = 0; k < trip.stops.size(); ++k) {
            const FeedStop& s = stops.value(trip.stops[k].stopId);
            map += QStringList{csvField(trip.stops[k].stopId), QString::number(plan.stages[k]),
                               csvField(s.name), csvField(s.zone)}
                       .join(u',') +
                   u'\n';
        }
        if (!call.io.write(output, map.toUtf8())) return kUsage;
        const int highest = *std::max_element(plan.stages.begin(), plan.stages.end());
        // The map is written before this check and the status stays kDone. With 25 stages the user
        // gets a file with numbers up to 25 and a warning to renumber it.
        if (highest > 23)
            call.io.warn(output,
                         QStringLiteral("運賃の段階が %1 あります。整理券番号は 23 までなので、"
                                        "番号を書き直してください。")
                             .arg(highest));
        // With -o the map takes the place of the table, which isn't printed.
        return kDone;
    }
    call.io.info(QStringLiteral("系統「%1」の便「%2」: 停留所 %3 か所\n")
                     .arg(line.id, trip.id, QString::number(trip.stops.size())));
    std::vector<QStringList> rows{{QStringLiteral("番号"), QStringLiteral("stop_id"),
                                   QStringLiteral("停留所名"), QStringLiteral("zone_id"),
                                   QStringLiteral("乗車"), QStringLiteral("段階")}};
    // Rows are in running order and numbered from 1, so the stop at k = 0 is shown as 1.
    for (std::size_t k = 0; k < trip.stops.size(); ++k) {
        const FeedStop& s = stops.value(trip.stops[k].stopId);
        // plan.each only decides the boarding mark, while plan.stages is shown as a number. In
        // both, a value of 0 or less becomes a dash.
        rows.push_back(
            {QString::number(k + 1), trip.stops[k].stopId, s.name, s.zone,
             plan.each[k] > 0 ? QStringLiteral("○") : QStringLiteral("-"),
             plan.stages[k] > 0 ? QString::number(plan.stages[k]) : QStringLiteral("-")});
    }
    call.io.out(tableText(rows, call.isSet(QStringLiteral("csv"))));
    return kDone;
}

}  // namespace

std::vector<ToolCommand> gtfsCommands() {
    QList<QCommandLineOption> stopOptions = feedRouteOptions();
    // Here -o names the CSV file itself, and the program doesn't make a folder for it.
    stopOptions << QCommandLineOption(
                       {QStringLiteral("o"), QStringLiteral("output")},
                       QStringLiteral("停留所ごとの整理券番号（運賃の段階）を --tickets に渡せる "
                                      "CSV として書き出す"),
                       QStringLiteral("MAP.csv"))
                << QCommandLineOption(QStringLiteral("csv"), QStringLiteral("表を CSV で出す"));
    return {
        {QStringLiteral("gtfs routes"),
         QStringLiteral("FEED [--csv]"),
         QStringLiteral("GTFS-JP のフィードの系統を一覧にする"),
         QStringLiteral(
             "フィードのすべての系統を方向ごとに、便の数、最も長い便の停留所と乗車停留所の数、\n"
             "要る整理券番号の数（停留所ごとと運賃の段階ごと）、運賃の種類（区間・均一・なし）、\n"
             "route from-gtfs で作れるか（作れないときはその理由）とともに示します。"),
         {QCommandLineOption(QStringLiteral("csv"), QStringLiteral("表を CSV で出す"))},
         {},
         1,
         1,
         gtfsRoutes},
        {QStringLiteral("gtfs stops"),
         QStringLiteral("FEED --route ROUTE [--direction 0|1 | --trip TRIP_ID] [-o MAP.csv]"),
         QStringLiteral("系統の便の停留所と運賃の段階を示す"),
         QStringLiteral(
             "route from-gtfs が使う便の停留所を走る順に、stop_id、停留所名、zone_id と運賃の\n"
             "段階の番号とともに示します。-o では、そのまま --tickets に渡せる整理券番号の表を\n"
             "書き出します。"),
         stopOptions,
         {},
         1,
         1,
         gtfsStops},
    };
}
