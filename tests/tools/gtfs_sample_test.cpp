// Runs `fareunit-tool route from-gtfs` on the made-up feed of examples/gtfs, zipped here with
// libzip as an operator publishes it, and reads the files it writes.

#include <zip.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/cp932.h"
#include "route/route_file.h"
#include "sound/tape_file.h"

namespace {

// This constant has to stay above the next two: constants of one source file are initialised in
// the order they are written, and both paths are built from it.
const QString kSource = QStringLiteral(FAREUNIT_SOURCE_DIR);
const QString kFeedDir = kSource + QStringLiteral("/examples/gtfs/sample-feed");
const QString kTicketMap = kSource + QStringLiteral("/examples/gtfs/50-tickets.csv");

using FeedTexts = std::vector<std::pair<QString, QByteArray>>;

// A file that cannot be opened reads as empty bytes, so a missing file and an empty one look
// alike. Check the tool's exit status before comparing contents.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads the files anew on each call, so a caller may edit or drop entries before zipping them.
FeedTexts sampleFeed() {
    FeedTexts texts;
    for (const QString& name : QDir(kFeedDir).entryList({QStringLiteral("*.txt")}, QDir::Files))
        texts.emplace_back(name, bytesOf(kFeedDir + u'/' + name));
    return texts;
}

// Packs the files into a zip archive, each under folder (empty for the top of the archive),
// deflated or stored as they are.
void writeZip(const QString& path, const FeedTexts& files, const QString& folder = {},
              bool stored = false) {
    int error = 0;
    // ZIP_CREATE makes the archive if it is missing and ZIP_TRUNCATE drops the entries of one
    // already there, so a reused path holds only the new files.
    zip_t* archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // A failed ASSERT returns from this function alone, which is also why it must return void. The
    // calling test goes on unless it checks for the failure itself.
    ASSERT_NE(archive, nullptr) << error;
    for (const auto& [name, bytes] : files) {
        // The final 0 tells libzip not to free the bytes, which still belong to files.
        zip_source_t* source = zip_source_buffer(archive, bytes.constData(),
                                                 static_cast<zip_uint64_t>(bytes.size()), 0);
        ASSERT_NE(source, nullptr);
        // A folder becomes part of the entry's name: with "feed-2026", trips.txt is stored as
        // "feed-2026/trips.txt".
        const QByteArray entry = (folder.isEmpty() ? name : folder + u'/' + name).toUtf8();
        const zip_int64_t index =
            zip_file_add(archive, entry.constData(), source, ZIP_FL_ENC_UTF_8);
        // zip_file_add takes over the source only when it succeeds, so after a failure it has to
        // be freed here.
        if (index < 0) {
            zip_source_free(source);
            FAIL() << zip_strerror(archive);
        }
        // Stored entries keep their text readable inside the archive, which lets a test find and
        // change a byte of it. Without this, libzip deflates them.
        if (stored) {
            ASSERT_EQ(zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                               ZIP_CM_STORE, 0),
                      0);
        }
    }
    // The buffers are read here, while the caller still holds them.
    ASSERT_EQ(zip_close(archive), 0) << zip_strerror(archive);
}

// Every message of the tool starts with its name.
const QString kTool = QStringLiteral("fareunit-tool: ");

struct ToolRun {
    // -1 stands for a run that did not end normally, such as a crash. It differs from the statuses
    // the tests expect: 0 for success, 1 for a refused feed and 2 for a wrong command line.
    int status = -1;
    QString out, err;
};

// Gives each test its own temporary folder with the sample feed zipped as feed.zip. The output
// folder is only named, not created, so a test can check that a failed run did not make it.
class GtfsSample : public ::testing::Test {
protected:
    void SetUp() override {
        feed = dir.filePath(QStringLiteral("feed.zip"));
        writeZip(feed, sampleFeed());
    }

