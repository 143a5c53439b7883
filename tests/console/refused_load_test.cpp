// A refused route load leaves the route, the section and the panel as they were, whatever the
// driver does around it; checked on the sample world's routes, cell by cell.

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <map>
#include <random>

#include "console/console_input.h"
#include "options/option_ids.h"
#include "route/route_file.h"
#include "tests/console/console_fixture.h"
#include "tests/support/find_control.h"

namespace {

constexpr int kRouteCell = 23;  // the information digit showing the route number

// The sample world's route files, read as the tests' own reference.
std::vector<StopRecord> sampleWorldRoute(const QString& number) {
    QFile f(QStringLiteral(FAREUNIT_SOURCE_DIR "/examples/routes/%1.hy3").arg(number));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return readRouteFile(f.readAll()).records;
}

// What the panel should show, kept by the test from what the driver did: the route of the last
// load that was accepted, its section and stop, and the cells as written.
struct ExpectedPanel {
    const std::vector<StopRecord>* stops = nullptr;
    QString routeText;
    int section = 1;
    int index = 0;
    bool cleared = false;
    std::array<QString, kFareCellCount + 1> cells{};
    QString name;

    // The current stop put on the panel, as a refresh does: fares from the section on, at night
    // doubled, then the route number's cell.
    void refresh(bool night) {
        const StopRecord& stop = (*stops)[static_cast<std::size_t>(index)];
        for (int i = section; i <= kFareCellCount; ++i) {
            const int fare = stop.Values(i);
            cells[static_cast<std::size_t>(i)] =
                QString::number(night && fare != -1 ? 2 * fare : fare);
        }
        cells[kRouteCell] = routeText;
        name = stop.StopName;
    }
    void loaded(const std::vector<StopRecord>& route, const QString& text, int start, bool night) {
        stops = &route;
        routeText = text;
        section = start;
        index = start - 1;
        cells.fill(QStringLiteral("0"));
        refresh(night);
    }
};

class RefusedLoad : public ConsoleTest {
protected:
    RefusedLoad() {
        for (const char* n : {"12", "35", "50"}) {
            const QString number = QString::fromLatin1(n);
            routes[number] = sampleWorldRoute(number);
            writeRoute(number, routes[number]);
        }
        // Cell 23 shows the route number, as the ticket prints it.
        options.setValue(ids::Check3_2, true);
        options.setValue(ids::Combo4_2, kRouteCell - 1);
        console.show();
    }
    void press(const char* id) { ASSERT_TRUE(console.run(id)) << id; }
    // Types on the keypad as `type` does, through the commands.
    void keys(const QString& typed) {
        for (QChar k : typed) {
            const QString id = k == u'R'   ? QStringLiteral("keypad.route")
                               : k == u'S' ? QStringLiteral("keypad.section")
                                           : QStringLiteral("keypad.") + k;
            ASSERT_TRUE(console.run(id)) << id.toStdString();
        }
    }
    void settle() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        ASSERT_FALSE(console.busy());
    }
    void expectShown(const ExpectedPanel& e, const std::string& where) {
        SCOPED_TRACE(where);
        for (int i = 1; i <= kFareCellCount; ++i)
            EXPECT_EQ(panel.Degit(i)->Value().toString(), e.cells[static_cast<std::size_t>(i)])
                << "cell " << i;
        EXPECT_EQ(shownName(), e.name);
        EXPECT_EQ(console.route().position.CurrentIndex, e.index);
        EXPECT_EQ(console.route().StartSection, e.section);
        EXPECT_EQ(console.route().RouteText, e.routeText);
    }

    std::map<QString, std::vector<StopRecord>> routes;
};

// Route 12 at its fifth stop; a section past its end and a route without data are refused, and
// the steps after them go on along route 12 from the first section, every cell with its fare.
TEST_F(RefusedLoad, TheStepsAfterARefusalShowRouteTwelvesStopsWhole) {
    const std::vector<StopRecord>& twelve = routes[QStringLiteral("12")];
    ASSERT_GE(twelve.size(), 12u);
    ExpectedPanel e;
    keys(QStringLiteral("R12S1"));
    press("route.load");
    e.loaded(twelve, QStringLiteral("12"), 1, false);
    for (int i = 0; i < 4; ++i) {
        press("step.next");
        ++e.index;
        e.refresh(false);
    }
    expectShown(e, "stop 5");
    EXPECT_EQ(panel.Degit(1)->Value().toInt(), twelve[4].Values(1));

    struct Refusal {
        const char* typed;
        QString message, routeLabel, sectionLabel;
    } refusals[] = {
        {"S25",
         QStringLiteral(
             "指定した区間はデータの数よりも多いです...\r\n  解決法：正しい区間を入力して下さい."),
         QStringLiteral("12"), QStringLiteral("25")},
        {"R3S1", QStringLiteral("指定した系統のデータがありません..."), QStringLiteral("3"),
         QStringLiteral("1")},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.typed);
        boxes.shown.clear();
        keys(QString::fromLatin1(r.typed));
        press("route.load");
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, r.message);
        expectShown(e, "refused");
        // The entry stays on the keypad display.
        EXPECT_EQ(control<QLabel>(console, "Label2(0)").text(), r.routeLabel);
        EXPECT_EQ(control<QLabel>(console, "Label2(2)").text(), r.sectionLabel);
        for (int i = 0; i < 3; ++i) {
            press("step.next");
            ++e.index;
            e.refresh(false);
            expectShown(e, "step " + std::to_string(i + 1));
        }
        press("step.back");
        --e.index;
        e.refresh(false);
        expectShown(e, "back");
    }
}

