// The route sheet read back through its own layout: every cell of the fare table holds, drawn
// at the layout's place, the fare the route file holds, and the marks stand where a stop's
// name will be split or its fare falls.

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include "route/route_file.h"
#include "tools/fareunit_picture/headless_unit.h"
#include "tools/fareunit_picture/route_sheet.h"

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so in the PDF test a
// missing output shows up as the failed "%PDF-" check.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What one cell must show: painted alone, at the size of the layout's cell.
QImage expectedCell(const QRect& cell, std::int16_t fare, std::int16_t largest, bool falling) {
    // A new QImage has uninitialised pixels, so the comparison needs paintFareCell to cover the
    // whole cell. QImage equality also compares the format, so the sheet must be Format_RGB32 too.
    QImage image(cell.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    paintFareCell(painter, QRect(QPoint(0, 0), cell.size()), fare, largest, falling);
    return image;
}

// One pixel of exactly the mark colour is enough; a blended edge pixel does not match. The
// rectangle must lie inside the image, and since bottom() and right() are inclusive, both loops
// use <=.
bool holdsMarkColour(const QImage& image, const QRect& rect) {
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixel(x, y) == kMarkColour) return true;
    return false;
}

// The image and the layout are built from the same stops and panel size, so the layout's
// rectangles address this image's pixels.
struct Sheet {
    std::vector<SheetStop> stops;
    QImage image;
    SheetLayout layout;
};

// Goes through a headless unit, as opposed to readRouteFile, so a test can hold the drawn sheet
// against a separate reading of the same file.
Sheet sheetOf(const QString& routePath) {
    HeadlessUnit unit{QString()};
    // loadRoute returns an empty optional on success. EXPECT is used because gtest's ASSERT macros
    // need a function returning void, so after a failed load the code below still runs.
    EXPECT_FALSE(unit.loadRoute(routePath).has_value()) << routePath.toStdString();
    std::vector<SheetStop> stops = sheetStops(unit);
    const QSize panel = unit.panelImage().size();
    QImage image = routeSheetImage(stops, QStringLiteral("test"), panel);
    // The number of ticket rows is taken from the first stop, so there must be at least one stop.
    // The layout has to be built before the stops are moved into the result.
    const SheetLayout layout(int(stops.size()), int(stops.front().fares.size()), panel);
    return {std::move(stops), std::move(image), layout};
}

class SampleRouteSheet : public ::testing::TestWithParam<const char*> {};

TEST_P(SampleRouteSheet, EveryCellShowsTheFileFareAtItsPlace) {
    const QString path = QStringLiteral(FAREUNIT_SOURCE_DIR "/examples/routes/%1.hy3")
                             .arg(QString::fromLatin1(GetParam()));
    const RouteFileContents file = readRouteFile(fileBytes(path));
    ASSERT_EQ(file.error, RouteError::None);
    const Sheet sheet = sheetOf(path);
    ASSERT_EQ(sheet.image.size(), sheet.layout.size());
    ASSERT_EQ(std::size_t(sheet.layout.stopCount()), file.records.size());

    // Both values are gathered over the whole route before any cell is compared, because
    // paintFareCell takes the route's largest fare for every cell. lastTicket starts at 1, so a
    // route with no fares would still expect one row.
    std::int16_t largest = 0;
    int lastTicket = 1;
    for (const StopRecord& r : file.records)
        for (int t = 1; t <= 23; ++t) {
            largest = std::max(largest, r.Values(t));
            if (r.Values(t) > 0) lastTicket = std::max(lastTicket, t);
        }
    // Every ticket number that has a fare somewhere has its row.
    ASSERT_EQ(sheet.layout.ticketCount(), lastTicket);
    int shown = 0;
    for (int k = 1; k <= sheet.layout.stopCount(); ++k)
        for (int t = 1; t <= lastTicket; ++t) {
            // Stops count from 1 in the layout but from 0 in the records, hence k - 1.
            const std::int16_t fare = file.records[std::size_t(k - 1)].Values(t);
            const QRect cell = sheet.layout.cellRect(t, k);
            ASSERT_EQ(sheet.image.copy(cell), expectedCell(cell, fare, largest, false))
                << "ticket " << t << ", stop " << k << ", fare " << fare;
            shown += fare > 0;
        }
    // Without this, a route whose fares were all zero would pass by comparing nothing but cells
    // without a fare.
    EXPECT_GT(shown, 0);
    // The sample routes' fares never fall, and their names are all full-width.
    for (int k = 1; k <= sheet.layout.stopCount(); ++k)
        EXPECT_FALSE(holdsMarkColour(sheet.image, sheet.layout.markRect(k))) << "stop " << k;
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleRouteSheet, ::testing::Values("12", "35", "50"));

