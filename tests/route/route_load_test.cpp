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

#include "route/route_load.h"
#include "tests/route/route_fixture.h"

namespace {

const QString kMissing = QStringLiteral("指定した系統のデータがありません...");
const QString kNoStops = QStringLiteral("指定した系統はデータの数が0(未登録)の可能性があります...");
const QString kSection = QStringLiteral(
    "指定した区間はデータの数よりも多いです...\r\n  解決法：正しい区間を入力して下さい.");

TEST(RouteLoadText, FoldersSectionsAndRouteNumbers) {
    for (auto [in, out] : {std::pair{"", ""},
                           {"/data", "/data/"},
                           {"/data/", "/data/"},
                           {"C:\\data\\", "C:\\data\\"},
                           {"rel", "rel/"}})
        EXPECT_EQ(withFolderSeparator(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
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
    for (auto [in, out] :
         {std::pair{"", "0"}, {"00012", "12"}, {"12", "12"}, {"00000", "0"}, {"99999", "99999"}})
        EXPECT_EQ(routeFileNumber(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

class RouteLoad : public ConsoleTest {};

TEST_F(RouteLoad, EntriesChooseTheFileAndTheStartingStop) {
    writeRoute(QStringLiteral("12"), sampleRoute(5));
    writeRoute(QStringLiteral("0"), sampleRoute(3));
    writeRoute(QStringLiteral("7"), sampleRoute(301));
    writeRoute(QStringLiteral("8"), sampleRoute(302));
    writeRoute(QStringLiteral("1"), sampleRoute(1));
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
        frmCtl fresh(panel, options);
        fresh.services = console.services;
        boxes.shown.clear();
        QString keys = QStringLiteral("R") + QString::fromUtf8(c.route) + QStringLiteral("S") +
                       QString::fromUtf8(c.section);
        for (QChar k : keys)
            fresh.CommandButton1_Click(k == u'R' ? 10 : k == u'S' ? 11 : k.unicode() - u'0');
        fresh.LoadRoute(1);
        const std::string what = std::string(c.route) + "/" + c.section;
        if (c.message.isEmpty()) {
            EXPECT_TRUE(boxes.shown.empty()) << what << ": " << boxes.shown[0].text.toStdString();
            EXPECT_EQ(fresh.route().position.CurrentIndex, c.current) << what;
            EXPECT_EQ(shownName(), QStringLiteral("停留所%1").arg(c.current + 1)) << what;
            EXPECT_TRUE(fresh.Command2(1)->isEnabled()) << what;
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u) << what;
            EXPECT_EQ(boxes.shown[0].text, c.message) << what;
            EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::Ok) << what;
            EXPECT_EQ(boxes.shown[0].title, QCoreApplication::applicationName()) << what;
            EXPECT_EQ(fresh.route().heldCount, 0) << what;
            EXPECT_FALSE(fresh.Command2(1)->isEnabled()) << what;
        }
    }
}

TEST_F(RouteLoad, TheListsAreJoinedLeftToRight) {
    writeRoute(QStringLiteral("120"), sampleRoute(30));
    // Route lists 0 1 2 0 with List2(0) left empty; section lists 0 1 2 give 12.
    const int route[] = {-1, 0, 1, 2, 0};
    for (int i = 0; i < 5; ++i) console.List2(i)->setCurrentRow(route[i]);
    const int section[] = {0, 1, 2};
    for (int i = 0; i < 3; ++i) console.List3(i)->setCurrentRow(section[i]);
    console.LoadRoute(0);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(console.route().RouteText, QStringLiteral("0120"));
    EXPECT_EQ(console.route().StartSection, 12);
    EXPECT_EQ(shownName(), QStringLiteral("停留所12"));
}

TEST_F(RouteLoad, RouteSelectionLampTestsEveryCellThenShowsTheStartingStop) {
    writeRoute(QStringLiteral("12"), sampleRoute(5));
    options.setText(opt("txtSelectSound(0)"), QStringLiteral("/s/route.wav"));
    options.setValue(opt("Combo6"), 1);
    panel.ChimeiCtl()->setTsugiwaMode(2);
    load(QStringLiteral("12"), QStringLiteral("2"));
    ASSERT_TRUE(boxes.shown.empty());
    EXPECT_EQ(
        sounds,
        (std::vector<PlayedSound>{{QStringLiteral("/s/route.wav"), QStringLiteral("S1"), false}}));
    EXPECT_EQ(tapeLoads, std::vector<QString>{QStringLiteral("|12")});  // no announcement folder
    tapeLoads.clear();

    std::vector<QString> expected = {QStringLiteral("mode 0"), QStringLiteral("name 系統選別中"),
                                     QStringLiteral("mode 2")};
    for (int i = 1; i <= 23; ++i) expected.push_back(QStringLiteral("lamp %1").arg(i));
    expected.push_back(QStringLiteral("sleep 3000"));
    for (int i = 1; i <= 23; ++i) expected.push_back(QStringLiteral("cell %1 = 0").arg(i));
    expected.push_back(QStringLiteral("mode 2"));
    // The refresh of record 2: fares from section 2 on, then the name with the chosen prefix.
    for (int i = 2; i <= 23; ++i)
        expected.push_back(QStringLiteral("cell %1 = %2").arg(i).arg(10 * (i + 2)));
    expected.push_back(QStringLiteral("mode 1"));
    expected.push_back(QStringLiteral("name 停留所2"));
    EXPECT_EQ(log, expected);
    EXPECT_EQ(cell(1), 0);
    EXPECT_TRUE(console.Check1()->isEnabled());
    EXPECT_EQ(console.RouteSetDate(), QStringLiteral("03-05-2026"));
}

TEST_F(RouteLoad, TheAnnouncementsLoadFromTheirFolderByRouteNumber) {
    options.setText(opt("Text2(1)"), QStringLiteral("/ann"));
    load(QStringLiteral("0012"), QStringLiteral("1"));
    EXPECT_EQ(tapeLoads, std::vector<QString>{QStringLiteral("/ann/|12")});
    EXPECT_TRUE(console.cmdTapeNext()->isEnabled());
    // A tape that fails to load disables its frame; the route load goes on regardless.
    console.services.loadTape = [](const QString&, const QString&) { return false; };
    load(QStringLiteral("12"), QStringLiteral("1"));
    EXPECT_FALSE(console.grpKv_Tape()->isEnabled());
}

// Every way a file can be refused leaves the previous route on the panel and in the table.
TEST_F(RouteLoad, RefusedFilesKeepThePreviousRoute) {
    writeRoute(QStringLiteral("12"), sampleRoute(5));
    load(QStringLiteral("12"), QStringLiteral("3"));
    ASSERT_TRUE(boxes.shown.empty());
    const QByteArray good = encodeRouteFile(sampleRoute(4));

    // A socket stands where a file can be seen but not opened, even by root.
    const QString socketPath = folder.filePath(QStringLiteral("60.hy3"));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(socketPath);
    ASSERT_LT(static_cast<std::size_t>(native.size()), sizeof(addr.sun_path));
    std::memcpy(addr.sun_path, native.constData(), static_cast<std::size_t>(native.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);

    // A pipe would block an open for reading until a writer came.
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("62.hy3"))).constData(), 0600),
        0);

