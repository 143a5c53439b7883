/*
 * Builds routes with routeFromFeed from a GTFS feed held in memory and compares tickets, fares,
 * announcements and refusals with results worked out by hand. A test starts from a fresh Feed, may
 * edit, replace or remove entries of its files map, and passes a FeedRequest from ask() to
 * route(), or to build() where a FeedProblem is expected. table() and rows() bring both sides of a
 * comparison into the same text form, one line a stop. Edits to the map have to come before the
 * build, because the feed's files are looked up while routeFromFeed runs.
 */
#include "tools/fareunit_tool/feed_route.h"

#include <gtest/gtest.h>

#include <QHash>

namespace {

// A small feed: route R1 ("7") with a long trip of four stops in two zones (its stop_times lines
// out of order, its sequence numbers with gaps), a short trip of two and a trip back of three;
// route R2 ("A1") with a flat fare.
struct Feed {
    // F150 prices rides within either zone, F200 rides from Z1 to Z2 and F180 rides from Z2 to Z1,
    // so a swapped origin and destination shows up as a different fare. The rule of R2 leaves both
    // zones empty and names the route alone.
    QHash<QString, QByteArray> files{
        {QStringLiteral("routes.txt"), "route_id,route_short_name\nR1,7\nR2,A1\n"},
        {QStringLiteral("trips.txt"),
         "route_id,trip_id,direction_id\nR1,short,0\nR1,long,0\nR1,back,1\nR2,other,0\n"},
        {QStringLiteral("stops.txt"),
         "stop_id,stop_name,zone_id\nA,駅前,Z1\nB,市役所前,Z1\nC,中央,Z2\nD,車庫,Z2\n"},
        {QStringLiteral("stop_times.txt"),
         "trip_id,stop_id,stop_sequence,pickup_type\n"
         "long,C,20,\nlong,A,5,0\nlong,D,30,1\nlong,B,10,\n"
         "short,A,1,\nshort,B,2,\n"
         "back,D,1,\nback,C,2,\nback,B,3,\n"
         "other,A,1,\nother,B,2,\n"},
        {QStringLiteral("fare_attributes.txt"), "fare_id,price\nF150,150\nF200,200\nF180,180\n"},
        {QStringLiteral("fare_rules.txt"),
         "fare_id,route_id,origin_id,destination_id\n"
         "F150,R1,Z1,Z1\nF200,R1,Z1,Z2\nF150,R1,Z2,Z2\nF180,R1,Z2,Z1\nF200,R2,,\n"},
    };

