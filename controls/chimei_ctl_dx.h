#pragma once

#include <cstdint>

#include "controls/dot_name_display.h"

// The stop-name line of the panel, with the optional "次は" prefix in its first two cells, in a
// colour of its own and optionally with a small "は".
class ChimeiCtl_DX : public DotNameDisplay {
    Q_OBJECT
public:
    explicit ChimeiCtl_DX(QWidget* parent = nullptr);

    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

    // Draws "次は" into the strip's cells at x 0 and x 54 in TsugiwaColor.
    void DrawTsugiwa();

    // 0 no prefix, 1 prefix with a small "は", 2 "は" the size of "次"; other values store 0.
    std::int16_t TsugiwaMode() const { return tsugiwaMode_; }
    void setTsugiwaMode(std::int16_t v);
    std::int32_t TsugiwaColor() const { return tsugiwaColor_; }
    void setTsugiwaColor(std::int32_t bgr);
    // Faces of "次" and "は", 0 to 3.
    std::int16_t TsugiwaFontMode() const { return tsugiwaFontMode_; }
    void setTsugiwaFontMode(std::int16_t v);
    bool TsugiwaBold() const { return tsugiwaBold_; }
    void setTsugiwaBold(bool v);

protected:
    bool prefixShown() const override { return tsugiwaMode_ != 0; }
    QString drawPrefix() override;
    QList<DotGlyphKey> prefixKeys() const override;

private:
    // The persisted properties of the prefix, after those of the line.
    static const auto& persistedProperties();

    // Persisted; the constructor gives them their defaults from persistedProperties().
    std::int16_t tsugiwaMode_;
    std::int32_t tsugiwaColor_;
    std::int16_t tsugiwaFontMode_;
    bool tsugiwaBold_;
};
