#pragma once

#include <QPixmap>

#include "panel/panel.h"

class ChimeiCtl_DX;
class Kv_Degit;
class QLabel;
class QTimer;
class QWidget;

// The panel window's widgets, for the panel module and the application only: the cells, labels,
// the stop-name display, the clock and the picture stores. The window implements the accessors;
// the verbs of Panel are carried out on them here.
class PanelWindow : public Panel {
public:
    virtual QWidget* window() = 0;
    // Fare cells 1 to 23 and the hidden cell 0.
    virtual Kv_Degit* Degit(int index) = 0;
    // Clock cells: 0 hours, 1 minutes.
    virtual Kv_Degit* TimeDegit(int index) = 0;
    // Ticket-number labels 1 to 23 and the hidden label 0.
    virtual QLabel* lblSeiriNum(int index) = 0;
    virtual ChimeiCtl_DX* ChimeiCtl() = 0;
    virtual QTimer* Timer1() = 0;
    // The built-in picture stores of the backlight modes, 0 to 2; each mode shows its own store
    // lit by its backlight.
    virtual QPixmap& imgRes(int index) = 0;
    virtual QPixmap picture() const = 0;

    void setCellValue(int cell, const QVariant& value) override;
    void resetCell(int cell, bool lit) override;
    CellFormat cellFormat(int cell) const override;
    void setCellFormat(int cell, const CellFormat& format) override;
    void setCellColours(int cell, const DigitColours& colours) override;
    void setClockColours(int clockCell, const DigitColours& colours) override;
    void setDisplayProperty(DisplayProperty property, std::int32_t value) override;
    std::int16_t tsugiwaMode() const override;
    void setTsugiwaMode(std::int16_t mode) override;
    void setChimei(const QString& text) override;
    void prepareNames(const QStringList& names) override;
    void setScroll(std::int16_t speed, std::int32_t pause) override;
    void setClockRunning(bool running) override;
    void setLabelsVisible(bool visible) override;
    void setLabelColour(std::int32_t bgr) override;
    void setNumberingStyle(std::int16_t style, std::int16_t leadingZero) override;
    void showBuiltInPicture(int mode) override;
    void setEnabled(bool enabled) override;
    void setCaption(const QString& caption) override;
};
