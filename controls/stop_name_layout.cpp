#include "controls/stop_name_layout.h"

#include <algorithm>

namespace {

constexpr int kCell = kDotCellWidth;  // the plain cell pitch, short for the tables

struct StartStep {
    int start, step;
};

// Short names are spread over the line; from eight cells on they run at the plain cell pitch.
constexpr StartStep kPlain[] = {{0, 0},   {188, 0}, {135, 108}, {81, 108}, {67, 81},
                                {27, 81}, {21, 66}, {18, 57},   {0, kCell}};
// Behind the prefix they are centred on the 324 pixels right of it.
constexpr StartStep kAfterPrefix[] = {{0, 0},       {242, 0},     {188, 108},
                                      {162, 81},    {135, 72},    {135, kCell},
                                      {108, kCell}, {108, kCell}, {108, kCell}};

}  // namespace

StopNameLayout layoutStopName(int byteCount, bool prefixShown) {
    const int n = std::max(byteCount, 0);
    const int cells = n / 2;
    const int row = std::min(cells, 8);
    const StartStep s = prefixShown ? kAfterPrefix[row] : kPlain[row];

    StopNameLayout layout;
    layout.start = s.start;
    layout.step = s.step;
    layout.pieceCount = prefixShown && cells >= 1 ? n + 4 : n;
    if (prefixShown && cells >= 7)
        layout.stripWidth = ((n + 4) / 2) * kCell;
    else if (!prefixShown && cells >= 8)
        layout.stripWidth = cells * kCell;
    layout.scrolls = layout.pieceCount / 2 >= 9;
    layout.startsRight = cells >= 9;
    return layout;
}