    QDir(folder.path()).mkdir(QStringLiteral("50.hy3"));
    writeFile(QStringLiteral("51.hy3"), QByteArray::fromHex("0080"));
    writeFile(QStringLiteral("52.hy3"), good.left(good.size() - 10));
    writeFile(QStringLiteral("53.hy3"), QByteArray::fromHex("0200ff00") + QByteArray(100, 'x'));
    writeFile(QStringLiteral("54.hy3"), QByteArray(1, '\x04'));
    writeFile(QStringLiteral("55.hy3"), encodeRouteFile(sampleRoute(2), -2));
    writeFile(QStringLiteral("56.hy3"), encodeRouteFile({}, 0));
    struct Case {
        const char* route;
        QString message;
        std::int16_t stopCount;
    } cases[] = {
        {"50", QStringLiteral("指定した系統のデータはファイルではなくフォルダーです。"), 5},
        {"51", QStringLiteral("データの数が範囲を超えています（オーバーフロー）。"), -32768},
        {"52", QStringLiteral("データの途中でファイルが終わっています。"), 4},
        {"53", QStringLiteral("停留所名の長さがファイルの終わりを超えています。"), 2},
        {"54", QStringLiteral("データの途中でファイルが終わっています。"), 5},
        {"55", kSection, -2},
        {"56", kNoStops, 0},
        {"60", QStringLiteral("指定した系統のデータを読み込めません。"), 5},
        {"62", QStringLiteral("指定した系統のデータを読み込めません。"), 5},
        {"61", kMissing, 5},
    };
    for (const Case& c : cases) {
        // Each starts from the route of five stops at its third stop.
        load(QStringLiteral("12"), QStringLiteral("3"));
        boxes.shown.clear();
        log.clear();
        load(QString::fromUtf8(c.route), QStringLiteral("1"));
        ASSERT_EQ(boxes.shown.size(), 1u) << c.route;
        EXPECT_EQ(boxes.shown[0].text, c.message) << c.route;
        EXPECT_TRUE(log.empty()) << c.route;  // nothing on the panel changed
        EXPECT_EQ(console.route().position.StopCount, c.stopCount) << c.route;
        EXPECT_EQ(console.route().position.CurrentIndex, 2) << c.route;
        EXPECT_EQ(console.route().heldCount, 5) << c.route;
        EXPECT_EQ(console.route().table.record(5).StopName, QStringLiteral("停留所5")) << c.route;
        EXPECT_EQ(shownName(), QStringLiteral("停留所3")) << c.route;
    }
    ::close(fd);

