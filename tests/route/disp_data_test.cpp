/*
 * Runs one refresh of the panel for a chosen stop record and checks what it writes and in which
 * order. The fixture holds a route of 30 stops, the options, a panel that logs each write before
 * passing it on, and a printer that keeps the ticket requests. Each test sets the route or the
 * options, calls the refresh and then reads the log, the returned error or the printer. Fares come
 * first, then the information digits, then the stop name.
 */
#include <gtest/gtest.h>

#include "options/option_ids.h"
#include "route/disp_data.h"
#include "route/ticket_printer.h"
#include "tests/route/route_fixture.h"

namespace {

// Records the tickets the refresh asks for; `blank` tells whether the last refresh showed none.
class RecordingPrinter : public TicketPrinter {
public:
    // Requests pile up over the refreshes and are not cleared by blank(), so a test looks at the
    // last one and uses shownBlank() for the present state.
    void print(const TicketRequest& request) override {
        drawings.push_back(request);
        blank_ = false;
    }
    void blank() override { blank_ = true; }
    bool shownBlank() const { return blank_; }
    std::vector<TicketRequest> drawings;

private:
    bool blank_ = false;
};

class Refresh : public ::testing::Test {
protected:
    Refresh() {
        const std::vector<StopRecord> stops = sampleRoute(30);
        // Records count from 1 and the vector from 0, hence the shift by one.
        for (int k = 1; k <= 30; ++k)
            route.table.storeRecord(k, stops[static_cast<std::size_t>(k - 1)]);
        route.heldCount = 30;
        route.position.StopCount = 30;
        route.RouteText = QStringLiteral("00012");
    }
    // Clears the log first, so it holds the writes of this refresh only. The panel and the printer
    // keep their state from one call to the next.
    RouteError show(int n, bool lateNight = false) {
        log.clear();
        const RefreshInputs in{route, routeSetDate, options, lateNight, -1};
        return DispData(n, in, writer, &printer);
    }
    // The cells written, in order, as "cell value".
    std::vector<QString> cellWrites() const {
        std::vector<QString> out;
        for (const QString& l : log)
            if (l.startsWith(QStringLiteral("cell "))) out.push_back(l.mid(5));
        return out;
    }

