/*
 * Compares the layout worked out from a name's byte count and the prefix flag with a table of
 * expected positions. The line is 432 pixels wide and holds eight cells of 54; longer names get a
 * wider strip and scroll.
 */
#include <gtest/gtest.h>

#include "controls/stop_name_layout.h"

namespace {

// One expected layout. With 4 bytes and no prefix, cells start at 135 and 135 + 108 = 243, and the
// second ends at 297, which leaves 135 pixels on the right as well. The prefix adds four pieces,
// or two cells: 14 bytes make 18 pieces and a strip of 9 * 54 = 486. That strip scrolls but does
// not start at the right, as the name alone still fits in eight cells.
struct Row {
    int bytes;
    bool prefix;
    int start, step, pieces, stripWidth;
    bool scrolls, startsRight;
};

// Names of 0 to 9 double-byte characters, without and with the "次は" cells.
const Row kRows[] = {
    {0, false, 0, 0, 0, 432, false, false},
    {2, false, 188, 0, 2, 432, false, false},
    {4, false, 135, 108, 4, 432, false, false},
    {6, false, 81, 108, 6, 432, false, false},
    {8, false, 67, 81, 8, 432, false, false},
    {10, false, 27, 81, 10, 432, false, false},
    {12, false, 21, 66, 12, 432, false, false},
    {14, false, 18, 57, 14, 432, false, false},
    {16, false, 0, 54, 16, 432, false, false},
    {18, false, 0, 54, 18, 486, true, true},
    {0, true, 0, 0, 0, 432, false, false},
    {2, true, 242, 0, 6, 432, false, false},
    {4, true, 188, 108, 8, 432, false, false},
    {6, true, 162, 81, 10, 432, false, false},
    {8, true, 135, 72, 12, 432, false, false},
    {10, true, 135, 54, 14, 432, false, false},
    {12, true, 108, 54, 16, 432, false, false},
    {14, true, 108, 54, 18, 486, true, false},
    {16, true, 108, 54, 20, 540, true, false},
    {18, true, 108, 54, 22, 594, true, true},
    // A lone single-byte character gets no prefix pieces; odd byte counts round the cells down.
    {1, true, 0, 0, 1, 432, false, false},
    {17, false, 0, 54, 17, 432, false, false},
    {19, false, 0, 54, 19, 486, true, true},
    {13, true, 108, 54, 17, 432, false, false},
};

TEST(StopNameLayout, TableForEachNameLength) {
    for (const Row& r : kRows) {
        const StopNameLayout l = layoutStopName(r.bytes, r.prefix);
        // Names the row in each failure, since all rows share the same checks.
        SCOPED_TRACE(testing::Message() << r.bytes << " bytes, prefix " << r.prefix);
        EXPECT_EQ(l.start, r.start);
        EXPECT_EQ(l.step, r.step);
        EXPECT_EQ(l.pieceCount, r.pieces);
        EXPECT_EQ(l.stripWidth, r.stripWidth);
        EXPECT_EQ(l.scrolls, r.scrolls);
        EXPECT_EQ(l.startsRight, r.startsRight);
    }
}

// 40 bytes are 20 cells, and the prefix makes them 22 cells and 44 pieces.
TEST(StopNameLayout, LongNamesRunAtTheCellPitchOnAStripOfTheirLength) {
    EXPECT_EQ(layoutStopName(40, false).stripWidth, 20 * 54);
    EXPECT_EQ(layoutStopName(40, true).stripWidth, 22 * 54);
    EXPECT_EQ(layoutStopName(40, true).pieceCount, 44);
}

}  // namespace
