#pragma once

// The stop-name line of the dot display: eight character cells of 18 dots at a pitch of 3.
constexpr int kDotCellWidth = 54;
constexpr int kDotLineWidth = 8 * kDotCellWidth;  // 432, the width of the visible line

// Where the character cells of a stop name go on the strip of the dot display.
struct StopNameLayout {
    int start = 0;       // x of the first piece on the strip
    int step = 0;        // distance between pieces
    int pieceCount = 0;  // two-byte pieces to draw (the prefix's two cells included)
    int stripWidth = kDotLineWidth;
    bool scrolls = false;      // the name does not fit and runs from right to left
    bool startsRight = false;  // the strip starts just beyond the right edge of the line
};

// Lays out a name of byteCount code page 932 bytes, with or without the "次は" cells in front.
StopNameLayout layoutStopName(int byteCount, bool prefixShown);
