#include "controls/chimei_ctl_dx.h"

#include <QPainter>

ChimeiCtl_DX::ChimeiCtl_DX(QWidget* parent) : QWidget(parent) {}

void ChimeiCtl_DX::ReadProperties(const PropertyBag& bag) {
    backColor_ = bag.read(QStringLiteral("BackColor"), 0x808080).toInt();
    foreColor_ = bag.read(QStringLiteral("ForeColor"), 0x00BEFF).toInt();
    update();
}

void ChimeiCtl_DX::WriteProperties(PropertyBag&) const {}

void ChimeiCtl_DX::setBackColor(std::int32_t bgr) { backColor_ = bgr; update(); }
void ChimeiCtl_DX::setForeColor(std::int32_t bgr) { foreColor_ = bgr; }

void ChimeiCtl_DX::SetChimei(const QString& strText) {
    text_ = strText;
    update();
}

static QColor fromBgr(std::int32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void ChimeiCtl_DX::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), fromBgr(backColor_));
    p.setPen(fromBgr(foreColor_));
    p.drawText(rect(), Qt::AlignCenter, text_);
}
