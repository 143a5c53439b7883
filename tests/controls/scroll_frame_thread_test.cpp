#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

#include "controls/scroll_frame_thread.h"

namespace {

using Clock = ScrollFrameThread::Clock;

// A pass of a 486-pixel strip over the 432-pixel line at 4 pixels a step (256 a second), begun
// now from the right edge.
ScrollFrameThread::Run passFromTheRight(int pauseMs) {
    ScrollFrameThread::Run run;
    run.motion.start(432, 486);
    run.speed = 400;
    run.pauseMs = pauseMs;
    run.minGapMs = 4;
    run.lastFrame = Clock::now();
    return run;
}

// The thread draws every new place once, in order, as the motion gives it; what it gives back
// is the scroll as the line shows it, and the same run goes on from there on the caller's side.
TEST(ScrollFrameThread, DrawsEachNewPlaceAndGivesBackWhatTheLineShows) {
    std::mutex m;
    std::vector<int> drawn;
    ScrollFrameThread frames;
    const auto started = Clock::now();
    frames.start(passFromTheRight(1500), [&](int x) {
        const std::lock_guard<std::mutex> lock(m);
        drawn.push_back(x);
    });
    EXPECT_TRUE(frames.running());
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    ScrollFrameThread::Run back = frames.stop();
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    EXPECT_FALSE(frames.running());

    const std::lock_guard<std::mutex> lock(m);
    ASSERT_GE(drawn.size(), 3u);
    EXPECT_LT(drawn.front(), 432);
    for (std::size_t i = 1; i < drawn.size(); ++i) EXPECT_LT(drawn[i], drawn[i - 1]) << i;
    EXPECT_EQ(back.motion.stripX(), drawn.back());
    EXPECT_EQ(frames.stripX(), drawn.back());
    // Never ahead of the clock: at most 256 pixels a second since the start.
    EXPECT_GE(back.motion.stripX(), 432 - 256 * seconds - 1);
    EXPECT_LE(back.lastFrame, Clock::now());

    // Nothing is drawn once stopped.
    const std::size_t count = drawn.size();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(drawn.size(), count);
}

// A stop in the middle of a long pause (or a long wait for the next pixel) comes back at once,
// not when the wait is over; a stopped thread starts again on a new run.
TEST(ScrollFrameThread, StopsAtOnceDuringAPauseAndStartsAgain) {
    ScrollFrameThread::Run run = passFromTheRight(600'000);
    run.motion.advance(5000, run.speed, run.pauseMs);  // past the pass's end: ten minutes' pause
    ASSERT_TRUE(run.motion.paused());
    int draws = 0;
    ScrollFrameThread frames;
    frames.start(run, [&](int) { ++draws; });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const ScrollFrameThread::Run back = frames.stop();
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(back.motion.stripX(), 432);
    EXPECT_TRUE(back.motion.paused());

    std::vector<int> drawn;
    frames.start(passFromTheRight(0), [&](int x) { drawn.push_back(x); });
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    frames.stop();
    EXPECT_FALSE(drawn.empty());
}

}  // namespace
