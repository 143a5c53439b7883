#include <gtest/gtest.h>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/handler_gate.h"

namespace {

// Handlers that note when they start and end, and may press other buttons while they run.
struct Script {
    HandlerGate gate;
    std::vector<std::string> order;
    int depth = 0, deepest = 0;

    void press(int key, const std::string& name, std::function<void()> meanwhile = nullptr,
               std::function<bool()> pressable = nullptr) {
        gate.run(
            key,
            [=, this] {
                deepest = std::max(deepest, ++depth);
                order.push_back(name);
                if (meanwhile) meanwhile();
                order.push_back("/" + name);
                --depth;
            },
            pressable);
    }
};

TEST(HandlerGate, PressesDuringAHandlerRunAfterItInTheirOrderEachButtonOnce) {
    Script s;
    s.press(1, "load", [&] {
        s.press(2, "step");
        s.press(3, "clear");
        s.press(2, "step again");  // the same button, already waiting
        s.press(1, "load again");
        for (int i = 0; i < 3000; ++i) s.press(1, "storm");
    });
    EXPECT_EQ(s.order, (std::vector<std::string>{"load", "/load", "step", "/step", "clear",
                                                 "/clear", "load again", "/load again"}));
    EXPECT_EQ(s.deepest, 1);
    EXPECT_FALSE(s.gate.busy());
}

TEST(HandlerGate, APressGivenWhileQueuedHandlersRunWaitsForTheNextTurn) {
    Script s;
    int loads = 0;
    std::function<void()> load = [&] {
        // Each load sees one more press of its own button, as during a storm of clicks.
        if (++loads < 4) s.press(1, "load", load);
    };
    s.press(1, "load", load);
    EXPECT_EQ(loads, 4);
    EXPECT_EQ(s.deepest, 1);
}

TEST(HandlerGate, AQueuedPressWhoseButtonCanNoLongerBePressedIsDropped) {
    Script s;
    bool stepEnabled = true;
    s.press(3, "clear", [&] {
        s.press(2, "step", nullptr, [&] { return stepEnabled; });
        stepEnabled = false;  // the clear disables the step buttons
    });
    EXPECT_EQ(s.order, (std::vector<std::string>{"clear", "/clear"}));
    // Pressed when nothing runs, the handler runs whatever the check says.
    s.order.clear();
    s.press(2, "step", nullptr, [] { return false; });
    EXPECT_EQ(s.order, (std::vector<std::string>{"step", "/step"}));
}

TEST(HandlerGate, AHandlerThatFailsLeavesTheGateFreeAndForgetsTheQueue) {
    Script s;
    EXPECT_THROW(s.gate.run(1,
                            [&] {
                                s.press(2, "step");
                                throw std::runtime_error("failed");
                            }),
                 std::runtime_error);
    EXPECT_FALSE(s.gate.busy());
    EXPECT_EQ(s.gate.queued(), 0u);
    s.press(2, "step");
    EXPECT_EQ(s.order, (std::vector<std::string>{"step", "/step"}));
}

}  // namespace
