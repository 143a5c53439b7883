// route from-gtfs: the route fare file, the announcement file and the trip's times of one route
// of a GTFS-JP feed, or of every route with --all.

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "tools/fareunit_tool/feed_archive.h"
#include "tools/fareunit_tool/feed_catalog.h"
#include "tools/fareunit_tool/feed_output.h"
#include "tools/fareunit_tool/feed_trip.h"
#include "tools/fareunit_tool/tool_commands.h"

namespace {

// Makes the files of one route, or of each route and direction in the feed, and records them in
// the folder's index. routeFromGtfs settles the options before it opens the feed, then hands one
// FeedArchive and one FeedRequest to buildOne or buildAll. Both read the feed before they make the
// folder, and a route's number is fixed before its files are written, because the file names come
// from it. The index is written last: buildOne changes one line of the index it finds, while
// buildAll starts an empty one and also lists the routes it had to refuse.
bool makeFolder(const ToolIo& io, const QString& output) {
    if (QDir().mkpath(output)) return true;
    io.error(output, QStringLiteral("フォルダーを作れません。"));
    return false;
}

// No direction_id gives an empty text, not "0", so that a route without a direction stays distinct
// from direction 0 when freeNumber compares it with an index line.
QString directionText(const std::optional<int>& d) { return d ? QString::number(*d) : QString(); }

// The number a route built alone takes: its own, unless the folder's index gives that number to
// another route or direction; then the next number free in the index and in the folder.
int freeNumber(const ToolIo& io, const QString& output, const FeedRoute& route, bool asked) {
    // A number given with --number is taken as it is, even when the index has it for another
    // route; buildOne then replaces that index line.
    if (asked) return route.number;
    const std::vector<IndexLine> index = readIndex(output);
    // The map points into index, so index must stay alive and unchanged as long as taken and there
    // are in use.
    QHash<int, const IndexLine*> taken;
    for (const IndexLine& l : index) taken.insert(l.number, &l);
    const IndexLine* there = taken.value(route.number);
    // A number that the index doesn't list, or lists for this same route_id and direction, is
    // kept, so building a route again replaces its own files instead of taking a new number each
    // time.
    if (!there ||
        (there->routeId == route.routeId && there->direction == directionText(route.direction)))
        return route.number;
    // The folder is looked at as well as the index, since it may hold a file that the index
    // doesn't list. If 12 belongs to the other direction and 13.hy3 exists, n goes from 13 to 14.
    int n = route.number + 1;
    while (n <= kMaxRouteNumber &&
           (taken.contains(n) ||
            QFileInfo::exists(QDir(output).filePath(QString::number(n) + QStringLiteral(".hy3")))))
        ++n;
    if (n > kMaxRouteNumber) return route.number;
    // Here there is never null, because a number missing from the index has already returned
    // above.
    io.warn(output, QStringLiteral("系統番号 %1 は route_id「%2」direction_id %3 のファイルなので、"
                                   "この系統は %4 にしました（--number で指定できます）。")
                        .arg(QString::number(route.number), there->routeId,
                             there->direction.isEmpty() ? QStringLiteral("なし") : there->direction,
                             QString::number(n)));
    return n;
}

// Builds the files in memory first and writes them only when the whole route could be made,
// each through a temporary file that replaces the old one at the end, so that a refused feed
// leaves nothing.
int buildOne(const Invocation& call, const FeedArchive& feed, const FeedRequest& request,
             const QString& output) {
    const QString& feedPath = call.files.first();
    // The reader holds the archive by reference, so feed must outlive this call.
    auto built = routeFromFeed([&feed](const QString& name) { return feed.read(name); }, request);
    if (const auto* p = std::get_if<FeedProblem>(&built)) {
        // A problem of the ticket map names the map by its own path.
        call.io.error(p->file == request.ticketMapName ? QString() : feedPath, feedProblemText(*p));
        return kProblem;
    }
    FeedRoute& route = std::get<FeedRoute>(built);
    // The folder is made only now, so a feed that was refused above doesn't even leave an empty
    // folder.
    if (!makeFolder(call.io, output)) return kUsage;
    // This must come before the report, the files and the index line, which all take the route
    // with its final number.
    route.number = freeNumber(call.io, output, route, request.number.has_value());
    reportRoute(call.io, feedPath, route, call.isSet(QStringLiteral("verbose")));
    if (!writeRouteFiles(call.io, output, route)) return kUsage;
    std::vector<IndexLine> index = readIndex(output);
    // Any line with this number goes before the new one is added, so the index has one line for it
    // however often the route is built. The lines of other numbers are kept.
    std::erase_if(index, [&](const IndexLine& l) { return l.number == route.number; });
    index.push_back(indexLine(route));
    // The new line was added at the end, so the sort puts it in its place by number.
    std::sort(index.begin(), index.end(),
              [](const IndexLine& a, const IndexLine& b) { return a.number < b.number; });
    if (!writeIndex(call.io, output, index)) return kUsage;
    const QDir out(output);
    const QString n = QString::number(route.number);
    call.io.info(
        QStringLiteral("系統 %1（route_id「%2」）の便「%3」: 停留所 %4 か所、整理券番号 1〜%5\n"
                       "%6\n%7\n%8\n")
            .arg(n, route.routeId, route.tripId, QString::number(route.stops.size()),
                 QString::number(route.highestTicket), out.filePath(n + QStringLiteral(".hy3")),
                 out.filePath(n + QStringLiteral("tp.csv")),
                 out.filePath(n + QStringLiteral("times.csv"))));
    return kDone;
}

// Every route in each direction: numbered by its short name where that is a number unique in
// the feed, the others from --first-number up.
int buildAll(const Invocation& call, const FeedArchive& feed, const FeedRequest& request,
             const QString& output, int firstNumber) {
    const QString& feedPath = call.files.first();
    const auto catalogOr =
        FeedCatalog::read([&feed](const QString& name) { return feed.read(name); });
    if (const auto* p = std::get_if<FeedProblem>(&catalogOr)) {
        call.io.error(feedPath, feedProblemText(*p));
        return kProblem;
    }
    const FeedCatalog& catalog = std::get<FeedCatalog>(catalogOr);
    QHash<QString, int> shortNames;
    QSet<QString> routesSeen;
    // The catalog has an entry for each direction, so a route is counted at its first entry only.
    // Route A with short name 12 in two directions gives 12 a count of 1; a second route_id that
    // is also called 12 makes it 2, and then neither owns the number.
    for (const FeedCatalog::Entry& e : catalog.entries())
        if (!routesSeen.contains(e.route.id)) {
            routesSeen.insert(e.route.id);
            if (isRouteNumber(e.route.shortName)) ++shortNames[e.route.shortName];
        }
    // The numbers that routes own are reserved before any is handed out, so a route early in the
    // catalog can't take the number of a later one.
    QSet<int> taken;
    for (auto it = shortNames.cbegin(); it != shortNames.cend(); ++it)
        if (it.value() == 1) taken.insert(it.key().toInt());
    int next = firstNumber;
    // Gives the lowest number from next up that isn't taken, and marks it. With 1 and 3 reserved
    // and next at 1, the first call gives 2 and the second 4.
    auto nextFree = [&] {
        while (taken.contains(next)) ++next;
        taken.insert(next);
        return next;
    };
    if (!makeFolder(call.io, output)) return kUsage;
    // Starts empty instead of from readIndex, so the index lists the routes of this run alone.
    std::vector<IndexLine> index;
    QSet<QString> ownNumberUsed;
    int built = 0, refused = 0;
    const bool verbose = call.isSet(QStringLiteral("verbose"));
    for (const FeedCatalog::Entry& e : catalog.entries()) {
        int number = 0;
        // Only one direction can have the short name as its number; the route's other direction
        // goes through nextFree.
        const bool own =
            shortNames.value(e.route.shortName) == 1 && !ownNumberUsed.contains(e.route.id);
        if (own) {
            number = e.route.shortName.toInt();
            ownNumberUsed.insert(e.route.id);
        } else {
            // A number of -1 marks that none is left. The route is then refused like any other,
            // and the loop goes on, since later routes may still have a number of their own.
            if (next > kMaxRouteNumber)
                number = -1;
            else
                number = nextFree();
        }
        // Each entry gets its own copy, so its direction doesn't carry over to the next entry.
        FeedRequest one = request;
        one.direction = e.direction;
        // Running out of numbers is put in the same variant that build returns, so one branch
        // below handles both kinds of refusal.
        auto routeOr = number < 0 ? std::variant<FeedRoute, FeedProblem>(FeedProblem{
                                        {}, 0, {}, QStringLiteral("系統番号が足りません。")})
                                  : catalog.build(e, one, number);
        if (const auto* p = std::get_if<FeedProblem>(&routeOr)) {
            ++refused;
            const QString why = feedProblemText(*p);
            // The texts go in with a single arg call. With chained calls, a route_id containing
            // something like %2 would itself be filled in by the next one.
            call.io.error(feedPath, QStringLiteral("route_id「%1」direction_id %2: %3")
                                        .arg(e.route.id,
                                             e.direction ? QString::number(*e.direction)
                                                         : QStringLiteral("なし"),
                                             why));
            // A refused route is listed with number 0 and the reason, so the index also tells what
            // could not be made.
            index.push_back({0, e.route.id, directionText(e.direction), e.route.shortName,
                             e.route.longName, 0, 0, why});
            // Gives back a number that was handed out but not used. If 4 is refused, it leaves
            // taken and next goes back to 4, so the next route without a number of its own gets 4
            // and no gap remains.
            if (!own && number >= 0) taken.remove(number), next = std::min(next, number);
            // Lets the route's other direction try for the short name. The number stays in taken,
            // so no other route can get it in the meantime.
            if (own) ownNumberUsed.remove(e.route.id);
            continue;
        }
        const FeedRoute& route = std::get<FeedRoute>(routeOr);
        reportRoute(call.io, feedPath, route, verbose);
        // A refused feed route only costs its own files, but a failed write ends the whole run.
        if (!writeRouteFiles(call.io, output, route)) return kUsage;
        ++built;
        index.push_back(indexLine(route));
    }
    if (!writeIndex(call.io, output, index)) return kUsage;
    call.io.info(QStringLiteral("%1 系統（方向ごと）のうち %2 を作りました。作れなかったもの %3。\n"
                                "%4\n")
                     .arg(QString::number(built + refused), QString::number(built),
                          QString::number(refused),
                          QDir(output).filePath(QStringLiteral("index.csv"))));
    // One refused route is enough for kProblem, although the files of the others have been
    // written.
    return refused == 0 ? kDone : kProblem;
}

int routeFromGtfs(const Invocation& call) {
    const QString output = call.value(QStringLiteral("output"));
    const bool all = call.isSet(QStringLiteral("all"));
    // With --all the route may be missing, but the output folder is needed either way.
    if (output.isEmpty() || (!all && call.value(QStringLiteral("route")).isEmpty())) {
        call.io.error(
            {}, QStringLiteral("系統を --route（すべての系統なら --all）で、書き出すフォルダーを "
                               "-o で指定してください。"));
        return kUsage;
    }
    // These options each pick or name a single route, so they are refused instead of being
    // silently ignored.
    if (all && (call.isSet(QStringLiteral("route")) || call.isSet(QStringLiteral("trip")) ||
                call.isSet(QStringLiteral("number")) || call.isSet(QStringLiteral("direction")))) {
        call.io.error({}, QStringLiteral("--all は --route、--direction、--trip、--number と"
                                         "同時に使えません。"));
        return kUsage;
    }
    FeedRequest request;
    if (std::optional<int> status = readFeedRequest(call, request)) return *status;
    // This check has to follow readFeedRequest, which fills in the ticket scheme.
    if (all && request.tickets == TicketScheme::Map) {
        call.io.error(
            {}, QStringLiteral("--all では整理券番号の表（--tickets MAP.csv）は使えません。"));
        return kUsage;
    }
    const QString number = call.value(QStringLiteral("number"));
    // An empty --number counts as not given, and request.number then stays as it was. A given one
    // must be from 0 to kMaxRouteNumber.
    if (!number.isEmpty()) {
        request.number = wholeNumber(number, 0, kMaxRouteNumber);
        if (!request.number) {
            call.io.error(
                {}, QStringLiteral("--number は 0〜%1 の系統番号です。").arg(kMaxRouteNumber));
            return kUsage;
        }
    }
    int firstNumber = 1;
    // Tested with isSet, so an empty value is parsed too and isn't taken for the default of 1,
    // which the help text also states.
    if (call.isSet(QStringLiteral("first-number"))) {
        const std::optional<int> n =
            wholeNumber(call.value(QStringLiteral("first-number")), 0, kMaxRouteNumber);
        if (!n) {
            call.io.error(
                {},
                QStringLiteral("--first-number は 0〜%1 の系統番号です。").arg(kMaxRouteNumber));
            return kUsage;
        }
        firstNumber = *n;
    }

    const QString& feedPath = call.files.first();
    const FeedArchive feed(feedPath);
    if (!feed.problem().isEmpty()) {
        call.io.error(feedPath, feed.problem());
        // A feed that can't be read at all ends with kUsage; one that was read but has a problem
        // ends with kProblem.
        return feed.unreadable() ? kUsage : kProblem;
    }
    return all ? buildAll(call, feed, request, output, firstNumber)
               : buildOne(call, feed, request, output);
}

}  // namespace