// The fares fill the values from the front, ticket 1 first. std::copy does not check the length,
// so the list must not be longer than values.
StopRecord stop(const char* name, int ticket, std::initializer_list<std::int16_t> fares) {
    StopRecord r;
    r.StopName = QString::fromUtf8(name);
    r.TicketNumber = std::int16_t(ticket);
    std::copy(fares.begin(), fares.end(), r.values.begin());
    return r;
}

TEST(RouteSheetMarks, FallingFareAndHalfWidthNameAreMarked) {
    // Ticket 1 pays 300 at stop 3, then 250 at stop 4; stop 2's name has half-width letters.
    const std::vector<StopRecord> route = {stop("始発", 1, {}), stop("JR駅前", 2, {200}),
                                           stop("中町", 3, {300, 200}),
                                           stop("終点", 3, {250, 230, 170})};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("77.hy3"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(encodeRouteFile(route));
    // Closing flushes the buffered bytes; sheetOf then opens the file again by its path and must
    // find them all.
    f.close();

    const Sheet sheet = sheetOf(path);
    ASSERT_EQ(sheet.stops.size(), 4u);
    // Three rows, because the last stop's list {250, 230, 170} reaches ticket 3.
    EXPECT_EQ(sheet.layout.ticketCount(), 3);
    EXPECT_FALSE(holdsMarkColour(sheet.image, sheet.layout.markRect(1)));
    EXPECT_TRUE(holdsMarkColour(sheet.image, sheet.layout.markRect(2)));  // "JR"
    // At stop 3 ticket 1 rises from 200 to 300, and ticket 2 gets its first fare, so nothing
    // falls.
    EXPECT_FALSE(holdsMarkColour(sheet.image, sheet.layout.markRect(3)));
    EXPECT_TRUE(holdsMarkColour(sheet.image, sheet.layout.markRect(4)));  // 300 then 250
    // The falling cell is framed; the cells beside it are not.
    EXPECT_TRUE(holdsMarkColour(sheet.image, sheet.layout.cellRect(1, 4)));
    EXPECT_FALSE(holdsMarkColour(sheet.image, sheet.layout.cellRect(1, 3)));
    // Ticket 2 rises from 200 to 230 at stop 4, so the frame belongs to ticket 1's cell alone and
    // not to the whole column.
    EXPECT_FALSE(holdsMarkColour(sheet.image, sheet.layout.cellRect(2, 4)));
    EXPECT_TRUE(sheet.stops[1].halfWidthName);
    EXPECT_TRUE(sheet.stops[3].falls);
    EXPECT_FALSE(sheet.stops[2].falls);
}

TEST(RouteSheetPdf, WritesOnePageThroughTheTool) {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("sheet.pdf"));
    QProcess tool;
    tool.start(QStringLiteral(FAREUNIT_TOOL),
               {QStringLiteral("route"), QStringLiteral("sheet"),
                QStringLiteral(FAREUNIT_SOURCE_DIR "/examples/routes/35.hy3"),
                QStringLiteral("--pdf"), QStringLiteral("-o"), out});
    // False also when the tool could not be started. The exit code means something only once the
    // process has finished, so this check comes first.
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    const QByteArray pdf = fileBytes(out);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.contains("/Count 1")) << "one page";
}

}  // namespace
