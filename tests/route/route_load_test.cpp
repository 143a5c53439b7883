/*
 * Checks how a route file is chosen, read and refused, from the typed entries to the stop name on
 * the panel. The text helpers are tested on their own first; the session tests then write route
 * files into the test folder, load them through the entries for route and section, and compare the
 * returned error, the session state and the shown name. A refused load must leave the previous
 * route untouched, so those tests load a good route before each bad one. The night fare is the
 * exception: its error comes after the new route has been taken in.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include "options/option_ids.h"
#include "route/route_error_details.h"
#include "route/route_load.h"
#include "tests/route/route_fixture.h"

namespace {

const QString kMissing = QStringLiteral("指定した系統のデータがありません...");
const QString kNoStops = QStringLiteral("指定した系統はデータの数が0(未登録)の可能性があります...");
const QString kSection = QStringLiteral(
    "指定した区間はデータの数よりも多いです...\r\n  解決法：正しい区間を入力して下さい.");

// Covers the three helpers that turn typed text into a path. An existing separator of either kind
// is kept, and an empty folder stays empty instead of becoming "/", which would point at the root.
TEST(RouteLoadText, FoldersSectionsAndRouteNumbers) {
    for (auto [in, out] : {std::pair{"", ""},
                           {"/data", "/data/"},
                           {"/data/", "/data/"},
                           {"C:\\data\\", "C:\\data\\"},
                           {"rel", "rel/"}})
        EXPECT_EQ(withFolderSeparator(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
    // The section is held to 1 to 300: blank and zero entries give 1, and 301 or more gives 300.
    // The number of stops plays no part here; that comparison comes during the load.
    for (auto [in, out] : {std::pair{"", 1},
                           {"0", 1},
                           {"000", 1},
                           {"1", 1},
                           {"5", 5},
                           {"300", 300},
                           {"301", 300},
                           {"500", 300},
                           {"999", 300}})
        EXPECT_EQ(startSectionFrom(QString::fromUtf8(in)), out) << in;
    // Leading zeros go, so "00012" and "12" name the same file. Blank and all-zero entries both
    // end as "0" and not as an empty name.
    for (auto [in, out] :
         {std::pair{"", "0"}, {"00012", "12"}, {"12", "12"}, {"00000", "0"}, {"99999", "99999"}})
        EXPECT_EQ(routeFileNumber(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

// A word is quoted only when the shell would split or expand it; Japanese letters alone need no
// quotes. Inside single quotes nothing can be escaped, so an apostrophe closes the quotes, adds \'
// and opens them again: o'clock becomes o'\''clock.
TEST(RouteCheckCommand, APathIsOneWordOfTheCommandLine) {
    for (auto [in, out] : {std::pair{"/data/12.hy3", "/data/12.hy3"},
                           {"/データ/12.hy3", "/データ/12.hy3"},
                           {"/my routes/12.hy3", "'/my routes/12.hy3'"},
                           {"/o'clock/1.hy3", "'/o'\\''clock/1.hy3'"},
                           {"/$HOME/1.hy3", "'/$HOME/1.hy3'"}})
        EXPECT_EQ(shellWord(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

class RouteLoad : public SessionTest {};

// A starting section needs a stop after it, so it must be below the number of stops. With 5 stops,
// section 4 gives index 3 and section 5 is refused. A single stop has no valid section at all: "0"
// becomes 1, and 1 is not below 1.
TEST_F(RouteLoad, EntriesChooseTheFileAndTheStartingStop) {
    writeRoute(QStringLiteral("12"), sampleRoute(5));
    // The blank route entry in the table below resolves to this file.
    writeRoute(QStringLiteral("0"), sampleRoute(3));
    // 301 stops is the largest count accepted, and it is what makes section 300, the upper limit
    // of the entry, usable: "500" is cut to 300 and lands on index 299. The next route has one
    // stop more and is refused whatever the section.
    writeRoute(QStringLiteral("7"), sampleRoute(301));
    writeRoute(QStringLiteral("8"), sampleRoute(302));
    writeRoute(QStringLiteral("1"), sampleRoute(1));
    // A file that counts no stops and a file with no bytes at all must end in the same message.
    writeFile(QStringLiteral("9.hy3"), encodeRouteFile({}, 0));
    writeFile(QStringLiteral("10.hy3"), QByteArray());
    struct Case {
        const char *route, *section;
        QString message;  // empty: the load succeeds
        int current;      // CurrentIndex after a successful load
    } cases[] = {
        {"00012", "1", {}, 0},
        {"12", "1", {}, 0},
        {"", "1", {}, 0},
        {"12", "0", {}, 0},
        {"12", "", {}, 0},
        {"12", "4", {}, 3},
        {"12", "5", kSection, 0},
        {"12", "500", kSection, 0},
        {"7", "500", {}, 299},
        {"7", "300", {}, 299},
        {"8", "1", QStringLiteral("停留所のデータが多すぎます。読み込めるのは301件までです。"), 0},
        {"1", "0", kSection, 0},
        {"9", "1", kNoStops, 0},
        {"10", "1", kNoStops, 0},  // an empty file
        {"44", "1", kMissing, 0},
    };
    for (const Case& c : cases) {
        // A new session for each case means a held count of 0 after a refusal cannot be hidden by
        // a route loaded earlier.
        RouteSession fresh(options, recorder);
        fresh.enter(QString::fromUtf8(c.route), QString::fromUtf8(c.section));
        const RouteError e = fresh.loadFile(folder.path() + u'/');
        const std::string what = std::string(c.route) + "/" + c.section;
        if (c.message.isEmpty()) {
            EXPECT_EQ(e, RouteError::None) << what << ": " << routeErrorText(e).toStdString();
            EXPECT_EQ(fresh.state().position.CurrentIndex, c.current) << what;
            // The name is checked after a refresh. Stop names count from 1 and the index from 0,
            // hence the added 1 below.
            EXPECT_EQ(fresh.refresh({}), RouteError::None) << what;
            EXPECT_EQ(shownName(), QStringLiteral("停留所%1").arg(c.current + 1)) << what;
        } else {
            EXPECT_EQ(routeErrorText(e), c.message) << what;
            EXPECT_EQ(fresh.state().heldCount, 0) << what;
        }
    }
}

// Every way a file can be refused leaves the previous route on the panel and in the table.
TEST_F(RouteLoad, RefusedFilesKeepThePreviousRoute) {
    writeRoute(QStringLiteral("12"), sampleRoute(5));
    const QByteArray good = encodeRouteFile(sampleRoute(4));

    // A socket stands where a file can be seen but not opened, even by root.
    const QString socketPath = folder.filePath(QStringLiteral("60.hy3"));
    // Binding is enough to create the entry in the folder; nothing listens on it. The descriptor
    // stays open until the cases have run.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(socketPath);
    // The path field has a fixed size. Strictly less leaves at least one byte of the zeroed
    // address as the terminating NUL, and the copy below relies on this check.
    ASSERT_LT(static_cast<std::size_t>(native.size()), sizeof(addr.sun_path));
    std::memcpy(addr.sun_path, native.constData(), static_cast<std::size_t>(native.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);

    // A pipe would block an open for reading until a writer came.
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("62.hy3"))).constData(), 0600),
        0);

    QDir(folder.path()).mkdir(QStringLiteral("50.hy3"));
    writeFile(QStringLiteral("51.hy3"), QByteArray::fromHex("0080"));
    // Ten bytes short of a complete file, so reading starts normally and runs out only within the
    // data.
    writeFile(QStringLiteral("52.hy3"), good.left(good.size() - 10));
    writeFile(QStringLiteral("53.hy3"), QByteArray::fromHex("0200ff00") + QByteArray(100, 'x'));
    // One byte is not the same as none: the empty file in the previous test counts as having no
    // stops, while this one ends in the middle of its data.
    writeFile(QStringLiteral("54.hy3"), QByteArray(1, '\x04'));
    writeFile(QStringLiteral("55.hy3"), encodeRouteFile(sampleRoute(2), -2));
    writeFile(QStringLiteral("56.hy3"), encodeRouteFile({}, 0));
    struct Case {
        const char* route;
        QString message;
    } cases[] = {
        {"50", QStringLiteral("指定した系統のデータはファイルではなくフォルダーです。")},
        {"51", QStringLiteral("データの数が範囲を超えています（オーバーフロー）。")},
        {"52", QStringLiteral("データの途中でファイルが終わっています。")},
        {"53", QStringLiteral("停留所名の長さがファイルの終わりを超えています。")},
        {"54", QStringLiteral("データの途中でファイルが終わっています。")},
        {"55", kSection},
        {"56", kNoStops},
        {"60", QStringLiteral("指定した系統のデータを読み込めません。")},
        {"62", QStringLiteral("指定した系統のデータを読み込めません。")},
        {"61", kMissing},
    };
    // Route 61 is never written, which makes it the plain missing file among the others.
    for (const Case& c : cases) {
        // Each starts from the route of five stops at its third stop.
        ASSERT_EQ(load(QStringLiteral("12"), QStringLiteral("3")), RouteError::None);
        // Drops what the good load wrote to the panel, so that whatever is logged afterwards comes
        // from the refused load.
        log.clear();
        // Section 1 differs from the section 3 already loaded, so an entry taken over too early
        // would show as a changed start section or index.
        EXPECT_EQ(routeErrorText(load(QString::fromUtf8(c.route), QStringLiteral("1"))), c.message)
            << c.route;
        EXPECT_TRUE(log.empty()) << c.route;  // nothing on the panel changed
        EXPECT_EQ(session.state().position.StopCount, 5) << c.route;
        EXPECT_EQ(session.state().StartSection, 3) << c.route;
        EXPECT_EQ(session.state().RouteText, QStringLiteral("12")) << c.route;
        EXPECT_EQ(session.state().position.CurrentIndex, 2) << c.route;
        EXPECT_EQ(session.state().heldCount, 5) << c.route;
        // The last of the five records would be lost or altered if a refused file were read
        // straight into the table in use.
        EXPECT_EQ(session.state().table.record(5).StopName, QStringLiteral("停留所5")) << c.route;
        EXPECT_EQ(shownName(), QStringLiteral("停留所3")) << c.route;
    }
    ::close(fd);

    // Route 12 exists in the usual folder, so the folder is the only thing that can fail here, and
    // it has its own message.
    options.setText(ids::Text2_0, folder.filePath(QStringLiteral("no-such-folder")));
    EXPECT_EQ(routeErrorText(load(QStringLiteral("12"), QStringLiteral("1"))),
              QStringLiteral("運賃データのフォルダーが見つかりません。"));
}

// Only "nothing there" is a missing file. A path that cannot be looked at (a loop of symbolic
// links, a file where the data folder should be) is a file that cannot be read, and the route
// shown stays. Tests run as root, for whom a folder without permission is no obstacle.
TEST_F(RouteLoad, APathThatCannotBeLookedAtIsUnreadableNotMissing) {
    writeRoute(QStringLiteral("12"), sampleRoute(5));
    // The two links name each other, so following either never reaches a file. The first is made
    // before its target exists, which a symbolic link allows.
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("71.hy3")),
                            folder.filePath(QStringLiteral("70.hy3"))));
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("70.hy3")),
                            folder.filePath(QStringLiteral("71.hy3"))));
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("nowhere.hy3")),
                            folder.filePath(QStringLiteral("72.hy3"))));
    writeFile(QStringLiteral("plain"), QByteArray("not a folder"));
    const QString unreadable = QStringLiteral("指定した系統のデータを読み込めません。");
    const struct {
        const char* route;
        QString dataFolder;
        QString message;
    } cases[] = {
        {"70", folder.path(), unreadable},
        {"72", folder.path(), kMissing},  // a link to nothing: nothing there
        {"12", folder.filePath(QStringLiteral("plain")), unreadable},
    };
    for (const auto& c : cases) {
        // The previous case may have left the option on a bad folder; the good route has to load
        // before the folder under test is set.
        options.setText(ids::Text2_0, folder.path());
        ASSERT_EQ(load(QStringLiteral("12"), QStringLiteral("3")), RouteError::None);
        log.clear();
        options.setText(ids::Text2_0, c.dataFolder);
        EXPECT_EQ(routeErrorText(load(QString::fromUtf8(c.route), QStringLiteral("1"))), c.message)
            << c.route;
        EXPECT_TRUE(log.empty()) << c.route;
        EXPECT_EQ(session.state().heldCount, 5) << c.route;
        EXPECT_EQ(shownName(), QStringLiteral("停留所3")) << c.route;
    }
}

// The night fare is the fare doubled. 16384 doubled is 32768, one more than a signed 16-bit number
// holds, so ticket number 5 fails after number 4 has been written as 2 * 50.
TEST_F(RouteLoad, AFareBeyondSixteenBitsAtNightEndsTheLoadAfterTheCellsWrittenSoFar) {
    std::vector<StopRecord> stops = sampleRoute(3);
    stops[0].values[4] = 16384;  // fare under ticket number 5
    writeRoute(QStringLiteral("12"), stops);
    EXPECT_EQ(routeErrorText(load(QStringLiteral("12"), QStringLiteral("1"), true)),
              QStringLiteral("深夜料金の計算でオーバーフローしました。"));
    EXPECT_EQ(cell(4), 2 * 50);
    // The overflowing cell shows nothing of the failed sum.
    EXPECT_EQ(cell(5), 0);
    // The fares come before the stop name, so the text from before the load is still there.
    EXPECT_EQ(shownName(), QStringLiteral("系統選別中"));
    // The route is loaded nonetheless and can be stepped.
    EXPECT_EQ(session.state().heldCount, 3);
    EXPECT_TRUE(session.step(1));
}

}  // namespace
