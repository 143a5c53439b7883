#pragma once

#include <QImage>
#include <QVariant>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "controls/digit_cell_painter.h"
#include "controls/property_bag.h"

// One block of seven-segment digits, as a fare cell of the unit shows it: a dim "8" in every
// position and the value's digits lit over it. The picture is kept in a surface of its own and
// only changes when the cell redraws (setting the value, the colours, the size or the face); the
// surface is painted from the last redraw when it is next shown.
class Kv_Degit : public QWidget {
    Q_OBJECT
public:
    explicit Kv_Degit(QWidget* parent = nullptr);

    // Loads the eleven persisted properties as stored (no corrections); the background goes to the
    // surface, which is cleared. No redraw and no resize.
    void ReadProperties(const PropertyBag& bag);
    // Writes the persisted properties that differ from their defaults.
    void WriteProperties(PropertyBag& bag) const;

    // Opens the digit settings dialog of the resource library and keeps the zero mode, shift and
    // fill it leaves, whatever its result; returns the result (1 = confirmed).
    std::int32_t ShowSetDlg();
    // Shows every segment lit (true) or a blank cell (false); the value changes accordingly, the
    // shift, zero mode and fill are kept.
    void ResetDegit(bool nMode);
    // Formats the current value with the current settings and draws it.
    void DrawDegit();
    // Sizes the cell to Keta positions of its size class (what setting Keta or DegitSize does).
    void fitToDigits();

    std::int32_t BaseForeColor() const { return baseForeColor_; }
    void setBaseForeColor(std::int32_t bgr);
    std::int32_t DegitForeColor() const { return degitForeColor_; }
    void setDegitForeColor(std::int32_t bgr);
    std::int16_t FillZero() const { return fillZero_; }
    // Limited to at most Keta; no redraw.
    void setFillZero(std::int16_t v);
    std::int16_t ZeroMode() const { return zeroMode_; }
    // Values of 4 and more become 0; no redraw.
    void setZeroMode(std::int16_t v);
    std::int16_t Shift() const { return shift_; }
    // Limited to 0 to Keta - 1; no redraw.
    void setShift(std::int16_t v);
    std::int16_t Keta() const { return keta_; }
    // Values outside 1 to 15 become 4; resizes and redraws.
    void setKeta(std::int16_t v);
    std::int16_t DegitSize() const { return degitSize_; }
    // Values other than 1 to 3 become 0; resizes and redraws.
    void setDegitSize(std::int16_t v);
    std::int16_t DegitStyle() const { return degitStyle_; }
    // Stored as given (1 face B, 2 face C, others face A); redraws.
    void setDegitStyle(std::int16_t v);
    // The value as the host set it, never the formatted text.
    QVariant Value() const { return value_; }
    void setValue(const QVariant& v);
    bool UserSet() const { return userSet_; }
    void setUserSet(bool v);
    std::int32_t BackColor() const { return backColor_; }
    void setBackColor(std::int32_t bgr);

    // The text of the last redraw, as drawn over the unlit "8"s; empty when cleared. Assistive
    // technology reads it as the cell's description and value.
    QString drawnText() const { return drawn_.value_or(QString()); }
    // The surface as the next paint shows it, in device pixels: the last redraw at the current
    // size and pixel ratio, painted now if it is not yet.
    const QImage& picture();
    QSize sizeHint() const override { return size(); }

signals:
    void DblClick();
    // A persisted property was set (the form designer's notification).
    void propertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    void markChanged(const char* name);
    DigitCellLook currentLook() const;
    // Marks the surface for painting again from what was last drawn, and asks for a paint.
    void markSurfaceStale();
    // The persisted properties: name as stored, member and default.
    static const auto& persistedProperties();

    // Persisted; the constructor gives them their defaults from persistedProperties().
    std::int32_t baseForeColor_, degitForeColor_;
    std::int16_t fillZero_, zeroMode_, shift_, keta_, degitSize_, degitStyle_;
    QVariant value_;
    bool userSet_;
    std::int32_t backColor_;
    DigitRenderProfile profile_ = currentRenderProfile();

    // What the surface shows: the look and the text of the last redraw (none after a clear).
    DigitCellLook look_;
    std::optional<QString> drawn_;
    QImage surface_;
    qreal surfaceDpr_ = 1;
    bool surfaceStale_ = true;
};
