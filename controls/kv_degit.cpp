#include "controls/kv_degit.h"

#include <QPainter>

Kv_Degit::Kv_Degit(QWidget* parent) : QWidget(parent) { resize(52, 20); }

void Kv_Degit::ReadProperties(const PropertyBag& bag) {
    keta_ = static_cast<std::int16_t>(bag.read(QStringLiteral("Keta"), 4).toInt());
    degitSize_ = static_cast<std::int16_t>(bag.read(QStringLiteral("DegitSize"), 0).toInt());
    degitStyle_ = static_cast<std::int16_t>(bag.read(QStringLiteral("DegitStyle"), 0).toInt());
    value_ = bag.read(QStringLiteral("Value"), QVariant::fromValue<qint16>(0));
    userSet_ = bag.read(QStringLiteral("UserSet"), true).toBool();
    update();
}

void Kv_Degit::WriteProperties(PropertyBag&) const {}

std::int32_t Kv_Degit::ShowSetDlg() { return 0; }

void Kv_Degit::ResetDegit(bool) { update(); }

void Kv_Degit::setBaseForeColor(std::int32_t bgr) { baseForeColor_ = bgr; update(); }
void Kv_Degit::setDegitForeColor(std::int32_t bgr) { degitForeColor_ = bgr; update(); }
void Kv_Degit::setFillZero(std::int16_t v) { fillZero_ = v; }
void Kv_Degit::setZeroMode(std::int16_t v) { zeroMode_ = v; }
void Kv_Degit::setShift(std::int16_t v) { shift_ = v; }
void Kv_Degit::setKeta(std::int16_t v) { keta_ = v; update(); }
void Kv_Degit::setDegitSize(std::int16_t v) { degitSize_ = v; update(); }
void Kv_Degit::setDegitStyle(std::int16_t v) { degitStyle_ = v; update(); }
void Kv_Degit::setBackColor(std::int32_t bgr) { backColor_ = bgr; update(); }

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