    RecordingWaits waitsRecorder;
    FixedClock clock{QDateTime(QDate(2026, 3, 5), QTime(21, 4, 9))};
    FakePanel panel;
    OptionsStore options;
    std::vector<QString> log;
    // Keeps references to the panel and the log, so both must be declared before it.
    RecordingPanel writer{panel, log};
    RecordingPrinter printer;
    RouteState route;
    // Differs from the clock's date, so the preview test can tell which of the two was printed.
    QString routeSetDate = QStringLiteral("02-28-2026");
};

TEST_F(Refresh, FaresStartAtTheStartingSection) {
    // Cells below the starting section get no fare. With record 7, cell 5 shows 10 * (5 + 7) =
    // 120; from section 24 on, no cell is left to write.
    struct Case {
        std::int16_t section;
        int first;  // first cell written; 24 for none
    } cases[] = {{1, 1}, {5, 5}, {23, 23}, {24, 24}, {300, 24}};
    for (const Case& c : cases) {
        route.StartSection = c.section;
        ASSERT_EQ(show(7), RouteError::None);
        std::vector<QString> expected;
        for (int i = c.first; i <= 23; ++i)
            expected.push_back(QStringLiteral("%1 = %2").arg(i).arg(10 * (i + 7)));
        EXPECT_EQ(cellWrites(), expected) << c.section;
    }
}

TEST_F(Refresh, LateNightDoublesFaresInSixteenBits) {
    // The table hands out const records; the cast lets each round replace a single fare in place.
    StopRecord& stop = const_cast<StopRecord&>(route.table.record(2));
    // The doubled fare must fit 16 bits: 16383 gives 32766 and -16384 gives -32768, while 16384
    // would give 32768 and fails. A fare of -1 is shown as it is, not as -2.
    struct Case {
        std::int16_t fare;
        QString shown;  // empty: the doubling overflows
    } cases[] = {{210, QStringLiteral("420")},
                 {-1, QStringLiteral("-1")},
                 {0, QStringLiteral("0")},
                 {16383, QStringLiteral("32766")},
                 {-16384, QStringLiteral("-32768")},
                 {16384, {}},
                 {-16385, {}},
                 {32767, {}}};
    route.StartSection = 1;
    for (const Case& c : cases) {
        stop.values[2] = c.fare;  // ticket number 3
        // Record 2 has 30 and 40 in its first two fares, which appear doubled as 60 and 80 before
        // cell 3 is reached.
        const RouteError e = show(2, true);
        const std::vector<QString> writes = cellWrites();
        if (c.shown.isEmpty()) {
            EXPECT_EQ(e, RouteError::FareOverflow) << c.fare;
            // Cells 1 and 2 were written before the failure; nothing after it.
            EXPECT_EQ(writes,
                      (std::vector<QString>{QStringLiteral("1 = 60"), QStringLiteral("2 = 80")}))
                << c.fare;
            // The name is written after the fares, so a refresh that fails leaves the previous
            // name standing.
            EXPECT_EQ(std::count_if(
                          log.begin(), log.end(),
                          [](const QString& l) { return l.startsWith(QStringLiteral("name")); }),
                      0);
        } else {
            EXPECT_EQ(e, RouteError::None) << c.fare;
            EXPECT_EQ(writes[2], QStringLiteral("3 = ") + c.shown) << c.fare;
        }
    }
}

TEST_F(Refresh, InformationDigitsWinOverFaresInTheirOrder) {
    // Starting at 5 leaves cells 5 to 23 for fares, which are the 19 writes skipped below.
    route.StartSection = 5;
    // The cell lists count from 0, so choice 2 is cell 3, and -1, no choice, is cell 0. The column
    // list works the same way: choice 29 is column 30, whose value for record 5 is 10 * (30 + 5) =
    // 350.
    struct Case {
        const char* what;
        std::vector<std::pair<OptionId, int>> settings;
        std::vector<QString> lastWrites;  // after the fares
    } cases[] = {
        {"ticket number into cell 3",
         {{ids::Check3_1, 1}, {ids::Combo4_1, 2}},
         {QStringLiteral("3 = 5")}},
        {"order number", {{ids::Check3_0, 1}, {ids::Combo4_0, 0}}, {QStringLiteral("1 = 5")}},
        {"order from 0",
         {{ids::Check3_0, 1}, {ids::Check3_4, 1}, {ids::Combo4_0, 0}},
         {QStringLiteral("1 = 4")}},
        {"route as typed",
         {{ids::Check3_2, 1}, {ids::Combo4_2, 22}},
         {QStringLiteral("23 = 00012")}},
        {"data column 30",
         {{ids::Check3_3, 1}, {ids::Combo4_4, 29}, {ids::Combo4_3, 9}},
         {QStringLiteral("10 = 350")}},
        {"later wins on one cell",
         {{ids::Check3_0, 1},
          {ids::Combo4_0, 6},
          {ids::Check3_3, 1},
          {ids::Combo4_4, 0},
          {ids::Combo4_3, 6}},
         {QStringLiteral("7 = 5"), QStringLiteral("7 = 60")}},
        {"no cell chosen is the hidden cell",
         {{ids::Check3_1, 1}, {ids::Combo4_1, -1}},
         {QStringLiteral("0 = 5")}},
    };
    for (const Case& c : cases) {
        OptionsStore fresh;
        for (auto [id, value] : c.settings) fresh.setValue(id, value);
        log.clear();
        // Late night is on here, yet the column values 350 and 60 are expected undoubled: only
        // fares double.
        const RefreshInputs in{route, routeSetDate, fresh, true, -1};
        ASSERT_EQ(DispData(5, in, writer, &printer), RouteError::None) << c.what;
        std::vector<QString> writes = cellWrites();
        ASSERT_EQ(writes.size(), 19u + c.lastWrites.size()) << c.what;
        EXPECT_EQ(std::vector<QString>(writes.begin() + 19, writes.end()), c.lastWrites) << c.what;
    }
    // The last case wrote to cell 0, which is a real cell and keeps the value.
    EXPECT_EQ(panel.Degit(0)->Value().toInt(), 5);
}

TEST_F(Refresh, TheFirstRecordIsShownWithoutThePrefix) {
    options.setValue(ids::Combo6, 2);
    // Section 24 keeps fares out of the log, leaving just the mode and name writes.
    route.StartSection = 24;
    show(1);
    // Mode 0 has to be set before the name and the chosen mode 2 put back after it; for record 2
    // the chosen mode is simply set first.
    EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("mode 0"), QStringLiteral("name 停留所1"),
                                         QStringLiteral("mode 2")}));
    show(2);
    EXPECT_EQ(log,
              (std::vector<QString>{QStringLiteral("mode 2"), QStringLiteral("name 停留所2")}));
}

