/*
 * Keeps a set of windows still to be exposed, shrinks it through event filters, and once it is
 * empty runs the function from a zero timer.
 */
#include "app/first_paint_watch.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

FirstPaintWatch::FirstPaintWatch(const QList<QWidget*>& windows, std::function<void()> then,
                                 QObject* parent)
    : QObject(parent), then_(std::move(then)) {
    for (QWidget* widget : windows) {
        QWindow* window = widget->windowHandle();
        // Without a handle there is no expose to wait for, and a window already exposed may not
        // send another.
        if (!window || window->isExposed()) continue;
        waiting_.insert(window);
        window->installEventFilter(this);
    }
    if (waiting_.isEmpty()) {
        QTimer::singleShot(0, this, [this] {
            then_();
            deleteLater();
        });
    }
}

bool FirstPaintWatch::eventFilter(QObject* watched, QEvent* event) {
    // remove() succeeds once per window, so a later expose cannot schedule the function again.
    if (event->type() == QEvent::Expose && waiting_.remove(watched)) {
        watched->removeEventFilter(this);
        if (waiting_.isEmpty()) {
            // After the expose has been handled: its paint and flush come first.
            QTimer::singleShot(0, this, [this] {
                then_();
                deleteLater();
            });
        }
    }
    return false;
}
