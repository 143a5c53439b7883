#pragma once

#include <QRect>

class QWidget;

// Moves a shown window so that the bottom-right corner of its frame meets the screen's. A window
// manager adds the frame only after the window is shown; when the frame arrives, the window is
// moved once more, unless it was moved elsewhere in between.
void placeAtBottomRight(QWidget* window, const QRect& screen);
