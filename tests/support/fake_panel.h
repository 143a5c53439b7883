/*
 * Gives code that works through PanelWindow real child widgets, without the real window. The
 * constructor makes them, the accessors hand them out by index, and a test can reach the same
 * objects through the public members. Qt deletes the children along with the panel, so the arrays
 * own nothing.
 */
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <array>

#include "controls/chimei_ctl_dx.h"
#include "controls/kv_degit.h"
#include "panel/panel_window.h"

// A panel window with real cells, labels and stop-name display. It keeps the picture it is given
// instead of drawing it.
class FakePanel : public QWidget, public PanelWindow {
public:
    FakePanel() {
        // Runs up to and including kFareCellCount, so the arrays need one slot more than that;
        // cell 0 exists but stays hidden.
        for (int i = 0; i <= kFareCellCount; ++i) {
            cells[i] = new Kv_Degit(this);
            labels[i] = new QLabel(this);
        }
        cells[0]->hide();
        for (auto*& c : clock) {
            c = new Kv_Degit(this);
            c->hide();
        }
        display = new ChimeiCtl_DX(this);
        timer = new QTimer(this);
    }
    QWidget* window() override { return this; }
    Kv_Degit* Degit(int index) override { return cells[index]; }
    Kv_Degit* TimeDegit(int index) override { return clock[index]; }
    QLabel* lblSeiriNum(int index) override { return labels[index]; }
    ChimeiCtl_DX* ChimeiCtl() override { return display; }
    QTimer* Timer1() override { return timer; }
    QPixmap& imgRes(int index) override { return pictures[index]; }
    void setPicture(const QPixmap& p) override { shown = p; }
    QPixmap picture() const override { return shown; }

    // Slots the constructor does not fill stay null.
    std::array<Kv_Degit*, 24> cells{};
    std::array<QLabel*, 24> labels{};
    std::array<Kv_Degit*, 2> clock{};
    ChimeiCtl_DX* display = nullptr;
    QTimer* timer = nullptr;
    std::array<QPixmap, 3> pictures;
    QPixmap shown;
};