TEST_F(Refresh, RecordsAndColumnsOutsideTheirTablesAreIndexErrors) {
    EXPECT_EQ(show(0), RouteError::IndexOutOfRange);
    // The table ends at record 301, so 302 is the first number past it.
    EXPECT_EQ(show(302), RouteError::IndexOutOfRange);
    options.setValue(ids::Check3_3, 1);
    // With no column chosen, -1 becomes column 0, which lies before the first one.
    options.setValue(ids::Combo4_4, -1);
    EXPECT_EQ(show(3), RouteError::IndexOutOfRange);
}

TEST_F(Refresh, ThePreviewIsDrawnOnlyWhenSwitchedOnWithTheChosenDate) {
    route.StartSection = 24;
    show(4);
    EXPECT_TRUE(printer.drawings.empty());
    EXPECT_TRUE(printer.shownBlank());

    options.setValue(ids::chkUseSeiriPrev, 1);
    options.setText(ids::txtSeiriPlgDir, QStringLiteral("/plug/ins.4SP"));
    options.setText(ids::Label10, QStringLiteral("2008/03/05"));
    // The three choices take the date from the clock, from the day the route was set and from the
    // text stored in the options, in that order.
    const std::pair<OptionId, QString> dates[] = {{ids::Option4_0, QStringLiteral("03-05-2026")},
                                                  {ids::Option4_1, QStringLiteral("02-28-2026")},
                                                  {ids::Option4_2, QStringLiteral("2008/03/05")}};
    for (auto [choice, date] : dates) {
        // Earlier choices are not reset in this loop, and the date expected is still that of the
        // latest one.
        options.setValue(choice, -1);
        show(4);
        ASSERT_FALSE(printer.drawings.empty());
        const TicketRequest& d = printer.drawings.back();
        EXPECT_EQ(d.date, date) << choice.row().control;
        EXPECT_EQ(d.plugin, QStringLiteral("/plug/ins.4SP"));
        EXPECT_EQ(d.stopName, QStringLiteral("停留所4"));
        EXPECT_EQ(d.time, QStringLiteral("21:04:09"));
        // The typed text "00012" reaches the ticket as a number, without its zeros.
        EXPECT_EQ(d.route, 12);
        EXPECT_EQ(d.ticketNumber, 4);
        EXPECT_EQ(d.stopIndex, 4);
        EXPECT_EQ(d.companyIndex, -1);
        EXPECT_FALSE(printer.shownBlank());
    }
    options.setValue(ids::chkUseSeiriPrev, 0);
    show(4);
    EXPECT_TRUE(printer.shownBlank());
}

}  // namespace
