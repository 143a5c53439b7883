#include "controls/kv_degit.h"

#include <QPainter>

Kv_Degit::Kv_Degit(QWidget* parent) : QWidget(parent) { resize(52, 20); }

void Kv_Degit::ReadProperties(const PropertyBag& bag) {
    keta_ = static_cast<std::int16_t>(bag.read(QStringLiteral("Keta"), 4).toInt());
}

void Kv_Degit::setValue(const QVariant& v) {
    value_ = v;
    update();
}

void Kv_Degit::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0x80, 0x80, 0x80));
    p.setPen(QColor(0xF8, 0xD2, 0x72));
    p.drawText(rect(), Qt::AlignRight | Qt::AlignVCenter, value_.toString().right(keta_));
}

void Kv_Degit::mouseDoubleClickEvent(QMouseEvent*) { emit DblClick(); }