    ToolRun run(const QStringList& args) {
        QProcess p;
        p.start(QStringLiteral(FAREUNIT_TOOL), args);
        EXPECT_TRUE(p.waitForFinished(30000));
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
    // Output goes to the same folder each time, so builds within one test land beside each other.
    // A test that needs them apart passes --number or clears the folder.
    ToolRun fromGtfs(const QString& feedPath, QStringList more) {
        return run(QStringList{"route", "from-gtfs", feedPath} + more + QStringList{"-o", out});
    }
    // Reads the file back with the program's own reader and checks that the count stored in it
    // agrees with the records found. A file without a count is treated as 0 and fails as soon as
    // it has records.
    std::vector<StopRecord> records(const QString& name) {
        const QByteArray bytes = bytesOf(out + u'/' + name);
        const RouteFileContents read = readRouteFile(bytes);
        EXPECT_EQ(read.error, RouteError::None);
        EXPECT_EQ(read.count.value_or(0), static_cast<int>(read.records.size()));
        return read.records;
    }

    // dir has to be declared before out, whose initialiser asks it for a path. The folder is
    // removed together with the fixture.
    QTemporaryDir dir;
    QString feed;
    QString out = dir.filePath(QStringLiteral("routes"));
};

// Route 12 prices by zone: two stops a zone, 170 yen within a zone and 40 yen more for each zone
// further. Every cell of every record, worked out by hand from the feed's fare_rules.txt.
TEST_F(GtfsSample, Route12FaresAreThoseOfTheZonePairsCellByCell) {
    const ToolRun r = fromGtfs(feed, {"--route", "12"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // Ten stops need nine numbers, as the last one issues none. After the summary come the paths
    // of the files written: the route, its announcements and its times.
    EXPECT_EQ(r.out, QStringLiteral("系統 12（route_id「R12」）の便「12-0800」: 停留所 10 か所、"
                                    "整理券番号 1〜9\n%1/12.hy3\n%1/12tp.csv\n%1/12times.csv\n")
                         .arg(out));
    struct Row {
        const char* name;
        int ticket;
        std::vector<int> fares;  // under ticket numbers 1, 2, ...; all later cells 0
    };
    // Worked example: 県立病院 lies in the third zone. Tickets 1 and 2 come from the first zone, two
    // zones away, and cost 170 + 2 × 40 = 250; tickets 3 and 4 come from the second and cost 170 +
    // 40 = 210. The last stop is four zones from the first: 170 + 4 × 40 = 330.
    const Row expected[] = {
        {"駅前", 1, {}},
        {"市役所前", 2, {170}},
        {"中央通り，北口", 3, {210, 210}},  // the feed's comma in full width
        {"本町二丁目", 4, {210, 210, 170}},
        {"県立病院", 5, {250, 250, 210, 210}},
        {"緑が丘", 6, {250, 250, 210, 210, 170}},
        {"桜ヶ丘団地", 7, {290, 290, 250, 250, 210, 210}},
        {"工業団地", 8, {290, 290, 250, 250, 210, 210, 170}},
        {"北高校前", 9, {330, 330, 290, 290, 250, 250, 210, 210}},
        {"車庫前", 0, {330, 330, 290, 290, 250, 250, 210, 210, 170}},
    };
    const std::vector<StopRecord> got = records(QStringLiteral("12.hy3"));
    // The sizes must agree before the loop, which uses the same index for both lists.
    ASSERT_EQ(got.size(), std::size(expected));
    for (std::size_t j = 0; j < got.size(); ++j) {
        const Row& want = expected[j];
        EXPECT_EQ(got[j].StopName, QString::fromUtf8(want.name));
        EXPECT_EQ(got[j].TicketNumber, want.ticket) << want.name;
        for (int i = 1; i <= StopRecord::kValueCount; ++i) {
            // The fare under ticket 1 is at index 0. Past the end of a row the cell must be 0,
            // which covers the tickets not yet issued at that stop.
            const std::size_t k = static_cast<std::size_t>(i - 1);
            EXPECT_EQ(got[j].Values(i), k < want.fares.size() ? want.fares[k] : 0)
                << want.name << " Values(" << i << ")";
        }
    }

    // The announcements in code page 932, CR LF after each.
    const QByteArray tape = bytesOf(out + QStringLiteral("/12tp.csv"));
    // The first announcement is spelled out in bytes because the comparison after it uses the
    // program's own encoder, where a mistake could show on both sides and cancel out.
    EXPECT_TRUE(
        tape.startsWith("\x8E\x9F\x82\xCD\x81\x41\x8E\x73\x96\xF0\x8F\x8A\x91\x4F\x82\xC5"
                        "\x82\xB7\x81\x42,1,1\r\n"));  // 次は、市役所前です。,1,1
    EXPECT_EQ(tape, cp932::encode(QStringLiteral("次は、市役所前です。,1,1\r\n"
                                                 "次は、中央通り，北口です。,1,1\r\n"
                                                 "次は、本町二丁目です。,1,1\r\n"
                                                 "次は、県立病院です。,1,1\r\n"
                                                 "次は、緑が丘です。,1,1\r\n"
                                                 "次は、桜ヶ丘団地です。,1,1\r\n"
                                                 "次は、工業団地です。,1,1\r\n"
                                                 "次は、北高校前です。,1,1\r\n"
                                                 "次は、車庫前です。,1,1\r\n")));
    // The tape must also be accepted by the program's own reader. Ten stops give nine
    // announcements, since the first stop has none.
    const TapeFileContents read = readTapeFile(tape);
    EXPECT_EQ(read.error, TapeFileError::None);
    EXPECT_EQ(read.entries.size(), 9u);
}

// The way back runs the same zones the other way, and a trip can be named.
TEST_F(GtfsSample, TheDirectionOrTheTripChoosesTheStops) {
    // The route is asked for by its route_id here, yet the file is still called 12.hy3, after its
    // short name.
    ASSERT_EQ(fromGtfs(feed, {"--route", "R12", "--direction", "1"}).status, 0);
    std::vector<StopRecord> back = records(QStringLiteral("12.hy3"));
    ASSERT_EQ(back.size(), 10u);
    EXPECT_EQ(back.front().StopName, QStringLiteral("車庫前"));
    EXPECT_EQ(back[2].StopName, QStringLiteral("工業団地"));
    // Ticket 1 was issued at 車庫前. 工業団地 is one zone away, so it costs 170 + 40 = 210, and the far
    // end is four zones away, 170 + 160 = 330.
    EXPECT_EQ(back[2].Values(1), 210);
    EXPECT_EQ(back[9].Values(1), 330);

    // With a number of its own, the short trip is written beside the 12.hy3 of the build above.
    ASSERT_EQ(fromGtfs(feed, {"--route", "12", "--trip", "12-0830", "--number", "120"}).status, 0);
    const std::vector<StopRecord> shortTrip = records(QStringLiteral("120.hy3"));
    ASSERT_EQ(shortTrip.size(), 6u);
    EXPECT_EQ(shortTrip.back().StopName, QStringLiteral("緑が丘"));
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/120tp.csv")));
}

// Route 50 has 30 stops at a flat 200 yen: one ticket number serves all 29 boarding stops; one a
// stop is too many, and the ticket map of examples/gtfs gives the last twelve a number for each
// two.
TEST_F(GtfsSample, Route50IsFlatAndTakesOneNumberOrAMap) {
    // 29 boarding stops exceed the 23 numbers, so without --tickets the tool numbers by fare
    // stages, and a flat fare is a single stage.
    const ToolRun flat = fromGtfs(feed, {"--route", "50"});
    ASSERT_EQ(flat.status, 0) << flat.err.toStdString();
    const std::vector<StopRecord> one = records(QStringLiteral("50.hy3"));
    ASSERT_EQ(one.size(), 30u);
    for (std::size_t j = 0; j < one.size(); ++j) {
        // The last stop issues no ticket and shows 0. The first stop has no fares yet, so the 200
        // under ticket 1 begins at the second record.
        EXPECT_EQ(one[j].TicketNumber, j + 1 < one.size() ? 1 : 0);
        for (int i = 1; i <= 23; ++i) EXPECT_EQ(one[j].Values(i), i == 1 && j > 0 ? 200 : 0);
    }

    const ToolRun refused =
        fromGtfs(feed, {"--route", "50", "--tickets", "each", "--number", "51"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err,
              kTool + feed +
                  QStringLiteral(": stop_times.txt 51 行 stop_id: 便「50-0700」で乗車できる 24 "
                                 "か所目の停留所です。整理券番号は 23 までなので、--tickets "
                                 "stages で運賃の段階ごとに番号を付けるか、--tickets MAP.csv で"
                                 "停留所ごとの整理券番号を指定してください。\n"));
    // This run was given number 51 because 50.hy3 is already there from the first one. That makes
    // a missing 51.hy3 proof that the refused build left no route file.
    EXPECT_FALSE(QFileInfo::exists(out + QStringLiteral("/51.hy3")));

    // This build writes 50.hy3 again, so the records read next are those numbered by the map.
    const ToolRun r = fromGtfs(feed, {"--route", "50", "--tickets", kTicketMap});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const std::vector<StopRecord> got = records(QStringLiteral("50.hy3"));
    ASSERT_EQ(got.size(), 30u);
    // The first 17 stops take a number each and the next twelve share six, 17 + 12 / 2 = 23, which
    // uses up the whole range. The last stop has 0.
    const int tickets[30] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                             16, 17, 18, 18, 19, 19, 20, 20, 21, 21, 22, 22, 23, 23, 0};
    // How many ticket numbers have been issued before each stop: each of them shows 200.
    const int issued[30] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                            15, 16, 17, 18, 18, 19, 19, 20, 20, 21, 21, 22, 22, 23, 23};
    // Where two stops share a number, the second adds no column: before index 18 and before index
    // 19 alike, 18 numbers have been issued, because the stops at indexes 17 and 18 both issue
    // number 18.
    for (std::size_t j = 0; j < got.size(); ++j) {
        EXPECT_EQ(got[j].TicketNumber, tickets[j]) << got[j].StopName.toStdString();
        for (int i = 1; i <= 23; ++i)
            EXPECT_EQ(got[j].Values(i), i <= issued[j] ? 200 : 0)
                << got[j].StopName.toStdString() << " Values(" << i << ")";
    }
    EXPECT_EQ(got[29].StopName, QStringLiteral("峠"));
    // The tool's own check must accept a route whose stops share ticket numbers.
    EXPECT_EQ(run({"route", "check", out + QStringLiteral("/50.hy3")}).status, 0);
}

// A feed packed in a folder of its own, or unpacked, gives the same files as one at the top of
// the archive.
TEST_F(GtfsSample, AFeedInAFolderOrUnpackedReadsTheSame) {
    ASSERT_EQ(fromGtfs(feed, {"--route", "12"}).status, 0);
    // Kept in memory, because the output folder is deleted before each of the builds compared with
    // it.
    const QByteArray hy3 = bytesOf(out + QStringLiteral("/12.hy3"));
    const QByteArray tape = bytesOf(out + QStringLiteral("/12tp.csv"));
    const QString nested = dir.filePath(QStringLiteral("nested.zip"));
    writeZip(nested, sampleFeed(), QStringLiteral("feed-2026"));
    for (const QString& source : {nested, kFeedDir}) {
        // Without this, a build that wrote nothing would leave the first run's files in place and
        // the comparison would still succeed.
        QDir(out).removeRecursively();
        const ToolRun r = fromGtfs(source, {"--route", "12"});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(bytesOf(out + QStringLiteral("/12.hy3")), hy3);
        EXPECT_EQ(bytesOf(out + QStringLiteral("/12tp.csv")), tape);
    }
}

// A refused feed says where, and leaves the files of an earlier build as they were.
TEST_F(GtfsSample, ARefusedFeedNamesTheFileLineAndFieldAndWritesNothing) {
    ASSERT_TRUE(QDir().mkpath(out));
    // Stands in for the result of an earlier build. Its contents need not be a valid route file,
    // only recognisable afterwards.
    QFile old(out + QStringLiteral("/12.hy3"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    int feeds = 0;
    // Replaces each occurrence of from in the named file. If the text is not found, the feed stays
    // as it was and the tool accepts it, so the case fails at its exit status.
    auto changed = [&](const QString& name, const QByteArray& from, const QByteArray& to) {
        FeedTexts texts = sampleFeed();
        for (auto& [file, bytes] : texts)
            if (file == name) bytes.replace(from, to);
        // The archives are all made while the table below is filled, before the first one is used,
        // so each needs a name of its own.
        const QString path = dir.filePath(QStringLiteral("changed%1.zip").arg(++feeds));
        writeZip(path, texts);
        return path;
    };
    auto without = [this](const QString& name) {
        FeedTexts texts = sampleFeed();
        std::erase_if(texts, [&](const auto& t) { return t.first == name; });
        // One fixed name is enough for the single case that uses it. A second case would need a
        // counter as above, or its archive would replace this one before either is read.
        const QString path = dir.filePath(QStringLiteral("without.zip"));
        writeZip(path, texts);
        return path;
    };
    // Without the rule from Z1 to Z3, the two stops of the first zone have no fare to the two of
    // the third, 2 × 2 = 4 pairs. That case and the one with the character outside the code page
    // pass --strict, since otherwise they would end in warnings instead of refusals.
    struct Case {
        QString feed;
        QStringList args;
        QString err;  // after "FEED: "
    } cases[] = {
        {changed("fare_rules.txt", "F250,R12,Z1,Z3,\n", ""),
         {"--route", "12", "--strict"},
         QStringLiteral("fare_rules.txt: 系統「R12」の便「12-0800」で、運賃に当てはまる "
                        "fare_rules.txt の行がない乗車停留所と降車停留所の組が 4 あります（駅前→"
                        "県立病院、駅前→緑が丘、市役所前→県立病院、市役所前→緑が丘）。--strict "
                        "なので作りません。")},
        {changed("stops.txt", "県立病院", "県立𠮷田病院"),  // 𠮷, the 吉 of some family names
         {"--route", "12", "--strict"},
         QStringLiteral(
             "stops.txt 6 行 stop_name: 停留所名の 3 文字目「𠮷」(U+20bb7) はコードページ"
             "932で表せません。")},
        {changed("fare_attributes.txt", "F290,290", "F290,290.50"),
         {"--route", "12"},
         QStringLiteral("fare_attributes.txt 5 行 price: 運賃 290.50 は整数ではありません。")},
        {changed("stop_times.txt", "stop_sequence,stop_id", "stop_sequence,stop"),
         {"--route", "12"},
         QStringLiteral("stop_times.txt 1 行 stop_id: 見出しの行に列 stop_id がありません。")},
        {without("trips.txt"),
         {"--route", "12"},
         QStringLiteral("trips.txt: GTFS データにこのファイルがありません。")},
        {changed("routes.txt", "R12,A1,12,", "R12,A1,A12,"),
         {"--route", "R12"},
         QStringLiteral(
             "routes.txt 2 行 route_short_name: 「A12」は 5 桁までの数字ではないので、"
             "ファイル名の系統番号になりません。--number で系統番号を指定してください。")},
    };
    for (const Case& c : cases) {
        const ToolRun r = fromGtfs(c.feed, c.args);
        EXPECT_EQ(r.status, 1) << c.err.toStdString();
        EXPECT_EQ(r.err.toStdString(),
                  (kTool + c.feed + QStringLiteral(": ") + c.err + u'\n').toStdString());
        // The listing would show any other file left behind, such as 12tp.csv or a partly written
        // one; the next check shows that the old route file was not rewritten.
        EXPECT_EQ(QDir(out).entryList(QDir::Files), QStringList{QStringLiteral("12.hy3")});
        EXPECT_EQ(bytesOf(out + QStringLiteral("/12.hy3")), "old");
    }

    // A problem of the ticket map names the map itself.
    const QString map = dir.filePath(QStringLiteral("map.csv"));
    QFile m(map);
    ASSERT_TRUE(m.open(QIODevice::WriteOnly));
    m.write("stop_id,ticket_number\nS01,1\nS99,2\n");
    m.close();
    const ToolRun badMap = fromGtfs(feed, {"--route", "50", "--tickets", map});
    EXPECT_EQ(badMap.status, 1);
    // The path of the map takes the place of the feed's path here, and the line number follows it
    // directly, with no name of a file inside the feed.
    EXPECT_EQ(badMap.err, kTool + map +
                              QStringLiteral(" 3 行 stop_id: stop_id「S99」は便「50-0700」の"
                                             "停留所ではありません。\n"));
}

// What is not a feed, and a wrong command line.
TEST_F(GtfsSample, NotAFeedOrAWrongCommandLine) {
    // One changed byte in the stop times of an archive that stores them as they are: the data
    // no longer meets its CRC.
    const QString bad = dir.filePath(QStringLiteral("bad.zip"));
    // Stored without compression, so that the stop times can be found as plain text and one byte
    // changed without upsetting a deflate stream.
    writeZip(bad, sampleFeed(), {}, true);
    QByteArray damaged = bytesOf(bad);
    const qsizetype at = damaged.indexOf("12-0800,08:00:00");
    // indexOf gives -1 when the text is not found, and writing to the bytes below would then hit
    // the wrong place.
    ASSERT_GT(at, 0);
    // "12-0800," is eight characters long, so offset 9 is the second digit of the hour and
    // 08:00:00 becomes 09:00:00. The length and the layout of the archive stay the same, and the
    // row is still well formed, so only the checksum can tell.
    damaged[at + 9] = '9';
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(damaged);
    f.close();
    const ToolRun r = fromGtfs(bad, {"--route", "12"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(
        r.err.toStdString(),
        (kTool + bad +
         QStringLiteral(
             ": stop_times.txt: 展開できません（CRC が合いません。ファイルが壊れています）。\n"))
            .toStdString());
    // The refused build must not even have created the output folder.
    EXPECT_FALSE(QFileInfo::exists(out));

    const ToolRun notZip = fromGtfs(kTicketMap, {"--route", "12"});
    EXPECT_EQ(notZip.status, 1);
    // Only the beginning is compared, up to the opening bracket; the reason that follows is left
    // open.
    EXPECT_TRUE(notZip.err.startsWith(kTool + kTicketMap +
                                      QStringLiteral(": zip 形式の GTFS データとして"
                                                     "開けません（")))
        << notZip.err.toStdString();

    // Status 2 is for the command itself: an archive that does not exist, no --route, no -o,
    // direction 2, --direction together with --trip, a six-digit number, and dump given a feed.
    // Files that exist but cannot be used as a feed end with 1, as above.
    struct Case {
        QStringList args;
        int status;
    } cases[] = {
        {{"route", "from-gtfs", dir.filePath("missing.zip"), "--route", "12", "-o", out}, 2},
        {{"route", "from-gtfs", feed, "-o", out}, 2},
        {{"route", "from-gtfs", feed, "--route", "12"}, 2},
        {{"route", "from-gtfs", feed, "--route", "12", "--direction", "2", "-o", out}, 2},
        {{"route", "from-gtfs", feed, "--route", "12", "--direction", "0", "--trip", "x", "-o",
          out},
         2},
        {{"route", "from-gtfs", feed, "--route", "12", "--number", "100000", "-o", out}, 2},
        {{"route", "dump", feed, "--route", "12"}, 2},
    };
    for (const Case& c : cases) {
        const ToolRun run1 = run(c.args);
        EXPECT_EQ(run1.status, c.status) << c.args.join(u' ').toStdString();
        EXPECT_FALSE(run1.err.isEmpty());
    }
    // Checked once after the loop, since a folder made by any of these runs would still be there.
    EXPECT_FALSE(QFileInfo::exists(out));
}

}  // namespace

// --all builds every route in each direction, the same bytes as each built alone, and lists them
// in index.csv; gtfs routes lists them first and gtfs stops writes a ready ticket map.
TEST_F(GtfsSample, AllRoutesAtOnceEqualEachBuiltAlone) {
    const ToolRun listed = run({"gtfs", "routes", feed, "--csv"});
    ASSERT_EQ(listed.status, 0) << listed.err.toStdString();
    EXPECT_TRUE(listed.out.startsWith("route_id,direction_id,系統名,")) << listed.out.toStdString();

    const ToolRun all = fromGtfs(feed, {"--all"});
    ASSERT_EQ(all.status, 0) << all.err.toStdString();
    const QByteArray index = bytesOf(out + QStringLiteral("/index.csv"));
    // Trimming removes the final line break, which would otherwise give an empty last line.
    const QList<QByteArray> lines = index.trimmed().split('\n');
    // The header and at least two builds, so that the loop below cannot pass without comparing
    // anything.
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0],
              "number,route_id,direction_id,route_short_name,route_long_name,stops,tickets,result");
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> f = lines[i].split(',');
        // There may be more than eight pieces, because a comma inside a name splits too. The
        // fields used below are the first three, which come before the names, and the last.
        ASSERT_GE(f.size(), 8);
        EXPECT_EQ(f.last(), "ok");
        const QString alone = dir.filePath(QStringLiteral("alone"));
        // The number chosen by --all is passed on, so that both builds give their files the same
        // names and can be compared one by one.
        QStringList args{"route",
                         "from-gtfs",
                         feed,
                         "--route",
                         QString::fromUtf8(f[1]),
                         "--number",
                         QString::fromUtf8(f[0]),
                         "-o",
                         alone};
        // A route listed without a direction_id is built without --direction, as an empty value
        // would not be a direction.
        if (!f[2].isEmpty()) args << "--direction" << QString::fromUtf8(f[2]);
        ASSERT_EQ(run(args).status, 0) << lines[i].toStdString();
        for (const char* suffix : {".hy3", "tp.csv", "times.csv"}) {
            const QString name = QString::fromUtf8(f[0]) + QString::fromUtf8(suffix);
            EXPECT_EQ(bytesOf(alone + u'/' + name), bytesOf(out + u'/' + name))
                << name.toStdString();
        }
    }

    const QString map = dir.filePath(QStringLiteral("stages.csv"));
    // The map written here goes back in as it is, so its additional columns stop_name and zone_id
    // must not disturb the reading of --tickets.
    ASSERT_EQ(run({"gtfs", "stops", feed, "--route", "50", "-o", map}).status, 0);
    EXPECT_TRUE(bytesOf(map).startsWith("stop_id,ticket_number,stop_name,zone_id\n"));
    // Number 500 keeps this build beside the 50.hy3 written by --all. The map repeats the
    // numbering by stages that route 50 gets by default, so the two files must be equal byte for
    // byte.
    ASSERT_EQ(fromGtfs(feed, {"--route", "50", "--tickets", map, "--number", "500"}).status, 0);
    EXPECT_EQ(bytesOf(out + QStringLiteral("/500.hy3")), bytesOf(out + QStringLiteral("/50.hy3")));
}

// Building the other direction without --number never replaces the first one's files.
TEST_F(GtfsSample, ASecondDirectionTakesTheNextFreeNumber) {
    ASSERT_EQ(fromGtfs(feed, {"--route", "12", "--direction", "0"}).status, 0);
    const QByteArray first = bytesOf(out + QStringLiteral("/12.hy3"));
    // Number 12 already belongs to the files of direction 0, so this build moves on to 13. That is
    // not an error: the status stays 0, and the new number is named on standard error.
    const ToolRun back = fromGtfs(feed, {"--route", "12", "--direction", "1"});
    ASSERT_EQ(back.status, 0);
    EXPECT_TRUE(back.err.contains("13")) << back.err.toStdString();
    EXPECT_EQ(bytesOf(out + QStringLiteral("/12.hy3")), first);
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/13.hy3")));
}
