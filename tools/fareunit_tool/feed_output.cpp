/*
 * Turns command-line options into a FeedRequest, and puts a built route on disk and on the
 * terminal. readFeedRequest comes before the build; writeRouteFiles, indexLine and reportRoute
 * take the FeedRoute that results. Both writers go through saveAll, which writes every file of a
 * call under a temporary name and only then renames them into place. The index is a CSV that
 * writeIndex makes and readIndex parses with the feed's own table reader, so the column names in
 * the two have to match.
 */
#include "tools/fareunit_tool/feed_output.h"

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>

#include "route/route_file.h"
#include "sound/tape_file.h"
#include "tools/fareunit_tool/csv_reader.h"
#include "tools/fareunit_tool/tool_commands.h"

QString feedProblemText(const FeedProblem& p) {
    QString where = p.file;
    if (p.line > 0) where += QStringLiteral(" %1 行").arg(p.line);
    if (!p.field.isEmpty()) where += u' ' + p.field;
    return where + QStringLiteral(": ") + p.message;
}

// An empty result means the command line was right. After an exit status the request may be partly
// filled. request.number is not set here.
std::optional<int> readFeedRequest(const Invocation& call, FeedRequest& request) {
    // Only the options the command has are looked at.
    const QStringList given = call.parser.optionNames();
    auto set = [&given](const char16_t* name) { return given.contains(QStringView(name)); };
    // An option left off gives the same empty string as one with an empty value, so both count as
    // not given below.
    auto value = [&](const char16_t* name) {
        return set(name) ? call.value(QString::fromUtf16(name)) : QString();
    };
    const QString direction = value(u"direction");
    const QString trip = value(u"trip");
    if (!direction.isEmpty() && !trip.isEmpty()) {
        call.io.error({}, QStringLiteral("--direction と --trip は同時に使えません。"));
        return kUsage;
    }
    request.route = value(u"route");
    request.trip = trip;
    if (!direction.isEmpty()) {
        request.direction = wholeNumber(direction, 0, 1);
        if (!request.direction) {
            call.io.error({}, QStringLiteral("--direction は 0 か 1 です。"));
            return kUsage;
        }
    }
    if (set(u"tickets")) {
        const QString tickets = value(u"tickets");
        if (tickets == QStringLiteral("each")) {
            request.tickets = TicketScheme::Each;
        } else if (tickets == QStringLiteral("stages")) {
            request.tickets = TicketScheme::Stages;
        } else if (!tickets.isEmpty()) {
            // Any other word is a path, so a map file named "each" or "stages" has to be given
            // with a folder, such as ./each.
            const std::optional<QByteArray> map = call.io.read(tickets, kMaxDataFileBytes);
            if (!map) return kUsage;
            request.tickets = TicketScheme::Map;
            request.ticketMapName = shownPath(tickets);
            request.ticketMap = *map;
        }
    }
    request.keepWidth = set(u"keep-width");
    request.strict = set(u"strict");
    return std::nullopt;
}

namespace {

const QString kIndex = QStringLiteral("index.csv");

// The mode a newly made file gets: read and write for all, less the umask.
mode_t newFileMode() {
    // umask can only be read by setting it, so it is 0 for a moment and then put back. A mask of
    // 022 gives 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Writes every file through a temporary file beside it that replaces it at the end, so that a
// reader never sees half a file and a failure leaves the old files. The files are made again
// from the feed at will, so they are not synced to the disk one by one, which for a whole feed's
// routes would be most of the time taken.
bool saveAll(const ToolIo& io, const std::vector<std::pair<QString, QByteArray>>& files) {
    std::vector<std::unique_ptr<QTemporaryFile>> temporaries;
    const mode_t mode = newFileMode();
    for (const auto& [path, bytes] : files) {
        auto file = std::make_unique<QTemporaryFile>(path + QStringLiteral(".XXXXXX"));
        // QTemporaryFile makes its file for the owner alone, so the mode is set by hand. The flush
        // is part of the condition so that a full disk shows here, before any target is touched.
        if (!file->open() || file->write(bytes) != bytes.size() || !file->flush() ||
            ::fchmod(file->handle(), mode) != 0) {
            io.error(path, QStringLiteral("書き込めません（%1）。").arg(file->errorString()));
            return false;  // the temporary files go with their QTemporaryFile
        }
        file->close();
        temporaries.push_back(std::move(file));
    }
    // Starts once every file is complete under its temporary name. POSIX rename replaces an
    // existing target, which QFile::rename refuses to do.
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (::rename(QFile::encodeName(temporaries[i]->fileName()).constData(),
                     QFile::encodeName(files[i].first).constData()) != 0) {
            io.error(files[i].first,
                     QStringLiteral("書き込めません（%1）。").arg(systemErrorText(errno)));
            return false;
        }
        temporaries[i]->setAutoRemove(false);  // it is the file now
    }
    return true;
}

}  // namespace

