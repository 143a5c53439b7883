// A hurried driver: clicks that the window system delivers while a handler of the console waits.

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "console/console_input.h"
#include "options/option_ids.h"
#include "tests/console/console_fixture.h"
#include "tests/support/find_control.h"
#include "tests/support/user_input_queue.h"

namespace {

// Waits that let the event loop run as the program's do, with a short sleep. Each notes how deep
// it stands inside other waits (a handler run inside a wait would wait inside it), and a hook can
// give input while it waits.
class PumpingWaits : public Waits {
public:
    ScopedReplacement<WaitsSeam> installed_{this};
    void sleep(int) override {
        Nest nest(*this);
        if (whileSleeping) whileSleeping();
        EventLoopWaits().sleep(5);  // the user's input waits, as in the lamp test
    }
    void doEvents() override {
        Nest nest(*this);
        if (whileLettingEventsRun) whileLettingEventsRun();
        QCoreApplication::processEvents();
    }
    std::function<void()> whileSleeping, whileLettingEventsRun;
    int deepest = 0;

private:
    struct Nest {
        explicit Nest(PumpingWaits& w) : waits(w) {
            waits.deepest = std::max(++waits.depth, waits.deepest);
        }
        ~Nest() { --waits.depth; }
        PumpingWaits& waits;
    };
    int depth = 0;
};

class Hurried : public ConsoleTest {
protected:
    Hurried() {
        writeRoute(QStringLiteral("12"), sampleRoute(6));
        options.setValue(ids::Combo6, 1);
        console.show();
        type(QStringLiteral("R12S1"));
    }
    // Lets the window system's queue run dry.
    void settle() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        ASSERT_FALSE(console.busy());
    }
    // The panel shows the name, the prefix and the fares of one and the same stop, the one the
    // route stands at.
    void expectOneStopShown(int record) {
        SCOPED_TRACE(record);
        EXPECT_EQ(console.route().position.CurrentIndex + 1, record);
        EXPECT_EQ(shownName(), QStringLiteral("停留所%1").arg(record));
        // The name was drawn in the prefix mode written just before it: none for the first stop.
        const auto name = std::find_if(log.rbegin(), log.rend(), [](const QString& l) {
            return l.startsWith(QStringLiteral("name "));
        });
        const auto mode = std::find_if(name, log.rend(), [](const QString& l) {
            return l.startsWith(QStringLiteral("mode "));
        });
        ASSERT_NE(mode, log.rend());
        EXPECT_EQ(*mode, record == 1 ? QStringLiteral("mode 0") : QStringLiteral("mode 1"));
        for (int i = 1; i <= 23; ++i) EXPECT_EQ(cell(i), 10 * (i + record)) << i;
    }
    int loads() const { return static_cast<int>(tapeLoads.size()); }

    PumpingWaits pumping;
};

TEST_F(Hurried, AStepDuringTheLampTestRunsAfterTheLoad) {
    for (int round = 0; round < 2; ++round) {  // the first load, then a reload
        SCOPED_TRACE(round);
        bool clicked = false;
        pumping.whileSleeping = [&] {
            if (!std::exchange(clicked, true))
                queueClick(control<QPushButton>(console, "Command2(1)"));
        };
        control<QPushButton>(console, "Command1(1)").click();
        settle();
        expectOneStopShown(2);
        EXPECT_EQ(pumping.deepest, 1);
    }
}

TEST_F(Hurried, StepsGivenDuringARefreshRunAfterItAsOne) {
    control<QPushButton>(console, "Command1(1)").click();
    settle();
    int runs = 0;
    pumping.whileLettingEventsRun = [&] {
        if (runs++ == 0) {
            queueClick(control<QPushButton>(console, "Command2(1)"));
            queueClick(control<QPushButton>(console, "Command2(1)"));
        }
    };
    control<QPushButton>(console, "Command2(1)").click();
    settle();
    expectOneStopShown(3);
    EXPECT_EQ(pumping.deepest, 1);
}

