#pragma once

#include <QPixmap>
#include <QWidget>

#include "route/ticket_printer.h"

// The ticket preview picSeirikenPrev: a white picture box whose picture persists between paints.
// The refresh prints the ticket of the stop shown into that picture.
class PreviewBox : public QWidget, public TicketPrinter {
    Q_OBJECT
public:
    explicit PreviewBox(QWidget* parent = nullptr);

    // The persistent picture, the size of the box; white until something is drawn.
    QPixmap& picture();
    // The ticket of the request drawn on a white picture, shown at once.
    void print(const TicketRequest& request) override;
    // The picture white, shown at once.
    void blank() override;

signals:
    // A mouse button went down over the box, at that place in it.
    void MouseDown(Qt::MouseButton button, QPoint pos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Clears the picture to white.
    void clear();

    // Null while the box is all white: a console whose preview is never drawn holds no picture.
    QPixmap picture_;
};
