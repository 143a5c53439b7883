// fareunit-tool: makes and inspects the simulator's data files from the command line.
//   fareunit-tool route build ROUTE.csv -o 12.hy3
//   fareunit-tool route dump 12.hy3
//   fareunit-tool route check 12.hy3
//   fareunit-tool route from-gtfs FEED.zip --route 12 -o OUTDIR
//   fareunit-tool settings dump fareunit.in4
//   fareunit-tool settings init --examples examples -o fareunit.in4
// Exit status: 0 done; 1 the file has a problem (named on stderr, or listed by check); 2 the
// command line was wrong or a file could not be read or written.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>
#include <optional>

#include "route/route_file.h"
#include "sound/tape_file.h"
#include "tools/fareunit_tool/feed_archive.h"
#include "tools/fareunit_tool/feed_route.h"
#include "tools/fareunit_tool/route_check.h"
#include "tools/fareunit_tool/route_csv.h"
#include "tools/fareunit_tool/settings_dump.h"
#include "tools/fareunit_tool/settings_init.h"

namespace {

enum Exit { kDone = 0, kProblem = 1, kUsage = 2 };

void write(std::FILE* to, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), to);
}

void fail(const QString& file, const QString& text) {
    write(stderr, (file.isEmpty() ? QString() : file + QStringLiteral(": ")) + text + u'\n');
}

std::optional<QByteArray> readAll(const QString& path) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        fail(path, QStringLiteral("ファイルを読めません（%1）。").arg(in.errorString()));
        return std::nullopt;
    }
    return in.readAll();
}

bool writeAll(const QString& path, const QByteArray& bytes) {
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        fail(path, QStringLiteral("書き込めません（%1）。").arg(out.errorString()));
        return false;
    }
    return true;
}

int routeBuild(const QString& csvPath, const QString& output) {
    if (output.isEmpty()) {
        fail({}, QStringLiteral("書き出すファイルを -o で指定してください。"));
        return kUsage;
    }
    const std::optional<QByteArray> csv = readAll(csvPath);
    if (!csv) return kUsage;
    const RouteCsv route = routeFromCsv(*csv);
    if (route.problem) {
        const RouteCsvProblem& p = *route.problem;
        QString where = QStringLiteral("%1 行").arg(p.line);
        if (p.column > 0) where += QStringLiteral(" %1 列目").arg(p.column);
        if (p.character > 0) where += QStringLiteral(" %1 文字目").arg(p.character);
        fail(csvPath, where + QStringLiteral(": ") + p.message);
        return kProblem;
    }
    if (route.stops.empty()) {
        fail(csvPath, QStringLiteral("停留所が 1 件もありません。"));
        return kProblem;
    }
    if (route.stops.size() == 1)
        fail(csvPath, QStringLiteral("警告: 停留所が 1 件だけなので、シミュレーターはこの系統を"
                                     "どの区間からも読み込めません。"));
    return writeAll(output, encodeRouteFile(route.stops)) ? kDone : kUsage;
}

int routeDump(const QString& path) {
    const std::optional<QByteArray> bytes = readAll(path);
    if (!bytes) return kUsage;
    const RouteFileContents contents = readRouteFile(*bytes);
    if (contents.error != RouteError::None || contents.count.value_or(0) <= 0) {
        fail(path, QStringLiteral(
                       "運賃データとして読めません。詳しくは route check で確かめてください。"));
        return kProblem;
    }
    write(stdout, QString::fromUtf8(routeToCsv(contents.records)));
    return kDone;
}

int routeCheck(const QString& path) {
    const std::optional<QByteArray> bytes = readAll(path);
    if (!bytes) return kUsage;
    const std::vector<RouteFinding> findings = checkRouteFile(*bytes);
    for (const RouteFinding& f : findings) write(stdout, findingText(f) + u'\n');
    const bool loads = routeLoads(findings);
    write(stdout, loads ? QStringLiteral("シミュレーターはこのファイルを読み込めます。\n")
                        : QStringLiteral("シミュレーターはこのファイルを読み込めません。\n"));
    return loads ? kDone : kProblem;
}

struct GtfsOptions {
    QString route, direction, trip, tickets, number, output;
};

// The feed's problem as FEED: file line field: message.
QString feedProblemText(const FeedProblem& p) {
    QString where = p.file;
    if (p.line > 0) where += QStringLiteral(" %1 行").arg(p.line);
    if (!p.field.isEmpty()) where += u' ' + p.field;
    return where + QStringLiteral(": ") + p.message;
}

std::optional<int> wholeNumber(const QString& text, int low, int high) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok || value < low || value > high) return std::nullopt;
    return value;
}

