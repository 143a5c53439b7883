#pragma once

#include <QPixmap>

class ChimeiCtl_DX;
class Kv_Degit;
class QLabel;
class QTimer;
class QWidget;

// What the modules below the application see of the panel window Form1: its cells, labels, the
// stop-name display, the clock and the picture stores. The window itself implements it.
class PanelWindow {
public:
    virtual ~PanelWindow() = default;
    virtual QWidget* window() = 0;
    // Fare cells 1 to 23 and the hidden cell 0.
    virtual Kv_Degit* Degit(int index) = 0;
    // Clock cells: 0 hours, 1 minutes.
    virtual Kv_Degit* TimeDegit(int index) = 0;
    // Ticket-number labels 1 to 23 and the hidden label 0.
    virtual QLabel* lblSeiriNum(int index) = 0;
    virtual ChimeiCtl_DX* ChimeiCtl() = 0;
    virtual QTimer* Timer1() = 0;
    // The picture stores of the backlight modes, 0 to 2.
    virtual QPixmap& imgRes(int index) = 0;
    // The background picture drawn behind the cells.
    virtual void setPicture(const QPixmap& picture) = 0;
    virtual QPixmap picture() const = 0;
};

inline constexpr int kFareCellCount = 23;
