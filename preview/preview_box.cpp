/*
 * Keeps a pixmap the size of the widget and paints it back on each paint event, so a drawn ticket
 * outlasts repaints. The pixmap is made on the first call of picture(); until then the box is
 * simply filled white.
 */
#include "preview/preview_box.h"

#include <QMouseEvent>
#include <QPainter>

#include "preview/print_ticket.h"

PreviewBox::PreviewBox(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picSeirikenPrev"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(220, 93);
}

QPixmap& PreviewBox::picture() {
    if (picture_.isNull()) {
        picture_ = QPixmap(size());
        picture_.fill(Qt::white);
    }
    return picture_;
}

void PreviewBox::clear() {
    if (picture_.isNull()) return;
    if (picture_.size() != size()) picture_ = QPixmap(size());
    picture_.fill(Qt::white);
}

void PreviewBox::print(const TicketRequest& request) {
    clear();
    {
        // The inner scope ends this painter before repaint() draws from the same pixmap.
        QPainter dc(&picture());
        printTicket(dc, request);
    }
    repaint();
}

void PreviewBox::blank() {
    clear();
    repaint();
}

void PreviewBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (picture_.isNull())
        p.fillRect(rect(), Qt::white);
    else
        p.drawPixmap(0, 0, picture_);
}

void PreviewBox::resizeEvent(QResizeEvent*) {
    if (picture_.isNull()) return;
    QPixmap grown(size());
    // A larger box gains white at the right and bottom; a smaller one cuts the picture there.
    grown.fill(Qt::white);
    QPainter(&grown).drawPixmap(0, 0, picture_);
    picture_ = grown;
}

void PreviewBox::mousePressEvent(QMouseEvent* event) {
    emit MouseDown(event->button(), event->position().toPoint());
}
