/*
 * Emits DblClick for the left button only, then passes every double-click on to QGroupBox.
 */
#include "console/entry_frame.h"

#include <QMouseEvent>

void EntryFrame::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit DblClick();
    QGroupBox::mouseDoubleClickEvent(event);
}
