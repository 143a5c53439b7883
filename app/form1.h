#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>

#include "options/fare_cells.h"
#include "panel/panel_window.h"

class QTimer;
struct PanelPositionRecord;

// The fare panel: a borderless window that looks like the front of the unit.
class Form1 : public QWidget, public PanelWindow {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);

    QWidget* window() override { return this; }
    Kv_Degit* Degit(int index) override { return Degit_[index]; }
    Kv_Degit* TimeDegit(int index) override { return TimeDegit_[index]; }
    QLabel* lblSeiriNum(int index) override { return lblSeiriNum_[index]; }
    ChimeiCtl_DX* ChimeiCtl() override { return ChimeiCtl_; }
    QTimer* Timer1() override { return Timer1_; }
    QPixmap& imgRes(int index) override { return imgRes_[index]; }
    void setPicture(const QPixmap& picture) override;
    QPixmap picture() const override { return picture_; }

    // Cuts the window to its rounded region (corner ellipse 3 x 3).
    void applyRegion();
    // The region belongs to the window once set; nothing is released.
    void DeleteRgn() {}

    // The window's outer edges into the settings record (whole twips), and back from there.
    void GetFormInfo(PanelPositionRecord& record) const;
    void SetFormInfo(const PanelPositionRecord& record);

    // The clock tick of Timer1: hours and minutes into the clock cells.
    void Timer1_Timer();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // The panel has no close box; only the control panel's close ends the simulator.
    void closeEvent(QCloseEvent* event) override;

private:
    std::array<Kv_Degit*, kFareCellCount + 1> Degit_{};
    std::array<Kv_Degit*, 2> TimeDegit_{};
    std::array<QLabel*, kFareCellCount + 1> lblSeiriNum_{};
    ChimeiCtl_DX* ChimeiCtl_ = nullptr;
    QTimer* Timer1_ = nullptr;
    std::array<QPixmap, 3> imgRes_;
    QPixmap picture_;
};
