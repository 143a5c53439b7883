/*
 * Pins down which pixels roundedRectRegion keeps at the corners and edges of two rectangles.
 */
#include <gtest/gtest.h>

#include "platform/window_region.h"

TEST(WindowRegion, PanelCornersAreCut) {
    const QRegion r = roundedRectRegion(0, 0, 545, 283, 3, 3);
    for (QPoint corner : {QPoint(0, 0), QPoint(544, 0), QPoint(0, 282), QPoint(544, 282)})
        EXPECT_FALSE(r.contains(corner)) << corner.x() << "," << corner.y();
    for (QPoint inside : {QPoint(1, 0), QPoint(0, 1), QPoint(543, 282), QPoint(272, 141)})
        EXPECT_TRUE(r.contains(inside)) << inside.x() << "," << inside.y();
    EXPECT_EQ(r.boundingRect(), QRect(0, 0, 545, 283));
}

TEST(WindowRegion, KeypadButtonKeepsTwoPixelMargins) {
    const QRegion r = roundedRectRegion(2, 2, 28, 25, 2, 2);
    // The third and fourth arguments are the right and bottom edges, exclusive, not a size: 28 - 2
    // = 26 wide and 25 - 2 = 23 high, so the last corner is (27, 24).
    EXPECT_EQ(r.boundingRect(), QRect(2, 2, 26, 23));
    EXPECT_FALSE(r.contains(QPoint(1, 10)));
    EXPECT_FALSE(r.contains(QPoint(2, 2)));
    EXPECT_FALSE(r.contains(QPoint(27, 24)));
    EXPECT_TRUE(r.contains(QPoint(3, 2)));
    EXPECT_TRUE(r.contains(QPoint(27, 23)));
}