    options.setText(opt("Text2(0)"), folder.filePath(QStringLiteral("no-such-folder")));
    boxes.shown.clear();
    load(QStringLiteral("12"), QStringLiteral("1"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("運賃データのフォルダーが見つかりません。"));
}

TEST_F(RouteLoad, AFareBeyondSixteenBitsAtNightEndsTheLoadAfterTheCellsWrittenSoFar) {
    std::vector<StopRecord> stops = sampleRoute(3);
    stops[0].values[4] = 16384;  // fare under ticket number 5
    writeRoute(QStringLiteral("12"), stops);
    console.Check2()->setChecked(true);
    load(QStringLiteral("12"), QStringLiteral("1"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("深夜料金の計算でオーバーフローしました。"));
    EXPECT_EQ(cell(4), 2 * 50);
    EXPECT_EQ(cell(5), 0);
    EXPECT_EQ(shownName(), QStringLiteral("系統選別中"));
    // The route is loaded nonetheless and can be stepped.
    EXPECT_EQ(console.route().heldCount, 3);
    EXPECT_TRUE(console.Command2(1)->isEnabled());
}

}  // namespace

namespace {

TEST_F(RouteLoad, AFailedRefreshDuringAStepIsShownAndTheProgramGoesOn) {
    std::vector<StopRecord> stops = sampleRoute(3);
    stops[1].values[4] = 20000;  // at the second stop, under ticket number 5
    writeRoute(QStringLiteral("12"), stops);
    load(QStringLiteral("12"), QStringLiteral("1"));
    ASSERT_TRUE(boxes.shown.empty());
    console.Check2()->setChecked(true);  // late-night fares from the next step on
    const int fifthBefore = cell(5);
    console.Command2_Click(1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("深夜料金の計算でオーバーフローしました。"));
    EXPECT_EQ(cell(4), 2 * stops[1].values[3]);  // written before the failure
    EXPECT_EQ(cell(5), fifthBefore);             // not reached
    EXPECT_EQ(console.route().position.CurrentIndex, 1);
    // The next step works again.
    boxes.shown.clear();
    console.Command2_Click(1);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(cell(5), 2 * stops[2].values[4]);
    EXPECT_EQ(shownName(), stops[2].StopName);
}

}  // namespace
