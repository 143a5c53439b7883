/*
 * Adds a two-glyph prefix to the dot-matrix name line. The base class supplies the strip, the
 * glyph cache and the drawing, and reaches the prefix through the overrides for whether it shows,
 * how it is drawn and which glyphs to prepare. One table of persisted properties serves the
 * defaults, reading and writing. The setters store and signal but draw nothing themselves.
 */
#include "controls/chimei_ctl_dx.h"

#include <array>

#include "controls/property_table.h"

// The return type is deduced, so this definition has to stand above the constructor and the other
// callers.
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

namespace {

// The prefix's two glyphs in a "次は" mode: the small "は" is printed at 12 points and sits low in
// its cell.
std::array<DotGlyphKey, 2> prefixGlyphs(std::int16_t fontMode, bool bold, bool small) {
    const PrefixFaces faces = faceForPrefix(fontMode);
    return {DotGlyphKey{QStringLiteral("次"), faces.tsugi, bold, kDotFontPixels, 0},
            DotGlyphKey{QStringLiteral("は"), faces.wa, bold,
                        small ? kSmallDotFontPixels : kDotFontPixels, small ? 4 : 0}};
}

}  // namespace

QList<DotGlyphKey> ChimeiCtl_DX::prefixKeys() const {
    // Both modes of the prefix: a step may turn it on after the names were prepared.
    const auto large = prefixGlyphs(tsugiwaFontMode_, tsugiwaBold_, false);
    // Three keys cover both modes, because "次" is the same glyph in each and only "は" has a small
    // form.
    return {large[0], large[1], prefixGlyphs(tsugiwaFontMode_, tsugiwaBold_, true)[1]};
}

void ChimeiCtl_DX::DrawTsugiwa() {
    // Only mode 1 takes the small "は"; a direct call in mode 0 still draws, with the large one.
    const auto keys = prefixGlyphs(tsugiwaFontMode_, tsugiwaBold_, tsugiwaMode_ == 1);
    drawMask(0, 0, glyphCache().mask(keys[0]), tsugiwaColor_);
    drawMask(kDotCellWidth, 0, glyphCache().mask(keys[1]), tsugiwaColor_);
    Refresh();
}

QString ChimeiCtl_DX::drawPrefix() {
    DrawTsugiwa();
    // The text is the same for both sizes of "は".
    return QStringLiteral("次は");
}

void ChimeiCtl_DX::setTsugiwaMode(std::int16_t v) {
    // Out-of-range values turn the prefix off instead of being clamped: 3 stores 0, not 2. The
    // signal goes out even when the stored value stays the same.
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
