#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

#include "controls/property_bag.h"

// The dot-matrix stop-name line of the unit, with the optional "次は" prefix.
// (Placeholder drawing; the full display replaces it. The public members are its interface.)
class ChimeiCtl_DX : public QWidget {
    Q_OBJECT
public:
    explicit ChimeiCtl_DX(QWidget* parent = nullptr);

    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // Shows a stop name, replacing whatever was shown; the empty text clears the display.
    void SetChimei(const QString& strText);
    QString text() const { return text_; }

    std::int32_t BackColor() const { return backColor_; }
    void setBackColor(std::int32_t bgr);
    std::int32_t ForeColor() const { return foreColor_; }
    void setForeColor(std::int32_t bgr);
    std::int16_t Speed() const { return speed_; }
    void setSpeed(std::int16_t v) { speed_ = v; }
    std::int32_t ScrollStartWait() const { return scrollStartWait_; }
    void setScrollStartWait(std::int32_t v) { scrollStartWait_ = v; }
    std::int16_t FontMode() const { return fontMode_; }
    void setFontMode(std::int16_t v) { fontMode_ = v; }
    bool FontBold() const { return fontBold_; }
    void setFontBold(bool v) { fontBold_ = v; }
    std::int16_t TsugiwaMode() const { return tsugiwaMode_; }
    void setTsugiwaMode(std::int16_t v) { tsugiwaMode_ = v; }
    std::int32_t TsugiwaColor() const { return tsugiwaColor_; }
    void setTsugiwaColor(std::int32_t bgr) { tsugiwaColor_ = bgr; }
    std::int16_t TsugiwaFontMode() const { return tsugiwaFontMode_; }
    void setTsugiwaFontMode(std::int16_t v) { tsugiwaFontMode_ = v; }
    bool TsugiwaBold() const { return tsugiwaBold_; }
    void setTsugiwaBold(bool v) { tsugiwaBold_ = v; }
    bool StopScroll() const { return stopScroll_; }
    void setStopScroll(bool v) { stopScroll_ = v; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString text_;
    std::int32_t backColor_ = 0x808080, foreColor_ = 0x00BEFF;
    std::int16_t speed_ = 5;
    std::int32_t scrollStartWait_ = 1500;
    std::int16_t fontMode_ = 0;
    bool fontBold_ = false;
    std::int16_t tsugiwaMode_ = 0;
    std::int32_t tsugiwaColor_ = 0x79B9FF;
    std::int16_t tsugiwaFontMode_ = 0;
    bool tsugiwaBold_ = false, stopScroll_ = false;
};