    // Returns whichever alternative routeFromFeed gives, so that a test can look into a refusal;
    // route() is the shortcut for builds that must succeed.
    std::variant<FeedRoute, FeedProblem> build(FeedRequest request) const {
        return routeFromFeed(
            [this](const QString& name) {
                // A name that is not in the map gives a default FeedFile, which stands for a file
                // the feed lacks. Removing an entry from the map is therefore enough to test a
                // missing file.
                const auto f = files.constFind(name);
                return f == files.cend() ? FeedFile{} : FeedFile{true, *f, {}, {}};
            },
            request);
    }
    FeedRoute route(FeedRequest request) const {
        const auto built = build(std::move(request));
        if (const auto* p = std::get_if<FeedProblem>(&built)) {
            // ADD_FAILURE does not end the test, so an empty route is returned and the caller's
            // own checks go on. Without this branch, std::get would throw and the reason for the
            // refusal would be lost.
            ADD_FAILURE() << p->file.toStdString() << " " << p->line << " "
                          << p->message.toStdString();
            return {};
        }
        return std::get<FeedRoute>(built);
    }
};

// The text is matched with route_id as well as route_short_name: "R1" and "7" ask for the same
// route.
FeedRequest ask(const char* route) {
    FeedRequest r;
    r.route = QString::fromUtf8(route);
    return r;
}

// Each stop as "name ticket fare1 fare2 ..." up to the last fare that is not 0.
std::vector<QString> table(const FeedRoute& route) {
    std::vector<QString> rows;
    for (const StopRecord& s : route.stops) {
        QString row = s.StopName + u' ' + QString::number(s.TicketNumber);
        // Zeros after the last fare are dropped, but zeros before it are kept so that the columns
        // stay under their ticket numbers: fares of 0 and 150 under tickets 1 and 2 print as "0
        // 150".
        int last = 0;
        for (int i = 1; i <= StopRecord::kValueCount; ++i)
            if (s.Values(i) != 0) last = i;
        for (int i = 1; i <= last; ++i) row += u' ' + QString::number(s.Values(i));
        rows.push_back(row);
    }
    return rows;
}

std::vector<QString> rows(std::initializer_list<const char*> texts) {
    std::vector<QString> out;
    for (const char* t : texts) out.push_back(QString::fromUtf8(t));
    return out;
}

TEST(FeedRoute, TakesTheTripWithTheMostStopsInStopSequenceOrder) {
    const Feed feed;
    // No trip is named, so of the trips with two, four and three stops the one with four is taken.
    // Its lines stand in the order C, A, D, B with sequence numbers 20, 5, 30, 10, which sort to
    // A, B, C, D.
    const FeedRoute route = feed.route(ask("7"));
    EXPECT_EQ(route.number, 7);
    EXPECT_EQ(route.routeId, QStringLiteral("R1"));
    EXPECT_EQ(route.tripId, QStringLiteral("long"));
    // Tickets 1 to 3 at the stops where passengers board; the fare under ticket t at stop j is
    // the fare from the stop that issued t to j: Z1 to Z1 150, Z1 to Z2 200, Z2 to Z2 150.
    EXPECT_EQ(table(route),
              rows({"駅前 1", "市役所前 2 150", "中央 3 200 200", "車庫 0 200 200 150"}));
    // Four stops give three announcements. The first stop has none, so entry 0 names the second
    // stop and entry 2 the last.
    ASSERT_EQ(route.tape.size(), 3u);
    EXPECT_EQ(route.tape[0], (TapeEntry{QStringLiteral("次は、市役所前です。"), 1, 1}));
    EXPECT_EQ(route.tape[2], (TapeEntry{QStringLiteral("次は、車庫です。"), 1, 1}));

    // Direction 1 leaves only the trip back. It has fewer stops than long, so the direction has to
    // be applied before the stops are counted.
    FeedRequest back = ask("R1");
    back.direction = 1;
    // The way back prices Z2 to Z1 by its own rule.
    EXPECT_EQ(table(feed.route(back)), rows({"車庫 1", "中央 2 150", "市役所前 0 180 180"}));

    // A named trip is taken even though it has the fewest stops, and a given number replaces the 7
    // from route_short_name.
    FeedRequest shortTrip = ask("7");
    shortTrip.trip = QStringLiteral("short");
    shortTrip.number = 12;
    const FeedRoute s = feed.route(shortTrip);
    EXPECT_EQ(s.number, 12);
    EXPECT_EQ(table(s), rows({"駅前 1", "市役所前 0 150"}));
}

TEST(FeedRoute, AStopWithoutPickupIssuesNoTicket) {
    Feed feed;
    // The added 1 becomes the pickup_type of long at B, which in GTFS means that no passengers
    // board. B keeps its record and its fare of 150 but shows ticket 0, and 中央 takes number 2
    // instead of 3, so the numbers stay without gaps.
    feed.files[QStringLiteral("stop_times.txt")].replace("long,B,10,", "long,B,10,1");
    EXPECT_EQ(table(feed.route(ask("7"))),
              rows({"駅前 1", "市役所前 0 150", "中央 2 200", "車庫 0 200 150"}));
}

// A shared ticket number is priced from the first stop that issues it: ticket 2 of 市役所前 (Z1)
// is still a Z1 ticket at 車庫 after 中央 (Z2) has issued it too.
TEST(FeedRoute, ATicketMapMayShareNumbers) {
    const Feed feed;
    FeedRequest request = ask("7");
    request.ticketMapName = QStringLiteral("map.csv");
    // The map begins with a byte order mark, ends its lines with CR LF and puts ticket_number
    // first, so its columns have to be found by their header names. 車庫 is left out because nobody
    // boards at the last stop.
    request.ticketMap = "\xEF\xBB\xBFticket_number,stop_id\r\n1,A\r\n2,B\r\n2,C\r\n";
    const FeedRoute route = feed.route(request);
    // At 車庫 ticket 2 costs 200, the fare from 市役所前. Priced from 中央, which issues it later, it
    // would be 150.
    EXPECT_EQ(table(route), rows({"駅前 1", "市役所前 2 150", "中央 2 200 200", "車庫 0 200 200"}));
    EXPECT_EQ(route.highestTicket, 2);

    struct Case {
        QByteArray map;
        FeedProblem problem;
    } cases[] = {
        {"stop_id,ticket_number\nA,1\nB,2\n",
         {"map.csv", 0, "",
          QStringLiteral(
              "便「long」の乗車できる停留所「中央」（stop_id「C」）の整理券番号がありません。")}},
        {"stop_id,ticket_number\nA,1\nX,2\n",
         {"map.csv", 3, "stop_id",
          QStringLiteral("stop_id「X」は便「long」の停留所ではありません。")}},
        {"stop_id,ticket_number\nA,1\nA,2\n",
         {"map.csv", 3, "stop_id", QStringLiteral("stop_id「A」は 2 行にもあります。")}},
        {"stop_id,ticket_number\nA,24\n",
         {"map.csv", 2, "ticket_number",
          QStringLiteral("「24」は整理券番号（0〜23）ではありません。")}},
        {"stop_id\nA\n",
         {"map.csv", 1, "ticket_number",
          QStringLiteral("見出しの行に列 ticket_number がありません。")}},
    };
    for (const Case& c : cases) {
        request.ticketMap = c.map;
        const auto built = feed.build(request);
        // This has to be an ASSERT, since std::get below throws if the build succeeded.
        ASSERT_TRUE(std::holds_alternative<FeedProblem>(built)) << c.map.toStdString();
        const FeedProblem& p = std::get<FeedProblem>(built);
        EXPECT_EQ(p.file, c.problem.file);
        EXPECT_EQ(p.line, c.problem.line) << c.map.toStdString();
        EXPECT_EQ(p.field, c.problem.field) << c.map.toStdString();
        EXPECT_EQ(p.message.toStdString(), c.problem.message.toStdString());
    }
}

// Twenty-four boarding stops do not fit the 23 ticket numbers; 302 stops do not fit the stop
// table. Both are named at the stop_times line of the first stop too many.
std::pair<QByteArray, QByteArray> longTrip(int stops) {
    QByteArray times = "trip_id,stop_id,stop_sequence\n";
    QByteArray names = "stop_id,stop_name\n";
    for (int k = 1; k <= stops; ++k) {
        times += "t," + QByteArray::number(k) + ',' + QByteArray::number(k) + '\n';
        names += QByteArray::number(k) + ",停留所" + QByteArray::number(k) + '\n';
    }
    return {times, names};
}

// One change to the feed or the request and the problem it must give. A null file leaves the feed
// as it is, for refusals that come from the request; what only labels failure messages.
struct RefusalCase {
    const char* what;
    const char* file;  // the feed file changed
    QByteArray bytes;  // its new text; empty to take the file away
    FeedRequest request;
    FeedProblem problem;
};

TEST(FeedRoute, RefusalsNameTheFileLineAndField) {
    // The last stop issues no ticket, so 25 stops are needed for 24 boarding stops, one more than
    // the 23 numbers.
    const auto [times24, names24] = longTrip(25);
    const auto [times302, names302] = longTrip(302);
    // Lets a case set further fields of a request inside the table below.
    auto with = [](const char* route, auto change) {
        FeedRequest r = ask(route);
        change(r);
        return r;
    };
    const std::vector<RefusalCase> cases = {
        {"a missing file",
         "fare_rules.txt",
         "",
         ask("7"),
         {"fare_rules.txt", 0, "", QStringLiteral("GTFS データにこのファイルがありません。")}},
        {"a missing column",
         "stops.txt",
         "stop_id,name\nA,駅前\n",
         ask("7"),
         {"stops.txt", 1, "stop_name", QStringLiteral("見出しの行に列 stop_name がありません。")}},
        {"an empty file",
         "routes.txt",
         "\xEF\xBB\xBF",
         ask("7"),
         {"routes.txt", 0, "", QStringLiteral("空のファイルです（見出しの行がありません）。")}},
        {"bytes that are not UTF-8",
         "trips.txt",
         "route_id,trip_id\nR1,\x82\xa0\n",
         ask("7"),
         {"trips.txt", 2, "", QStringLiteral("UTF-8 として読めないバイトがあります。")}},
        {"a stray quote",
         "trips.txt",
         "route_id,trip_id\nR1,lo\"ng\n",
         ask("7"),
         {"trips.txt", 2, "",
          QStringLiteral("6 文字目: 引用符で囲まれていない値の中に引用符があります（値全体を \" で"
                         "囲み、\" は \"\" と書いてください）。")}},
        {"no such route",
         nullptr,
         {},
         ask("9"),
         {"routes.txt", 0, "",
          QStringLiteral("route_id か route_short_name が「9」の系統がありません。")}},
        {"a short name that is no number",
         nullptr,
         {},
         ask("R2"),
         {"routes.txt", 3, "route_short_name",
          QStringLiteral("「A1」は 5 桁までの数字ではないので、ファイル名の系統番号になりません。"
                         "--number で系統番号を指定してください。")}},
        {"a direction without direction_id",
         "trips.txt",
         "route_id,trip_id\nR1,long\n",
         with("7", [](FeedRequest& r) { r.direction = 0; }),
         {"trips.txt", 1, "direction_id",
          QStringLiteral("見出しの行に列 direction_id がありません。")}},
        {"a trip of another route",
         nullptr,
         {},
         with("7", [](FeedRequest& r) { r.trip = QStringLiteral("other"); }),
         {"trips.txt", 5, "route_id",
          QStringLiteral("便「other」は route_id「R2」の便で、系統「R1」の便ではありません。")}},
        {"a stop_sequence that is no number",
         "stop_times.txt",
         "trip_id,stop_id,stop_sequence\nlong,A,1\nlong,B,x\n",
         ask("7"),
         {"stop_times.txt", 3, "stop_sequence",
          QStringLiteral("「x」は 0 以上の整数ではありません。")}},
        {"a stop_sequence twice",
         "stop_times.txt",
         "trip_id,stop_id,stop_sequence\nlong,A,1\nlong,B,2\nlong,C,1\n",
         ask("7"),
         {"stop_times.txt", 4, "stop_sequence",
          QStringLiteral("便「long」の stop_sequence 1 が 2 行と重なっています。")}},
        {"a stop missing from stops.txt",
         "stop_times.txt",
         "trip_id,stop_id,stop_sequence\nlong,A,1\nlong,Q,2\n",
         ask("7"),
         {"stop_times.txt", 3, "stop_id",
          QStringLiteral("stop_id「Q」は stops.txt にありません。")}},
        {"a name code page 932 cannot hold",
         "stops.txt",
         "stop_id,stop_name,zone_id\nA,駅前,Z1\nB,\xF0\x9F\x9A\x8C前,Z1\nC,中央,Z2\nD,車庫,Z2\n",
         with("7", [](FeedRequest& r) { r.strict = true; }),
         {"stops.txt", 3, "stop_name",
          QStringLiteral("停留所名の 1 文字目「🚌」(U+1f68c) はコードページ932で表せません。")}},
        {"a name with a line break",
         "stops.txt",
         "stop_id,stop_name,zone_id\nA,駅前,Z1\nB,\"市役所\n前\",Z1\nC,中央,Z2\nD,車庫,Z2\n",
         ask("7"),
         {"stops.txt", 3, "stop_name", QStringLiteral("停留所名に改行があります。")}},
        {"a fare without a rule",
         "fare_rules.txt",
         "fare_id,route_id,origin_id,destination_id\nF150,R1,Z1,Z1\nF150,R1,Z2,Z2\n",
         with("7", [](FeedRequest& r) { r.strict = true; }),
         {"fare_rules.txt", 0, "",
          QStringLiteral("系統「R1」の便「long」で、運賃に当てはまる fare_rules.txt の行がない"
                         "乗車停留所と降車停留所の組が 4 あります（駅前→中央、駅前→車庫、市役所前"
                         "→中央、市役所前→車庫）。--strict なので作りません。")}},
        {"a fare outside 16 bits",
         "fare_attributes.txt",
         "fare_id,price\nF150,150\nF200,40000\nF180,180\n",
         ask("7"),
         {"fare_attributes.txt", 3, "price",
          QStringLiteral("運賃 40000 は運賃表示の範囲（0〜32767、16ビット）を超えています。")}},
        {"24 boarding stops",
         "stop_times.txt",
         times24,
         with("7",
              [](FeedRequest& r) {
                  r.trip = QStringLiteral("t");
                  r.tickets = TicketScheme::Each;
              }),
         {"stop_times.txt", 25, "stop_id",
          QStringLiteral("便「t」で乗車できる 24 か所目の停留所です。整理券番号は 23 までなので、"
                         "--tickets stages で運賃の段階ごとに番号を付けるか、--tickets MAP.csv "
                         "で停留所ごとの整理券番号を指定してください。")}},
        {"302 stops",
         "stop_times.txt",
         times302,
         with("7", [](FeedRequest& r) { r.trip = QStringLiteral("t"); }),
         {"stop_times.txt", 303, "stop_sequence",
          QStringLiteral("便「t」の 302 か所目の停留所です。シミュレーターが読み込めるのは 301 "
                         "か所までです。")}},
    };
    for (const RefusalCase& c : cases) {
        // A new Feed for each case keeps one case's change out of the next.
        Feed feed;
        if (c.file) {
            const QString file = QString::fromUtf8(c.file);
            // Since empty bytes remove the file, the case of an empty file uses a lone byte order
            // mark instead.
            if (c.bytes.isEmpty())
                feed.files.remove(file);
            else
                feed.files[file] = c.bytes;
        }
        // The trips made by longTrip() bring only their stop_times text in the table, so trip t
        // and its stops are added here. The other stop_times cases begin with trip long and are
        // not matched.
        if (c.bytes.startsWith("trip_id,stop_id,stop_sequence\nt,")) {
            feed.files[QStringLiteral("trips.txt")] += "R1,t,0\n";
            // The line breaks tell the two trips apart: 26 for 25 stops, 303 for 302, the header's
            // included.
            feed.files[QStringLiteral("stops.txt")] =
                c.bytes.count('\n') > 100 ? names302 : names24;
        }
        const auto built = feed.build(c.request);
        ASSERT_TRUE(std::holds_alternative<FeedProblem>(built)) << c.what;
        const FeedProblem& p = std::get<FeedProblem>(built);
        EXPECT_EQ(p.file, c.problem.file) << c.what;
        EXPECT_EQ(p.line, c.problem.line) << c.what;
        EXPECT_EQ(p.field, c.problem.field) << c.what;
        EXPECT_EQ(p.message.toStdString(), c.problem.message.toStdString()) << c.what;
    }
}

}  // namespace
