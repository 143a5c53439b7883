#pragma once

#include <QVariant>
#include <QWidget>
#include <cstdint>

#include "controls/property_bag.h"

// One block of seven-segment digits, as a fare cell of the unit shows it.
// (Placeholder drawing; the full cell replaces it. The public members are the cell's interface.)
class Kv_Degit : public QWidget {
    Q_OBJECT
public:
    explicit Kv_Degit(QWidget* parent = nullptr);

    // Loads the persisted properties as stored (no corrections), then redraws.
    void ReadProperties(const PropertyBag& bag);
    // Writes the persisted properties that differ from their defaults.
    void WriteProperties(PropertyBag& bag) const;

    // Opens the digit settings dialog of the resource library.
    std::int32_t ShowSetDlg();
    // Shows every segment lit (true) or a blank cell (false).
    void ResetDegit(bool nMode);

    std::int32_t BaseForeColor() const { return baseForeColor_; }
    void setBaseForeColor(std::int32_t bgr);
    std::int32_t DegitForeColor() const { return degitForeColor_; }
    void setDegitForeColor(std::int32_t bgr);
    std::int16_t FillZero() const { return fillZero_; }
    void setFillZero(std::int16_t v);
    std::int16_t ZeroMode() const { return zeroMode_; }
    void setZeroMode(std::int16_t v);
    std::int16_t Shift() const { return shift_; }
    void setShift(std::int16_t v);
    std::int16_t Keta() const { return keta_; }
    void setKeta(std::int16_t v);
    std::int16_t DegitSize() const { return degitSize_; }
    void setDegitSize(std::int16_t v);
    std::int16_t DegitStyle() const { return degitStyle_; }
    void setDegitStyle(std::int16_t v);
    QVariant Value() const { return value_; }
    void setValue(const QVariant& v);
    bool UserSet() const { return userSet_; }
    void setUserSet(bool v) { userSet_ = v; }
    std::int32_t BackColor() const { return backColor_; }
    void setBackColor(std::int32_t bgr);
    WId hwnd() { return winId(); }

signals:
    void DblClick();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    std::int32_t baseForeColor_ = 0x969696;
    std::int32_t degitForeColor_ = 0x72D2F8;
    std::int16_t fillZero_ = 0, zeroMode_ = 0, shift_ = 0, keta_ = 4, degitSize_ = 0,
                 degitStyle_ = 0;
    QVariant value_ = QVariant::fromValue<qint16>(0);
    bool userSet_ = true;
    std::int32_t backColor_ = 0x808080;
};
