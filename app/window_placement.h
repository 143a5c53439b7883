#pragma once

#include <QPointer>
#include <QRect>

class QObject;
class QWidget;

// Moves a shown window so that the bottom-right corner of its frame meets the screen's. A window
// manager adds the frame only after the window is shown; when the frame arrives, the window is
// moved once more, unless it was moved elsewhere in between. Returns that pending move, which a
// place set afterwards (the settings' restore) cancels by deleting it: the window's reported
// place may lag behind a move, so the pending move cannot always tell it was moved.
QPointer<QObject> placeAtBottomRight(QWidget* window, const QRect& screen);
