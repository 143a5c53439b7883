/*
 * Drives the scroll motion with made-up times and checks where the strip stands, so no real clock
 * is involved. A pass begins with start(line width, strip width), and each advance(ms, speed,
 * pause) carries on from where the last one stopped.
 */
#include <gtest/gtest.h>

#include "controls/scroll_motion.h"

namespace {

constexpr ScrollRules kPanel{};
constexpr ScrollRules kPlainLine{.wholePixelsAndFraction = false, .runOut = 432};

// The panel adds the whole part of speed / 200 to the quotient itself: 199 gives 0 + 0.995, 200
// gives 1 + 1, 400 gives 2 + 2. The plain line takes the quotient alone.
TEST(ScrollMotion, StepIsWholePixelsPlusTheFraction) {
    const struct {
        int speed;
        double panel, plain;
    } cases[] = {{5, 0.025, 0.025}, {150, 0.75, 0.75}, {199, 0.995, 0.995}, {200, 2, 1},
                 {400, 4, 2},       {2000, 20, 10},    {1, 0.005, 0.005},   {0, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(scrollStepPixels(c.speed, kPanel), c.panel) << c.speed;
        EXPECT_DOUBLE_EQ(scrollStepPixels(c.speed, kPlainLine), c.plain) << c.speed;
    }
}

TEST(ScrollMotion, MovesBySixtyFourStepsASecondWhateverTheFrameRate) {
    ScrollMotion coarse, fine;
    coarse.start(432, 486);
    fine.start(432, 486);
    coarse.advance(1000, 400, 1500);  // 64 steps of 4 pixels
    // A frame of 1/60 second is 64/60 of a step, so fractions must carry over between calls for
    // both strips to meet.
    for (int i = 0; i < 60; ++i) fine.advance(1000.0 / 60, 400, 1500);
    EXPECT_EQ(coarse.stripX(), 432 - 256);
    EXPECT_EQ(fine.stripX(), 432 - 256);
}

TEST(ScrollMotion, PassStartsAtTheRightEdgeAndEndsWithAPause) {
    ScrollMotion m;
    m.start(432, 486);
    EXPECT_EQ(m.stripX(), 432);
    EXPECT_FALSE(m.paused());
    // 918 pixels to go at 20 pixels a step: the strip has left the line after 46 steps.
    m.advance(45 * kScrollStepMs, 2000, 1500);
    EXPECT_EQ(m.stripX(), 432 - 900);
    m.advance(kScrollStepMs, 2000, 1500);
    EXPECT_EQ(m.stripX(), 432);
    EXPECT_TRUE(m.paused());
    m.advance(1499, 2000, 1500);
    EXPECT_EQ(m.stripX(), 432);
    // One millisecond ends the pause, and the step left over in the same call already moves the
    // strip 20 pixels.
    m.advance(1 + kScrollStepMs, 2000, 1500);
    EXPECT_FALSE(m.paused());
    EXPECT_EQ(m.stripX(), 412);
}

TEST(ScrollMotion, PlainLineRunsOutOneLineWidthBeforeTheNextPass) {
    ScrollMotion m(kPlainLine);
    m.start(432, 486);
    m.advance(134 * kScrollStepMs, 2000, 0);  // the right end 422 pixels past the left edge
    EXPECT_EQ(m.stripX(), 432 - 1340);
    // The next 10 pixels bring the right end to 432 past the edge, the full run-out, and with no
    // pause the strip is back at the right.
    m.advance(kScrollStepMs, 2000, 0);
    EXPECT_EQ(m.stripX(), 432);
}

TEST(ScrollMotion, TimeToTheNextWholePixel) {
    ScrollMotion m;
    m.start(432, 486);
    EXPECT_DOUBLE_EQ(m.msToNextPixel(5), 0);  // on a whole pixel: the next move lands at once
    m.advance(kScrollStepMs * 10, 5, 0);      // 0.25 pixel: at 431.75
    // 0.75 pixel is left at 0.025 a step, which makes 30 steps.
    EXPECT_NEAR(m.msToNextPixel(5), 0.75 / 0.025 * kScrollStepMs, 1e-6);
    // Speed 0 never gets to another pixel; the answer is still 0, not a division by zero.
    EXPECT_DOUBLE_EQ(m.msToNextPixel(0), 0);
}

}  // namespace
