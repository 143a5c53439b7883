// Feeds shaped like operators' GTFS-JP feeds, made here, built into routes and checked cell by
// cell against fares worked out by hand.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <cstring>
#include <functional>

#include "tools/fareunit_tool/feed_archive.h"
#include "tools/fareunit_tool/feed_route.h"

namespace {

// A feed of one route "オレンジ" (no number) over n stops S1..Sn, each stop its own fare zone
// with a fare_rules line for every origin and destination (both ways) priced by fare(i, j) (0
// for no line), a stray tab after a header name, and pickup_type 3 at the first stop.
struct ZoneFeed {
    int n = 0;
    std::function<int(int, int)> fare;  // stops from 1
    std::function<QString(int)> name = [](int k) { return QStringLiteral("停留所%1").arg(k); };
    QByteArray translations;

    QHash<QString, QByteArray> files() const {
        QHash<QString, QByteArray> f;
        f[QStringLiteral("routes.txt")] =
            "route_id,route_short_name,route_long_name\nOR,オレンジ,駅前線\n";
        f[QStringLiteral("trips.txt")] = "route_id,trip_id,direction_id\nOR,T1,0\n";
        QByteArray times =
            "trip_id,arrival_time,departure_time,stop_id\t,stop_sequence,pickup_type\n";
        QByteArray stops = "stop_id,stop_name,zone_id\n";
        QByteArray attributes = "fare_id,price\n";
        QByteArray rules = "fare_id,route_id,origin_id\t,destination_id\n";
        QHash<int, bool> priced;
        for (int k = 1; k <= n; ++k) {
            const QByteArray id = "S" + QByteArray::number(k);
            times += "T1,07:" + QByteArray::number(10 + k).rightJustified(2, '0') +
                     ":00,07:" + QByteArray::number(10 + k).rightJustified(2, '0') + ":30," + id +
                     "," + QByteArray::number(k * 10) + "," + (k == 1 ? "3" : "0") + "\n";
            stops += id + "," + name(k).toUtf8() + ",Z" + QByteArray::number(k) + "\n";
            for (int j = 1; j <= n; ++j) {
                if (j == k) continue;
                const int price = fare(std::min(k, j), std::max(k, j));
                if (price == 0) continue;
                if (!priced.value(price)) {
                    priced[price] = true;
                    attributes +=
                        "F" + QByteArray::number(price) + "," + QByteArray::number(price) + "\n";
                }
                rules += "F" + QByteArray::number(price) + ",OR,Z" + QByteArray::number(k) + ",Z" +
                         QByteArray::number(j) + "\n";
            }
        }
        f[QStringLiteral("stop_times.txt")] = times;
        f[QStringLiteral("stops.txt")] = stops;
        f[QStringLiteral("fare_attributes.txt")] = attributes;
        f[QStringLiteral("fare_rules.txt")] = rules;
        if (!translations.isEmpty()) f[QStringLiteral("translations.txt")] = translations;
        return f;
    }

    std::variant<FeedRoute, FeedProblem> build(FeedRequest request = {}) const {
        const QHash<QString, QByteArray> all = files();
        request.route = QStringLiteral("OR");
        request.number = 7;
        return routeFromFeed(
            [&all](const QString& name) {
                const auto f = all.constFind(name);
                return f == all.cend() ? FeedFile{} : FeedFile{true, *f, {}, {}};
            },
            request);
    }
};

FeedRoute built(const std::variant<FeedRoute, FeedProblem>& r) {
    if (const auto* p = std::get_if<FeedProblem>(&r)) {
        ADD_FAILURE() << p->file.toStdString() << " " << p->line << " " << p->message.toStdString();
        return {};
    }
    return std::get<FeedRoute>(r);
}

// Record j (from 0) under ticket t: the fare from the first stop of t when it comes before j.
void expectCells(const FeedRoute& route, const std::vector<int>& firstStopOf,
                 const std::function<int(int, int)>& fare) {
    for (std::size_t j = 0; j < route.stops.size(); ++j)
        for (int t = 1; t <= 23; ++t) {
            const int from = t <= static_cast<int>(firstStopOf.size()) ? firstStopOf[t - 1] : -1;
            const int want = from >= 0 && from < static_cast<int>(j)
                                 ? fare(from + 1, static_cast<int>(j) + 1)
                                 : 0;
            ASSERT_EQ(route.stops[j].Values(t), want) << "record " << j + 1 << " ticket " << t;
        }
}

}  // namespace

