/*
 * Feeds mouse and key input to Qt through the window system's event queue, so a test can tell
 * whether a wait lets user input through. Both queue functions return before anything is handled.
 * orderAroundWait builds on queueClick and records what ran before and after the wait.
 */
#include "tests/support/user_input_queue.h"

#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>

void queueClick(QWidget& widget) {
    QWindow* window = widget.window()->windowHandle();
    // Without a QWindow, as before the first show, nothing is queued.
    if (!window) return;
    const QPointF local = widget.mapTo(widget.window(), QRectF(widget.rect()).center());
    const QPointF global = widget.window()->mapToGlobal(local);
    using Queue = QWindowSystemInterface::AsynchronousDelivery;
    QWindowSystemInterface::handleMouseEvent<Queue>(window, local, global, Qt::LeftButton,
                                                    Qt::LeftButton, QEvent::MouseButtonPress);
    // The first button argument is the state after the event, so none is held on release.
    QWindowSystemInterface::handleMouseEvent<Queue>(window, local, global, Qt::NoButton,
                                                    Qt::LeftButton, QEvent::MouseButtonRelease);
}

void queueKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWindow* handle = window.window()->windowHandle();
    if (!handle) return;
    using Queue = QWindowSystemInterface::AsynchronousDelivery;
    QWindowSystemInterface::handleKeyEvent<Queue>(handle, QEvent::KeyPress, key, modifiers);
    QWindowSystemInterface::handleKeyEvent<Queue>(handle, QEvent::KeyRelease, key, modifiers);
}

std::vector<std::string> orderAroundWait(const std::string& returned,
                                         const std::function<void()>& wait) {
    QPushButton button(QStringLiteral("Press"));
    button.resize(120, 40);
    button.show();
    std::vector<std::string> order;
    QObject::connect(&button, &QPushButton::clicked, [&] { order.push_back("clicked"); });
    queueClick(button);
    QTimer::singleShot(0, [&] { order.push_back("timer"); });

    wait();
    order.push_back(returned);
    // A click the wait held back is delivered here, so "clicked" lands after the returned mark.
    QApplication::processEvents();
    return order;
}