// Shared by route from-gtfs and gtfs stops, so both choose the route and trip by the same options.
// A change here alters both commands.
QList<QCommandLineOption> feedRouteOptions() {
    return {
        QCommandLineOption(QStringLiteral("route"),
                           QStringLiteral("系統の route_id か route_short_name"),
                           QStringLiteral("ROUTE")),
        QCommandLineOption(QStringLiteral("direction"),
                           QStringLiteral("この direction_id の便から停留所の最も多い便を使う"),
                           QStringLiteral("0|1")),
        QCommandLineOption(QStringLiteral("trip"), QStringLiteral("停留所の並びを取る便の trip_id"),
                           QStringLiteral("TRIP_ID")),
    };
}

std::vector<ToolCommand> fromGtfsCommands() {
    QList<QCommandLineOption> options = feedRouteOptions();
    // The output option is added here and not in the shared list, because -o means a folder for
    // this command but a file for gtfs stops.
    options << QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")},
                                  QStringLiteral("書き出すフォルダー"), QStringLiteral("OUTDIR"))
            << QCommandLineOption(QStringLiteral("all"),
                                  QStringLiteral("作れるすべての系統を方向ごとに作る"))
            << QCommandLineOption(
                   QStringLiteral("first-number"),
                   QStringLiteral("--all で、数字の route_short_name のない系統に付ける最初の"
                                  "系統番号（既定 1）"),
                   QStringLiteral("N"))
            << QCommandLineOption(
                   QStringLiteral("tickets"),
                   QStringLiteral("整理券番号の付け方: each（乗車停留所ごと）、stages（運賃の"
                                  "段階ごと）、または停留所ごとの番号の CSV（列 stop_id, "
                                  "ticket_number）"),
                   QStringLiteral("each|stages|MAP.csv"))
            << QCommandLineOption(
                   QStringLiteral("number"),
                   QStringLiteral("ファイル名にする系統番号（route_short_name の代わり）"),
                   QStringLiteral("N"))
            << QCommandLineOption(QStringLiteral("keep-width"),
                                  QStringLiteral("停留所名の半角文字を全角にしない"))
            << QCommandLineOption(
                   QStringLiteral("strict"),
                   QStringLiteral("運賃のない区間やコードページ932で表せない文字があれば作らない"))
            << QCommandLineOption(QStringLiteral("verbose"),
                                  QStringLiteral("付けた整理券番号を停留所ごとに示す"));
    return {
        {QStringLiteral("route from-gtfs"),
         QStringLiteral("FEED (--route ROUTE [--direction 0|1 | --trip TRIP_ID] [--number N] | "
                        "--all [--first-number N]) [--tickets each|stages|MAP.csv] -o OUTDIR"),
         QStringLiteral("GTFS-JP の系統から運賃データと放送用データを作る"),
         QStringLiteral(
             "GTFS-JP のフィード（zip か、展開したフォルダー）の系統から、運賃データ N.hy3、\n"
             "放送用データ Ntp.csv と便の時刻 Ntimes.csv を OUTDIR に作り、OUTDIR/index.csv に\n"
             "記録します。停留所の並びは、指定の方向か便のうち停留所の最も多い便から取ります。\n"
             "N は route_short_name（数字のとき）か --number です。乗車停留所が 23 か所を超える\n"
             "ときや均一運賃のときは、運賃の段階ごとに整理券番号を付けます。\n"
             "--all はすべての系統を方向ごとに作り、作れなかった系統を理由とともに示します\n"
             "（すべて作れたら終了コード 0、作れないものがあれば 1）。\n"
             "作れない系統については何も書きません。"),
         options,
         {},
         1,
         1,
         routeFromGtfs},
    };
}