// Seeded storms over the whole console: wrong routes and sections among good ones, steps both
// ways, the display clear, the late-night fares, the backlight and the tape. After each settles
// the panel shows one stop of the last route accepted, whole.
class RefusedLoadStorm : public RefusedLoad, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(RefusedLoadStorm, EndsOnOneWholeStop) {
    const char* typedRoutes[] = {"12", "35", "50", "3", "44", "012", "0", ""};
    const char* other[] = {"step.next",  "step.next",     "step.back",     "display.clear",
                           "fare.night", "backlight.on1", "backlight.on2", "backlight.off",
                           "tape.next",  "tape.back",     "tape.stop",     "route.load"};
    std::mt19937 random(GetParam());
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    ExpectedPanel e;
    bool night = false;
    QString typedRoute, typedSection;
    bool tried = false;  // the tape's buttons come with the first load, accepted or not
    for (int action = 0; action < 300; ++action) {
        const int kind = pick(4);
        if (kind == 0 && !e.cleared) {
            // A route and a section typed, then loaded: sections up to 40 run past every
            // sample route's end.
            typedRoute = QString::fromLatin1(typedRoutes[pick(std::size(typedRoutes))]);
            typedSection = QString::number(pick(41));
            keys(QStringLiteral("R") + typedRoute + QStringLiteral("S") + typedSection);
            boxes.shown.clear();
            press("route.load");
            tried = true;
            const auto route = routes.find(QString::number(leadingNumber(typedRoute)));
            const int start = startSectionFrom(typedSection);
            const bool accepted =
                route != routes.end() && static_cast<int>(route->second.size()) - 1 >= start;
            ASSERT_EQ(boxes.shown.empty(), accepted)
                << typedRoute.toStdString() << "/" << typedSection.toStdString();
            if (accepted) e.loaded(route->second, typedRoute, start, night);
            continue;
        }
        const char* id = other[pick(std::size(other))];
        const std::string_view command(id);
        if (command == "display.clear") {
            if (!e.stops) continue;  // disabled until a route is loaded
            press(id);
            e.cleared = !e.cleared;
            if (e.cleared) {
                e.cells.fill(QString());
                e.name.clear();
            } else {
                e.refresh(night);
            }
            continue;
        }
        if (e.cleared) continue;  // the entry, the steps and the tape wait for the release
        if (command == "route.load") {
            // Loads the entry again as it stands.
            boxes.shown.clear();
            press(id);
            tried = true;
            const auto route = routes.find(QString::number(leadingNumber(typedRoute)));
            const int start = startSectionFrom(typedSection);
            const bool accepted =
                route != routes.end() && static_cast<int>(route->second.size()) - 1 >= start;
            ASSERT_EQ(boxes.shown.empty(), accepted);
            if (accepted) e.loaded(route->second, typedRoute, start, night);
            continue;
        }
        int step = 0;
        if (command.starts_with("tape.") && !tried) continue;
        if (command == "tape.next" || command == "tape.back") {
            announcements.stepFlag = static_cast<std::int16_t>(pick(2));
            if (announcements.stepFlag == 1) step = command == "tape.next" ? 1 : -1;
        } else if (command == "step.next") {
            step = 1;
        } else if (command == "step.back") {
            step = -1;
        } else if (command == "fare.night") {
            night = !night;
        }
        if (command.starts_with("step.") && !e.stops) continue;  // disabled before a load
        press(id);
        if (step != 0 && e.stops) {
            const int target = e.index + step;
            if (target >= 0 && target < static_cast<int>(e.stops->size())) {
                e.index = target;
                e.refresh(night);
            }
        }
    }
    if (e.cleared) {
        press("display.clear");
        e.cleared = false;
        e.refresh(night);
    }
    settle();
    if (e.stops) expectShown(e, "settled");
}

INSTANTIATE_TEST_SUITE_P(Seeds, RefusedLoadStorm, ::testing::Range<std::uint32_t>(1, 21));

}  // namespace