// 40 stops in eight fare stages of five: the fare depends only on the stage boarded in and the
// stop left at, so each stage takes one number and every fare stays exact.
TEST(GtfsFeeds, EveryStopItsOwnZoneInEightStages) {
    ZoneFeed feed;
    feed.n = 40;
    feed.fare = [](int i, int j) { return 150 + 10 * (j - 5 * ((i - 1) / 5)); };
    const FeedRoute route = built(feed.build());
    ASSERT_EQ(route.stops.size(), 40u);
    EXPECT_EQ(route.boardingStops, 39);
    EXPECT_EQ(route.stages, 8);
    EXPECT_EQ(route.scheme, TicketScheme::Stages);
    for (int k = 0; k < 40; ++k) EXPECT_EQ(route.stops[k].TicketNumber, k < 39 ? k / 5 + 1 : 0);
    expectCells(route, {0, 5, 10, 15, 20, 25, 30, 35}, feed.fare);
    EXPECT_TRUE(route.warnings.isEmpty()) << route.warnings.join(u'\n').toStdString();

    // The trip's times beside it, in the route file's order.
    const QByteArray times = tripTimesCsv(route);
    EXPECT_TRUE(
        times.startsWith("index,stop_id,stop_name,arrival_time,departure_time\n"
                         "1,S1,停留所１,07:11:00,07:11:30\n2,S2,停留所２,07:12:00,"));
    EXPECT_TRUE(times.endsWith("40,S40,停留所４０,07:50:00,07:50:30\n"));
}

// A flat fare over 30 stops takes one number; fares that change at every stop take one number a
// stop and are refused past 23, with the count of stages.
TEST(GtfsFeeds, FlatFareOneNumberAndTooManyStagesRefused) {
    ZoneFeed flat;
    flat.n = 30;
    flat.fare = [](int, int) { return 200; };
    const FeedRoute one = built(flat.build());
    for (int k = 0; k < 30; ++k) EXPECT_EQ(one.stops[k].TicketNumber, k < 29 ? 1 : 0);
    expectCells(one, {0}, flat.fare);

    ZoneFeed steep;
    steep.n = 30;
    steep.fare = [](int i, int j) { return 100 + 10 * (j - i); };
    const auto refused = steep.build();
    ASSERT_TRUE(std::holds_alternative<FeedProblem>(refused));
    EXPECT_EQ(std::get<FeedProblem>(refused).message,
              QStringLiteral("便「T1」は乗車できる停留所 29 か所の運賃の段階（後のどの停留所までも"
                             "運賃の同じ、続いた乗車停留所のまとまり）が 29 あり、整理券番号 23 "
                             "までに収まりません。--tickets MAP.csv で停留所ごとの整理券番号を指定"
                             "してください（同じ番号を複数の停留所に付けられます）。"));

    // With few enough stops, each boarding stop keeps its own number by default.
    steep.n = 10;
    const FeedRoute each = built(steep.build());
    EXPECT_EQ(each.scheme, TicketScheme::Each);
    expectCells(each, {0, 1, 2, 3, 4, 5, 6, 7, 8}, steep.fare);
}

// A pair without a rule leaves its cell blank with a warning naming it; --strict refuses.
TEST(GtfsFeeds, AMissingPairIsAWarningAndABlankCell) {
    ZoneFeed feed;
    feed.n = 5;
    feed.fare = [](int i, int j) { return i == 2 && j == 4 ? 0 : 100 + 10 * (j - i); };
    const FeedRoute route = built(feed.build());
    EXPECT_EQ(route.stops[3].Values(2), 0);
    EXPECT_EQ(route.stops[4].Values(2), 130);
    EXPECT_EQ(route.warnings,
              QStringList{QStringLiteral(
                  "系統「OR」の便「T1」で、運賃に当てはまる fare_rules.txt の行がない乗車停留所と"
                  "降車停留所の組が 1 あります（停留所２→停留所４）。その欄は空けてあります。")});
    FeedRequest strict;
    strict.strict = true;
    EXPECT_TRUE(std::holds_alternative<FeedProblem>(feed.build(strict)));
}