std::vector<IndexLine> readIndex(const QString& folder) {
    std::vector<IndexLine> lines;
    QFile file(QDir(folder).filePath(kIndex));
    if (!QFileInfo(file).isFile() || file.size() > kMaxDataFileBytes ||
        !file.open(QIODevice::ReadOnly))
        return lines;
    // The order here sets the row indexes below: row[0] is number, row[5] stops and row[7] result.
    static constexpr FeedColumn columns[] = {
        {u"number", true},    {u"route_id", true}, {u"direction_id"}, {u"route_short_name"},
        {u"route_long_name"}, {u"stops"},          {u"tickets"},      {u"result"}};
    const QByteArray bytes = file.readAll();
    const auto problem = readFeedFile(kIndex, bytes, columns, [&](const FeedRow& row) {
        // A row whose number is no integer from 0 to 99999 is passed over without a problem. The
        // range is checked before the cast from 64 bits to int.
        const std::optional<qint64> n = feedInteger(row[0]);
        if (n && *n >= 0 && *n <= kMaxRouteNumber)
            lines.push_back({static_cast<int>(*n), row[1], row[2].trimmed(), row[3], row[4],
                             row[5].toInt(), row[6].toInt(), row[7]});
        return std::optional<FeedProblem>();
    });
    // Rows read before the problem go too, so a caller gets the whole index or none of it.
    if (problem) lines.clear();
    return lines;
}

bool writeIndex(const ToolIo& io, const QString& folder, const std::vector<IndexLine>& lines) {
    QString text = QStringLiteral(
        "number,route_id,direction_id,route_short_name,route_long_name,stops,tickets,result\n");
    // Only an "ok" line carries its number; any other result leaves that column empty. The
    // direction goes in without csvField, so it must hold no comma or quote; indexLine gives a
    // plain number or nothing.
    for (const IndexLine& l : lines)
        text +=
            QStringList{l.result == QStringLiteral("ok") ? QString::number(l.number) : QString(),
                        csvField(l.routeId),
                        l.direction,
                        csvField(l.shortName),
                        csvField(l.longName),
                        QString::number(l.stops),
                        QString::number(l.tickets),
                        csvField(l.result)}
                .join(u',') +
            u'\n';
    return saveAll(io, {{QDir(folder).filePath(kIndex), text.toUtf8()}});
}

// The tickets column takes the highest ticket number, not the count of boarding stops. The two
// differ when stops share a number: 30 stops in one fare stage give 1.
IndexLine indexLine(const FeedRoute& route) {
    return {route.number,
            route.routeId,
            route.direction ? QString::number(*route.direction) : QString(),
            route.shortName,
            route.longName,
            static_cast<int>(route.stops.size()),
            route.highestTicket,
            QStringLiteral("ok")};
}

// All three go to saveAll in one call, so a failure to write the last temporary leaves the other
// two targets alone as well. Route 12 gives 12.hy3, 12tp.csv and 12times.csv.
bool writeRouteFiles(const ToolIo& io, const QString& folder, const FeedRoute& route) {
    const QDir out(folder);
    const QString n = QString::number(route.number);
    return saveAll(io, {{out.filePath(n + QStringLiteral(".hy3")), encodeRouteFile(route.stops)},
                        {out.filePath(n + QStringLiteral("tp.csv")), encodeTapeFile(route.tape)},
                        {out.filePath(n + QStringLiteral("times.csv")), tripTimesCsv(route)}});
}

void reportRoute(const ToolIo& io, const QString& feedPath, const FeedRoute& route, bool verbose) {
    for (const QString& w : route.warnings) io.warn(feedPath, w);
    if (!verbose) return;
    const QString scheme = route.scheme == TicketScheme::Stages
                               ? QStringLiteral("運賃の段階ごと（--tickets stages）")
                           : route.scheme == TicketScheme::Map
                               ? QStringLiteral("整理券番号の表から（--tickets MAP.csv）")
                               : QStringLiteral("乗車停留所ごと（--tickets each）");
    io.info(QStringLiteral("系統 %1 の整理券番号: %2。乗車停留所 %3 か所、運賃の段階 %4\n")
                .arg(QString::number(route.number), scheme, QString::number(route.boardingStops),
                     QString::number(route.stages)));
    // Records count from 1, as in the index column of tripTimesCsv. One arg call takes all the
    // values, because chained calls would replace a %1 inside a stop name.
    for (std::size_t k = 0; k < route.stops.size(); ++k)
        io.info(QStringLiteral("  %1 %2 %3\n")
                    .arg(QString::number(k + 1).rightJustified(3),
                         QString::number(route.stops[k].TicketNumber).rightJustified(2),
                         route.stops[k].StopName));
}