// Builds the route fare file and the announcement file of one route of a GTFS-JP feed. Both are
// made in memory first and written only when the whole route could be made, each through a
// temporary file that replaces the old one at the end, so that a refused feed leaves nothing.
int routeFromGtfs(const QString& feedPath, const GtfsOptions& o) {
    if (o.output.isEmpty() || o.route.isEmpty()) {
        fail({}, QStringLiteral("系統を --route で、書き出すフォルダーを -o で指定してください。"));
        return kUsage;
    }
    if (!o.direction.isEmpty() && !o.trip.isEmpty()) {
        fail({}, QStringLiteral("--direction と --trip は同時に使えません。"));
        return kUsage;
    }
    FeedRequest request;
    request.route = o.route;
    request.trip = o.trip;
    if (!o.direction.isEmpty()) {
        request.direction = wholeNumber(o.direction, 0, 1);
        if (!request.direction) {
            fail({}, QStringLiteral("--direction は 0 か 1 です。"));
            return kUsage;
        }
    }
    if (!o.number.isEmpty()) {
        request.number = wholeNumber(o.number, 0, kMaxRouteNumber);
        if (!request.number) {
            fail({}, QStringLiteral("--number は 0〜%1 の系統番号です。").arg(kMaxRouteNumber));
            return kUsage;
        }
    }
    if (!o.tickets.isEmpty()) {
        const std::optional<QByteArray> map = readAll(o.tickets);
        if (!map) return kUsage;
        request.ticketMapName = o.tickets;
        request.ticketMap = *map;
    }

    const FeedArchive feed(feedPath);
    if (!feed.problem().isEmpty()) {
        fail(feedPath, feed.problem());
        return feed.unreadable() ? kUsage : kProblem;
    }
    const auto built =
        routeFromFeed([&feed](const QString& name) { return feed.read(name); }, request);
    if (const auto* p = std::get_if<FeedProblem>(&built)) {
        // A problem of the ticket map names the map by its own path.
        fail(p->file == request.ticketMapName ? QString() : feedPath, feedProblemText(*p));
        return kProblem;
    }
    const FeedRoute& route = std::get<FeedRoute>(built);

    if (!QDir().mkpath(o.output)) {
        fail(o.output, QStringLiteral("フォルダーを作れません。"));
        return kUsage;
    }
    const QDir out(o.output);
    const QString number = QString::number(route.number);
    const QString hy3 = out.filePath(number + QStringLiteral(".hy3"));
    const QString tape = out.filePath(number + QStringLiteral("tp.csv"));
    QSaveFile hy3File(hy3), tapeFile(tape);
    const QByteArray hy3Bytes = encodeRouteFile(route.stops);
    const QByteArray tapeBytes = encodeTapeFile(route.tape);
    for (auto [file, bytes] : {std::pair{&hy3File, &hy3Bytes}, std::pair{&tapeFile, &tapeBytes}}) {
        if (!file->open(QIODevice::WriteOnly) || file->write(*bytes) != bytes->size()) {
            fail(file->fileName(),
                 QStringLiteral("書き込めません（%1）。").arg(file->errorString()));
            return kUsage;  // both temporary files go with their QSaveFile
        }
    }
    for (QSaveFile* file : {&hy3File, &tapeFile}) {
        if (!file->commit()) {
            fail(file->fileName(),
                 QStringLiteral("書き込めません（%1）。").arg(file->errorString()));
            return kUsage;
        }
    }
    write(stdout,
          QStringLiteral("系統 %1（route_id「%2」）の便「%3」: 停留所 %4 か所、整理券番号 1〜%5\n"
                         "%6\n%7\n")
              .arg(number, route.routeId, route.tripId, QString::number(route.stops.size()),
                   QString::number(route.highestTicket), hy3, tape));
    return kDone;
}

int settingsDump(const QString& path) {
    const std::optional<QByteArray> bytes = readAll(path);
    if (!bytes) return kUsage;
    const SettingsDump dump = dumpSettings(*bytes);
    write(stdout, dump.text);
    if (!dump.problem) return kDone;
    fail(path, *dump.problem);
    return kProblem;
}

