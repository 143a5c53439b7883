#include "platform/waits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/user_input_queue.h"

namespace {

// A click already waiting in the queue and a zero-delay timer: the wait runs the timer (the
// window keeps painting and ticking) but leaves the click queued until the wait is over.
TEST(EventLoopWaitsTest, SleepRunsTimersButDefersUserInputUntilItReturns) {
    const auto order = orderAroundWait("sleep returned", [] { EventLoopWaits().sleep(50); });
    EXPECT_EQ(order, (std::vector<std::string>{"timer", "sleep returned", "clicked"}));
}

}  // namespace
