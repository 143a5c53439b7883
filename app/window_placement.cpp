#include "app/window_placement.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>

namespace {

// How long the frame of a window manager is waited for, and how often it is looked for.
constexpr int kFrameWaitMs = 2000;
constexpr int kFrameLookMs = 50;

QPoint bottomRightPlace(const QWidget* window, const QRect& screen) {
    const QSize frame = window->frameGeometry().size();
    return QPoint(screen.left() + screen.width() - frame.width(),
                  screen.top() + screen.height() - frame.height());
}

}  // namespace

QPointer<QObject> placeAtBottomRight(QWidget* window, const QRect& screen) {
    window->move(bottomRightPlace(window, screen));
    // Where the window's inside stands: the frame moves it no further when it arrives.
    const QPoint placed = window->geometry().topLeft();
    // The window manager reports its frame a moment after the window is shown; the window is then
    // placed once more, unless it was moved elsewhere in between.
    auto* look = new QTimer(window);
    look->setInterval(kFrameLookMs);
    QPointer<QWidget> target(window);
    auto tries = std::make_shared<int>(kFrameWaitMs / kFrameLookMs);
    QObject::connect(look, &QTimer::timeout, window, [=] {
        const QWindow* handle = target ? target->windowHandle() : nullptr;
        const bool framed = handle && !handle->frameMargins().isNull();
        const bool stayed = target && target->geometry().topLeft() == placed;
        if (framed && stayed) target->move(bottomRightPlace(target, screen));
        if (framed || !stayed || --*tries <= 0) {
            look->stop();
            look->deleteLater();
        }
    });
    look->start();
    return look;
}
