// route from-gtfs: the route fare file and the announcement file of one route of a GTFS-JP feed.

#include <QDir>
#include <QSaveFile>

#include "route/route_file.h"
#include "sound/tape_file.h"
#include "tools/fareunit_tool/feed_archive.h"
#include "tools/fareunit_tool/feed_route.h"
#include "tools/fareunit_tool/tool_commands.h"

namespace {

// The feed's problem as FEED: file line field: message.
QString feedProblemText(const FeedProblem& p) {
    QString where = p.file;
    if (p.line > 0) where += QStringLiteral(" %1 行").arg(p.line);
    if (!p.field.isEmpty()) where += u' ' + p.field;
    return where + QStringLiteral(": ") + p.message;
}

// Builds both files in memory first and writes them only when the whole route could be made,
// each through a temporary file that replaces the old one at the end, so that a refused feed
// leaves nothing.
int routeFromGtfs(const Invocation& call) {
    const QString& feedPath = call.files.first();
    const QString output = call.value(QStringLiteral("output"));
    const QString routeName = call.value(QStringLiteral("route"));
    const QString direction = call.value(QStringLiteral("direction"));
    const QString trip = call.value(QStringLiteral("trip"));
    const QString tickets = call.value(QStringLiteral("tickets"));
    const QString number = call.value(QStringLiteral("number"));
    if (output.isEmpty() || routeName.isEmpty()) {
        call.io.error(
            {}, QStringLiteral("系統を --route で、書き出すフォルダーを -o で指定してください。"));
        return kUsage;
    }
    if (!direction.isEmpty() && !trip.isEmpty()) {
        call.io.error({}, QStringLiteral("--direction と --trip は同時に使えません。"));
        return kUsage;
    }
    FeedRequest request;
    request.route = routeName;
    request.trip = trip;
    if (!direction.isEmpty()) {
        request.direction = wholeNumber(direction, 0, 1);
        if (!request.direction) {
            call.io.error({}, QStringLiteral("--direction は 0 か 1 です。"));
            return kUsage;
        }
    }
    if (!number.isEmpty()) {
        request.number = wholeNumber(number, 0, kMaxRouteNumber);
        if (!request.number) {
            call.io.error(
                {}, QStringLiteral("--number は 0〜%1 の系統番号です。").arg(kMaxRouteNumber));
            return kUsage;
        }
    }
    if (!tickets.isEmpty()) {
        const std::optional<QByteArray> map = call.io.read(tickets, kMaxDataFileBytes);
        if (!map) return kUsage;
        request.ticketMapName = shownPath(tickets);
        request.ticketMap = *map;
    }

    const FeedArchive feed(feedPath);
    if (!feed.problem().isEmpty()) {
        call.io.error(feedPath, feed.problem());
        return feed.unreadable() ? kUsage : kProblem;
    }
    const auto built =
        routeFromFeed([&feed](const QString& name) { return feed.read(name); }, request);
    if (const auto* p = std::get_if<FeedProblem>(&built)) {
        // A problem of the ticket map names the map by its own path.
        call.io.error(p->file == request.ticketMapName ? QString() : feedPath, feedProblemText(*p));
        return kProblem;
    }
    const FeedRoute& route = std::get<FeedRoute>(built);

    if (!QDir().mkpath(output)) {
        call.io.error(output, QStringLiteral("フォルダーを作れません。"));
        return kUsage;
    }
    const QDir out(output);
    const QString routeNumber = QString::number(route.number);
    const QString hy3 = out.filePath(routeNumber + QStringLiteral(".hy3"));
    const QString tape = out.filePath(routeNumber + QStringLiteral("tp.csv"));
    QSaveFile hy3File(hy3), tapeFile(tape);
    const QByteArray hy3Bytes = encodeRouteFile(route.stops);
    const QByteArray tapeBytes = encodeTapeFile(route.tape);
    for (auto [file, bytes] : {std::pair{&hy3File, &hy3Bytes}, std::pair{&tapeFile, &tapeBytes}}) {
        if (!file->open(QIODevice::WriteOnly) || file->write(*bytes) != bytes->size()) {
            call.io.error(file->fileName(),
                          QStringLiteral("書き込めません（%1）。").arg(file->errorString()));
            return kUsage;  // both temporary files go with their QSaveFile
        }
    }
    for (QSaveFile* file : {&hy3File, &tapeFile}) {
        if (!file->commit()) {
            call.io.error(file->fileName(),
                          QStringLiteral("書き込めません（%1）。").arg(file->errorString()));
            return kUsage;
        }
    }
    call.io.info(
        QStringLiteral("系統 %1（route_id「%2」）の便「%3」: 停留所 %4 か所、整理券番号 1〜%5\n"
                       "%6\n%7\n")
            .arg(routeNumber, route.routeId, route.tripId, QString::number(route.stops.size()),
                 QString::number(route.highestTicket), hy3, tape));
    return kDone;
}

}  // namespace

std::vector<ToolCommand> fromGtfsCommands() {
    return {
        {QStringLiteral("route from-gtfs"),
         QStringLiteral("FEED --route ROUTE [--direction 0|1 | --trip TRIP_ID] [--tickets MAP.csv] "
                        "[--number N] -o OUTDIR"),
         QStringLiteral("GTFS-JP の系統から運賃データと放送用データを作る"),
         QStringLiteral(
             "GTFS-JP のフィード（zip か、展開したフォルダー）の 1 系統から、運賃データ N.hy3 と\n"
             "放送用データ Ntp.csv を OUTDIR に作ります。停留所の並びは、指定の方向か便のうち\n"
             "停留所の最も多い便から取ります。N は route_short_name（数字のとき）か --number "
             "です。\n"
             "作れないときは理由を示して何も書きません。"),
         {QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")},
                             QStringLiteral("書き出すフォルダー"), QStringLiteral("OUTDIR")),
          QCommandLineOption(QStringLiteral("route"),
                             QStringLiteral("系統の route_id か route_short_name"),
                             QStringLiteral("ROUTE")),
          QCommandLineOption(QStringLiteral("direction"),
                             QStringLiteral("この direction_id の便から停留所の最も多い便を使う"),
                             QStringLiteral("0|1")),
          QCommandLineOption(QStringLiteral("trip"),
                             QStringLiteral("停留所の並びを取る便の trip_id"),
                             QStringLiteral("TRIP_ID")),
          QCommandLineOption(
              QStringLiteral("tickets"),
              QStringLiteral("停留所ごとの整理券番号（列 stop_id, ticket_number の CSV）"),
              QStringLiteral("MAP.csv")),
          QCommandLineOption(
              QStringLiteral("number"),
              QStringLiteral("ファイル名にする系統番号（route_short_name の代わり）"),
              QStringLiteral("N"))},
         {},
         1,
         1,
         routeFromGtfs},
    };
}