// Names with half-width digits, letters and katakana are written in full width; a character code
// page 932 lacks becomes 〓 with a warning; --keep-width keeps them.
TEST(GtfsFeeds, NamesThePanelShowsRight) {
    ZoneFeed feed;
    feed.n = 4;
    feed.fare = [](int, int) { return 200; };
    const QString names[] = {QStringLiteral("南町4丁目"), QStringLiteral("1番のりば"),
                             QStringLiteral("NHK前 ﾊﾞｽﾀｰﾐﾅﾙ"), QStringLiteral("🚌車庫")};
    feed.name = [&names](int k) { return names[k - 1]; };
    const FeedRoute route = built(feed.build());
    const QString want[] = {QStringLiteral("南町４丁目"), QStringLiteral("１番のりば"),
                            QStringLiteral("ＮＨＫ前　バスターミナル"), QStringLiteral("〓車庫")};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(route.stops[k].StopName, want[k]);
    EXPECT_EQ(
        route.warnings.join(u'|').toStdString(),
        QStringList{QStringLiteral("stops.txt 5 行: 停留所「🚌車庫」（stop_id「S4」）の「🚌」"
                                   "(U+1F68C) はコードページ932で表せないので「〓」にしました。")}
            .join(u'|')
            .toStdString());
    EXPECT_EQ(route.tape[0].Text, QStringLiteral("次は、１番のりばです。"));

    FeedRequest keep;
    keep.keepWidth = true;
    EXPECT_EQ(built(feed.build(keep)).stops[0].StopName, QStringLiteral("南町4丁目"));
}

// The announcements speak the feed's readings, in either layout of translations.txt; the panel
// keeps the written names.
TEST(GtfsFeeds, AnnouncementsSpeakTheReadings) {
    ZoneFeed feed;
    feed.n = 3;
    feed.fare = [](int, int) { return 200; };
    const QString names[] = {QStringLiteral("駅前"), QStringLiteral("新町"), QStringLiteral("角")};
    feed.name = [&names](int k) { return names[k - 1]; };
    for (const QByteArray& translations :
         {QByteArray("trans_id,lang,translation\n新町,ja-Hrkt,しんまち\n角,ja-Hrkt,かど\n"
                     "新町,en,Shinmachi\n"),
          QByteArray("table_name,field_name,language,translation,record_id,field_value\n"
                     "stops,stop_name,ja-Hrkt,しんまち,S2,\nstops,stop_name,ja-Hrkt,かど,,角\n"
                     "stops,stop_name,en,Kado,S3,\n")}) {
        feed.translations = translations;
        const FeedRoute route = built(feed.build());
        ASSERT_EQ(route.tape.size(), 2u);
        EXPECT_EQ(route.tape[0].Text, QStringLiteral("次は、しんまちです。"));
        EXPECT_EQ(route.tape[1].Text, QStringLiteral("次は、かどです。"));
        EXPECT_EQ(route.stops[1].StopName, QStringLiteral("新町"));
    }
}

// A feed file is read in pieces: a row may run over any number of them, a row past 1 MB is
// refused, and a named pipe in a feed folder is refused at once instead of waited on.
TEST(GtfsFeeds, FilesAreReadAsStreamsWithinBounds) {
    class Pieces : public FeedSource {
    public:
        explicit Pieces(QByteArray bytes) : bytes_(std::move(bytes)) {}
        qint64 read(char* into, qint64 max) override {
            const qint64 n = std::min<qint64>({max, 7, bytes_.size() - at_});
            std::memcpy(into, bytes_.constData() + at_, static_cast<std::size_t>(n));
            at_ += n;
            return n;
        }
        QString errorText() const override { return {}; }

    private:
        QByteArray bytes_;
        qint64 at_ = 0;
    };
    static constexpr FeedColumn columns[] = {{u"a", true}, {u"b"}};
    QStringList got;
    const FeedRowVisitor keep = [&got](const FeedRow& row) {
        got << QString::number(row.line) + u':' + row[0] + u'/' + row[1];
        return std::optional<FeedProblem>();
    };
    Pieces quoted(
        "\xEF\xBB\xBF"
        "b,a\r\n\"x,\"\"y\"\"\",\"駅\n前\"\r\n\r\nz,停留所\n");
    EXPECT_EQ(readFeedFile(QStringLiteral("t.txt"), quoted, columns, keep), std::nullopt);
    EXPECT_EQ(got, (QStringList{QStringLiteral("2:駅\n前/x,\"y\""), QStringLiteral("5:停留所/z")}));

    Pieces huge("a,b\n1," + QByteArray(kMaxFeedLineBytes + 10, 'x') + "\n");
    const std::optional<FeedProblem> tooLong =
        readFeedFile(QStringLiteral("t.txt"), huge, columns, keep);
    ASSERT_TRUE(tooLong.has_value());
    EXPECT_EQ(tooLong->line, 2);
    EXPECT_EQ(tooLong->message, QStringLiteral("行が長すぎます（1 MB を超えています）。"));

    QTemporaryDir dir;
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("stops.txt"))).constData(), 0600),
        0);
    const FeedArchive feed(dir.path());
    const FeedFile pipe = feed.read(QStringLiteral("stops.txt"));
    EXPECT_TRUE(pipe.found);
    EXPECT_EQ(pipe.problem, QStringLiteral("普通のファイルではないので読みません。"));
}