// Writes the settings file of the sample world; an existing file is left as it is, so that a
// user's own settings are never lost.
int settingsInit(const QString& examples, const QString& output) {
    if (examples.isEmpty() || output.isEmpty()) {
        fail({}, QStringLiteral("サンプルのフォルダーを --examples で、書き出すファイルを -o で"
                                "指定してください。"));
        return kUsage;
    }
    if (!QFileInfo(examples).isDir()) {
        fail(examples, QStringLiteral("フォルダーがありません。"));
        return kUsage;
    }
    if (QFileInfo::exists(output)) {
        fail(output, QStringLiteral("すでにあるので、書き換えません。"));
        return kUsage;
    }
    return writeAll(output, encodeSettings(exampleSettings(examples))) ? kDone : kUsage;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fareunit-tool"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "運賃表示器シミュレーターのデータファイルを作り、確かめます。\n"
        "  route build ROUTE.csv -o N.hy3  CSV（UTF-8、1行1停留所）から運賃データを作る\n"
        "  route dump N.hy3                運賃データを CSV にして標準出力へ\n"
        "  route check N.hy3               シミュレーターが読み込めるか確かめる\n"
        "  route from-gtfs FEED.zip --route ROUTE [--direction 0|1 | --trip TRIP_ID]\n"
        "      [--tickets MAP.csv] [--number N] -o OUTDIR\n"
        "                                  GTFS-JP の系統から運賃データと放送ファイルを作る\n"
        "  settings dump FILE.in4          設定ファイルの全項目を表示する\n"
        "  settings init --examples DIR -o FILE.in4\n"
        "                                  サンプル（DIR）を使う設定ファイルを新しく作る\n"
        "終了コード: 0 成功、1 ファイルに問題あり、2 引数の誤りか読み書きできない"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("kind"), QStringLiteral("route または settings"));
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("build、dump、check または from-gtfs"));
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("読むファイル"));
    const QCommandLineOption output(
        {QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("route build が書き出す運賃データ、from-gtfs が書き出すフォルダー"),
        QStringLiteral("OUT"));
    parser.addOption(output);
    const QCommandLineOption examples(QStringLiteral("examples"),
                                      QStringLiteral("settings init が使うサンプルのフォルダー"),
                                      QStringLiteral("DIR"));
    parser.addOption(examples);
    const QCommandLineOption route(QStringLiteral("route"),
                                   QStringLiteral("from-gtfs: 系統の route_id か route_short_name"),
                                   QStringLiteral("ROUTE"));
    const QCommandLineOption direction(
        QStringLiteral("direction"),
        QStringLiteral("from-gtfs: この direction_id の便から停留所の最も多い便を使う"),
        QStringLiteral("0|1"));
    const QCommandLineOption trip(QStringLiteral("trip"),
                                  QStringLiteral("from-gtfs: 停留所の並びを取る便の trip_id"),
                                  QStringLiteral("TRIP_ID"));
    const QCommandLineOption tickets(
        QStringLiteral("tickets"),
        QStringLiteral("from-gtfs: 停留所ごとの整理券番号（列 stop_id, ticket_number の CSV）"),
        QStringLiteral("MAP.csv"));
    const QCommandLineOption number(
        QStringLiteral("number"),
        QStringLiteral("from-gtfs: ファイル名にする系統番号（route_short_name の代わり）"),
        QStringLiteral("N"));
    const QList<QCommandLineOption> gtfsOptions{route, direction, trip, tickets, number};
    parser.addOptions(gtfsOptions);
    if (!parser.parse(QCoreApplication::arguments())) {
        fail({}, parser.errorText());
        return kUsage;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        write(stdout, parser.helpText());
        return kDone;
    }
    const QStringList args = parser.positionalArguments();
    const QString command = args.mid(0, 2).join(u' ');
    if (command == QStringLiteral("settings init") && args.size() == 2)
        return settingsInit(parser.value(examples), parser.value(output));
    if (parser.isSet(examples)) {
        fail({}, QStringLiteral("--examples は settings init にだけ使えます。"));
        return kUsage;
    }
    if (command == QStringLiteral("route from-gtfs") && args.size() == 3)
        return routeFromGtfs(args[2],
                             {parser.value(route), parser.value(direction), parser.value(trip),
                              parser.value(tickets), parser.value(number), parser.value(output)});
    for (const QCommandLineOption& o : gtfsOptions) {
        if (parser.isSet(o)) {
            fail({},
                 QStringLiteral("--%1 は route from-gtfs にだけ使えます。").arg(o.names().first()));
            return kUsage;
        }
    }
    if (args.size() == 3) {
        const QString& file = args[2];
        if (command == QStringLiteral("route build")) return routeBuild(file, parser.value(output));
        if (parser.isSet(output)) {
            fail({}, QStringLiteral("-o は route build と route from-gtfs にだけ使えます。"));
            return kUsage;
        }
        if (command == QStringLiteral("route dump")) return routeDump(file);
        if (command == QStringLiteral("route check")) return routeCheck(file);
        if (command == QStringLiteral("settings dump")) return settingsDump(file);
    }
    fail({},
         QStringLiteral("使い方: fareunit-tool route build|dump|check FILE [-o OUT] / "
                        "fareunit-tool route from-gtfs FEED.zip --route ROUTE -o OUTDIR / "
                        "fareunit-tool settings dump FILE / "
                        "fareunit-tool settings init --examples DIR -o OUT（--help で詳しく）"));
    return kUsage;
}
