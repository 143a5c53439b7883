#include "controls/chimei_ctl_dx.h"

#include "controls/property_table.h"

const auto& ChimeiCtl_DX::persistedProperties() {
    static const PropertyTable table{
        persisted("TsugiwaMode", &ChimeiCtl_DX::tsugiwaMode_, 0),
        persisted("TsugiwaColor", &ChimeiCtl_DX::tsugiwaColor_, 0x79B9FF),
        persisted("TsugiwaFontMode", &ChimeiCtl_DX::tsugiwaFontMode_, 0),
        persisted("TsugiwaBold", &ChimeiCtl_DX::tsugiwaBold_, false),
    };
    return table;
}

ChimeiCtl_DX::ChimeiCtl_DX(QWidget* parent) : DotNameDisplay(ScrollRules{}, parent) {
    persistedProperties().setDefaults(*this);
}

void ChimeiCtl_DX::ReadProperties(const PropertyBag& bag) {
    DotNameDisplay::ReadProperties(bag);
    persistedProperties().read(*this, bag);
}

void ChimeiCtl_DX::WriteProperties(PropertyBag& bag) const {
    DotNameDisplay::WriteProperties(bag);
    persistedProperties().write(*this, bag);
}

void ChimeiCtl_DX::DrawTsugiwa() {
    const PrefixFaces faces = faceForPrefix(tsugiwaFontMode_);
    drawMask(
        0, 0,
        glyphCache().mask({QStringLiteral("次"), faces.tsugi, tsugiwaBold_, kDotFontPixels, 0}),
        tsugiwaColor_);
    // The small "は" is printed at 12 points and sits low in its cell.
    const bool small = tsugiwaMode_ == 1;
    drawMask(kDotCellWidth, 0,
             glyphCache().mask({QStringLiteral("は"), faces.wa, tsugiwaBold_,
                                small ? kSmallDotFontPixels : kDotFontPixels, small ? 4 : 0}),
             tsugiwaColor_);
    Refresh();
}

QString ChimeiCtl_DX::drawPrefix() {
    DrawTsugiwa();
    return QStringLiteral("次は");
}

void ChimeiCtl_DX::setTsugiwaMode(std::int16_t v) {
    tsugiwaMode_ = v >= 0 && v <= 2 ? v : 0;
    emit propertyChanged(QStringLiteral("TsugiwaMode"));
}

void ChimeiCtl_DX::setTsugiwaColor(std::int32_t bgr) {
    tsugiwaColor_ = bgr;
    emit propertyChanged(QStringLiteral("TsugiwaColor"));
}

void ChimeiCtl_DX::setTsugiwaFontMode(std::int16_t v) {
    tsugiwaFontMode_ = v;
    emit propertyChanged(QStringLiteral("TsugiwaFontMode"));
}

void ChimeiCtl_DX::setTsugiwaBold(bool v) {
    tsugiwaBold_ = v;
    emit propertyChanged(QStringLiteral("TsugiwaBold"));
}
