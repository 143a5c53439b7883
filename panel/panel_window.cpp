#include "panel/panel_window.h"

#include <QLabel>
#include <QTimer>

#include "controls/chimei_ctl_dx.h"
#include "controls/kv_degit.h"
#include "platform/colour.h"

void PanelWindow::setCellValue(int cell, const QVariant& value) { Degit(cell)->setValue(value); }

void PanelWindow::resetCell(int cell, bool lit) { Degit(cell)->ResetDegit(lit); }

std::int16_t PanelWindow::tsugiwaMode() const {
    // Reading the mode changes nothing; the accessor is simply not const.
    return const_cast<PanelWindow*>(this)->ChimeiCtl()->TsugiwaMode();
}

void PanelWindow::setTsugiwaMode(std::int16_t mode) { ChimeiCtl()->setTsugiwaMode(mode); }

void PanelWindow::setChimei(const QString& text) { ChimeiCtl()->SetChimei(text); }

void PanelWindow::setScroll(std::int16_t speed, std::int32_t pause) {
    ChimeiCtl()->setSpeed(speed);
    ChimeiCtl()->setScrollStartWait(pause);
}

void PanelWindow::setClockRunning(bool running) {
    if (running) {
        // The clock cells are hidden on this panel, so the clock normally stays idle.
        if (TimeDegit(0)->isVisibleTo(window())) Timer1()->start();
        return;
    }
    Timer1()->stop();
    for (int i = 0; i < 2; ++i) TimeDegit(i)->setValue(QString());
}

void PanelWindow::setLabelsVisible(bool visible) {
    for (int i = 1; i <= kFareCellCount; ++i) lblSeiriNum(i)->setVisible(visible);
}

void PanelWindow::setLabelColour(std::int32_t bgr) {
    for (int i = 1; i <= kFareCellCount; ++i) {
        QLabel* label = lblSeiriNum(i);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, colourFromBgr(bgr));
        label->setPalette(pal);
    }
}

void PanelWindow::setEnabled(bool enabled) { window()->setEnabled(enabled); }

void PanelWindow::setCaption(const QString& caption) { window()->setWindowTitle(caption); }
