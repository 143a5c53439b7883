#include "platform/waits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <string>
#include <vector>

#include "tests/support/user_input_queue.h"

namespace {

// A click already waiting in the queue and a zero-delay timer: the wait runs the timer (the
// window keeps painting and ticking) but leaves the click queued until the wait is over.
TEST(EventLoopWaitsTest, SleepRunsTimersButDefersUserInputUntilItReturns) {
    QPushButton button("Press");
    button.resize(120, 40);
    button.show();
    std::vector<std::string> order;
    QObject::connect(&button, &QPushButton::clicked, [&] { order.push_back("clicked"); });
    queueClick(button);
    QTimer::singleShot(0, [&] { order.push_back("timer"); });

    EventLoopWaits().sleep(50);
    order.push_back("sleep returned");
    QApplication::processEvents();

    EXPECT_EQ(order, (std::vector<std::string>{"timer", "sleep returned", "clicked"}));
}

}  // namespace