TEST_F(Hurried, AStormOfResetsEndsInOneFurtherLoad) {
    control<QPushButton>(console, "Command1(1)").click();
    settle();
    ASSERT_EQ(loads(), 1);
    control<QPushButton>(console, "Command2(1)").click();
    for (int i = 0; i < 3000; ++i) queueClick(control<QPushButton>(console, "Command1(1)"));
    settle();
    // The first click loads; the other 2,999 arrive while it waits and make one more load.
    EXPECT_EQ(loads(), 3);
    EXPECT_EQ(pumping.deepest, 1);
    expectOneStopShown(1);
}

// Keys come as clicks do: the first Return loads, the 2,999 pressed while it waits one more.
TEST_F(Hurried, AStormOfResetKeysEndsInOneFurtherLoad) {
    QTest::keyClick(&console, Qt::Key_Return);
    settle();
    ASSERT_EQ(loads(), 1);
    QTest::keyClick(&console, Qt::Key_Right);
    for (int i = 0; i < 3000; ++i) queueKey(console, Qt::Key_Return);
    settle();
    EXPECT_EQ(loads(), 3);
    EXPECT_EQ(pumping.deepest, 1);
    expectOneStopShown(1);
}

TEST_F(Hurried, AStepWaitingBehindTheDisplayClearIsDropped) {
    control<QPushButton>(console, "Command1(1)").click();
    settle();
    pumping.whileSleeping = [&] {
        queueClick(control<QPushButton>(console, "Check1"));
        queueClick(control<QPushButton>(console, "Command2(1)"));
    };
    control<QPushButton>(console, "Command1(1)").click();
    settle();
    // The clear ran after the load and disabled the step buttons before the step's turn came.
    EXPECT_TRUE(control<QPushButton>(console, "Check1").isChecked());
    EXPECT_EQ(console.route().position.CurrentIndex, 0);
    EXPECT_EQ(shownName(), QString());
    control<QPushButton>(console, "Check1").click();
    settle();
    expectOneStopShown(1);
}

// Keys and the remote run commands by id: during a wait they take their turns as clicks do.
TEST_F(Hurried, CommandsGivenByIdDuringALoadTakeTheirTurnsAsClicksDo) {
    ASSERT_TRUE(console.run("route.load"));
    settle();
    QString typed;
    bool given = false;
    pumping.whileSleeping = [&] {
        if (std::exchange(given, true)) return;
        EXPECT_TRUE(console.run("step.next"));
        EXPECT_TRUE(console.run("step.next"));  // already waiting: one step
        // A key neither waits nor acts on the route: it types at once.
        EXPECT_TRUE(console.run("keypad.4"));
        typed = control<QLabel>(console, "Label2(2)").text();
    };
    ASSERT_TRUE(console.run("route.load"));
    settle();
    EXPECT_EQ(typed, QStringLiteral("14"));
    expectOneStopShown(2);
    EXPECT_EQ(pumping.deepest, 1);
}

// Calls back when a widget's palette changes.
class PaletteWatch : public QObject {
public:
    PaletteWatch(QWidget& widget, std::function<void()> changed) : changed_(std::move(changed)) {
        widget.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange) changed_();
        return false;
    }

private:
    std::function<void()> changed_;
};

TEST_F(Hurried, ABacklightPressDuringALoadSwitchesWhenTheLoadHasEnded) {
    options.setValue(ids::Command5_1, 0x00C0FFC0);
    QString nameWhenSwitched = QStringLiteral("(not switched)");
    PaletteWatch watch(*panel.labels[1], [&] { nameWhenSwitched = shownName(); });
    bool clicked = false;
    pumping.whileSleeping = [&] {
        if (!std::exchange(clicked, true)) queueClick(control<QPushButton>(console, "Option4(1)"));
    };
    control<QPushButton>(console, "Command1(1)").click();
    settle();
    EXPECT_EQ(backlight.mode(), 1);
    // The load had put its starting stop on the panel before the labels changed colour.
    EXPECT_EQ(nameWhenSwitched, QStringLiteral("停留所1"));
    EXPECT_EQ(panel.labels[1]->palette().color(QPalette::WindowText), QColor(0xC0, 0xFF, 0xC0));
    EXPECT_EQ(pumping.deepest, 1);
}

}  // namespace
