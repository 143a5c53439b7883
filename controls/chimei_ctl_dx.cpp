#include "controls/chimei_ctl_dx.h"

#include <QPainter>

ChimeiCtl_DX::ChimeiCtl_DX(QWidget* parent) : QWidget(parent) {}

void ChimeiCtl_DX::SetChimei(const QString& text) {
    text_ = text;
    update();
}

void ChimeiCtl_DX::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(64, 64, 64));
    p.setPen(QColor(255, 192, 128));
    p.drawText(rect(), Qt::AlignCenter, text_);
}
