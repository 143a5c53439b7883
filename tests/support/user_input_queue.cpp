#include "tests/support/user_input_queue.h"

#include <qpa/qwindowsysteminterface.h>

#include <QWidget>
#include <QWindow>

void queueClick(QWidget& widget) {
    QWindow* window = widget.window()->windowHandle();
    if (!window) return;
    const QPointF local = widget.mapTo(widget.window(), QRectF(widget.rect()).center());
    const QPointF global = widget.window()->mapToGlobal(local);
    using Queue = QWindowSystemInterface::AsynchronousDelivery;
    QWindowSystemInterface::handleMouseEvent<Queue>(window, local, global, Qt::LeftButton,
                                                    Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Queue>(window, local, global, Qt::NoButton,
                                                    Qt::LeftButton, QEvent::MouseButtonRelease);
}
