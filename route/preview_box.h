#pragma once

#include <QPixmap>
#include <QWidget>

#include "route/ticket_canvas.h"

// The ticket preview picSeirikenPrev: a white picture box whose picture persists between paints;
// the ticket plug-in draws into that picture.
class PreviewBox : public QWidget, public TicketCanvas {
    Q_OBJECT
public:
    explicit PreviewBox(QWidget* parent = nullptr);

    // The persistent picture, the size of the box; white until something is drawn.
    QPixmap& picture() override;
    void clear() override;
    void redraw() override { repaint(); }

signals:
    // A mouse button went down over the box, at that place in it.
    void MouseDown(Qt::MouseButton button, QPoint pos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Null while the box is all white: a console whose preview is never drawn holds no picture.
    QPixmap picture_;
};
