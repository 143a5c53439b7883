#include "app/first_paint_watch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

// Work that waits for the first paint runs once, after every window has been exposed, on the
// event loop's next turn; a window shown late holds it back until it is exposed too, and a watch
// on windows already exposed runs at the next turn.
TEST(FirstPaintWatch, RunsOnceAfterEveryWindowIsExposed) {
    QWidget panel, console;
    panel.resize(100, 50);
    console.resize(100, 50);
    panel.show();
    console.winId();  // a native window, not shown yet
    int runs = 0;
    QObject owner;
    new FirstPaintWatch(
        {&panel, &console}, [&runs] { ++runs; }, &owner);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QTest::qWait(50);
    EXPECT_EQ(runs, 0);
    console.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&console));
    EXPECT_TRUE(QTest::qWaitFor([&runs] { return runs == 1; }, 1000));
    QTest::qWait(50);
    panel.hide();
    panel.show();
    QTest::qWait(50);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(owner.children().isEmpty());  // the watch is gone

    new FirstPaintWatch(
        {&panel, &console}, [&runs] { ++runs; }, &owner);
    EXPECT_TRUE(QTest::qWaitFor([&runs] { return runs == 2; }, 1000));
}

}  // namespace
