/*
 * Waits by running Qt's event loop in place, so timers and painting go on while the caller is
 * held.
 */
#include "platform/waits.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

void EventLoopWaits::sleep(int milliseconds) {
    if (milliseconds <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void EventLoopWaits::doEvents() { QCoreApplication::processEvents(); }
