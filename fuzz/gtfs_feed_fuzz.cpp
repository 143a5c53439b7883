// Feeds arbitrary bytes to the GTFS-JP route builder as the files of a feed: the input is split at
// NUL bytes into routes.txt, trips.txt, stop_times.txt, stops.txt, fare_attributes.txt,
// fare_rules.txt, a ticket map (a missing piece is a missing file; an empty map is none) and
// translations.txt, and route 12 is built, then every route of the feed as --all builds them.
// Whatever the bytes, each must end with a route the simulator can load or with a problem, never
// outside its memory (the sanitizers watch). Each piece is also read as a stream handed out in
// small pieces, which must give the same rows as the bytes read whole.

#include <QList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "route/route_file.h"
#include "tools/fareunit_tool/feed_catalog.h"
#include "tools/fareunit_tool/feed_route.h"

namespace {

const char16_t* const kFiles[] = {u"routes.txt", u"trips.txt",           u"stop_times.txt",
                                  u"stops.txt",  u"fare_attributes.txt", u"fare_rules.txt"};
constexpr qsizetype kTranslations = 7;

// The bytes handed out a few at a time, as an archive's entry comes.
class TrickleSource : public FeedSource {
public:
    TrickleSource(const QByteArray& bytes, qint64 step) : bytes_(bytes), step_(step) {}
    qint64 read(char* into, qint64 max) override {
        const qint64 n = std::min({max, step_, qint64(bytes_.size()) - at_});
        std::memcpy(into, bytes_.constData() + at_, static_cast<std::size_t>(n));
        at_ += n;
        return n;
    }
    QString errorText() const override { return {}; }

private:
    const QByteArray& bytes_;
    qint64 step_, at_ = 0;
};

// Every row of the piece as text, or the problem, read whole or as a stream.
QStringList rowsOf(const QByteArray& bytes, FeedSource* source) {
    static constexpr FeedColumn columns[] = {{u"a"}, {u"b"}, {u"c"}};
    QStringList rows;
    const FeedRowVisitor visit = [&rows](const FeedRow& row) {
        rows << QString::number(row.line) + u'|' + row[0] + u'|' + row[1] + u'|' + row[2];
        return std::optional<FeedProblem>();
    };
    const QString file = QStringLiteral("piece");
    const std::optional<FeedProblem> p = source ? readFeedFile(file, *source, columns, visit)
                                                : readFeedFile(file, bytes, columns, visit);
    if (p) rows << QString::number(p->line) + u'!' + p->message;
    return rows;
}

void checkRoute(const FeedRoute& route) {
    const std::size_t n = route.stops.size();
    if (n < 2 || n > 301 || route.tape.size() != n - 1) std::abort();
    for (const StopRecord& s : route.stops) {
        if (s.TicketNumber < 0 || s.TicketNumber > 23) std::abort();
        for (int i = 1; i <= StopRecord::kValueCount; ++i)
            if (s.Values(i) < 0 || (i > 23 && s.Values(i) != 0)) std::abort();
    }
    // The simulator reads back every record as written.
    const RouteFileContents read = readRouteFile(encodeRouteFile(route.stops));
    if (read.error != RouteError::None || read.records != route.stops) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QList<QByteArray> pieces = input.split('\0');
    FeedRequest request;
    request.route = QStringLiteral("12");
    if (pieces.size() > 6 && !pieces[6].isEmpty()) {
        request.ticketMapName = QStringLiteral("map.csv");
        request.ticketMap = pieces[6];
    }
    const FeedFiles files = [&pieces](const QString& name) {
        for (qsizetype i = 0; i < 6; ++i)
            if (name == QStringView(kFiles[i]))
                return i < pieces.size() ? FeedFile{true, pieces[i], {}, {}} : FeedFile{};
        if (name == QStringLiteral("translations.txt") && pieces.size() > kTranslations)
            return FeedFile{true, pieces[kTranslations], {}, {}};
        return FeedFile{};
    };
    for (const QByteArray& piece : pieces) {
        TrickleSource trickle(piece, 1 + static_cast<qint64>(size % 5));
        if (rowsOf(piece, nullptr) != rowsOf(piece, &trickle)) std::abort();
    }
    const auto built = routeFromFeed(files, request);
    if (const FeedRoute* route = std::get_if<FeedRoute>(&built))
        checkRoute(*route);
    else if (std::get<FeedProblem>(built).message.isEmpty())
        std::abort();

    const auto catalog = FeedCatalog::read(files);
    if (const FeedCatalog* c = std::get_if<FeedCatalog>(&catalog)) {
        for (const FeedCatalog::Entry& e : c->entries()) {
            FeedRequest one;
            one.direction = e.direction;
            const auto all = c->build(e, one, 1);
            if (const FeedRoute* route = std::get_if<FeedRoute>(&all)) checkRoute(*route);
        }
    }
    return 0;
}
