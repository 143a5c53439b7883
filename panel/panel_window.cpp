/*
 * Carries out the verbs of Panel on the real widgets. A verb fetches its widget through an
 * accessor that the window class implements, then calls the widget's own setters, so no widget or
 * state is kept here. Cell, clock and label indexes reach the accessors as they come, and callers
 * must keep them in range; only the mode of a built-in picture is checked. That picture goes on
 * through setPicture, which is left to the window class.
 */
#include "panel/panel_window.h"

#include <QLabel>
#include <QTimer>

#include "controls/chimei_ctl_dx.h"
#include "controls/kv_degit.h"
#include "panel/panel_picture.h"
#include "panel/ticket_labels.h"
#include "platform/colour.h"

void PanelWindow::setCellValue(int cell, const QVariant& value) { Degit(cell)->setValue(value); }

void PanelWindow::resetCell(int cell, bool lit) { Degit(cell)->ResetDegit(lit); }

namespace {

// Shared by fare and clock cells, so both get their colours in the same order.
void paint(Kv_Degit* cell, const DigitColours& colours) {
    cell->setBackColor(colours.back);
    cell->setBaseForeColor(colours.unlit);
    cell->setDegitForeColor(colours.lit);
}

}  // namespace

CellFormat PanelWindow::cellFormat(int cell) const {
    // Reading changes nothing; the accessor is simply not const.
    const Kv_Degit* c = const_cast<PanelWindow*>(this)->Degit(cell);
    // The values are positional and must follow the member order of CellFormat, which is not the
    // order the setters are called in below.
    return {c->Shift(), c->ZeroMode(), c->FillZero()};
}

void PanelWindow::setCellFormat(int cell, const CellFormat& format) {
    Kv_Degit* c = Degit(cell);
    c->setZeroMode(format.ZeroMode);
    c->setShift(format.Shift);
    c->setFillZero(format.FillZero);
}

void PanelWindow::setCellColours(int cell, const DigitColours& colours) {
    paint(Degit(cell), colours);
}

void PanelWindow::setClockColours(int clockCell, const DigitColours& colours) {
    paint(TimeDegit(clockCell), colours);
}

void PanelWindow::setDisplayProperty(DisplayProperty property, std::int32_t value) {
    ChimeiCtl_DX* d = ChimeiCtl();
    switch (property) {
        case DisplayProperty::BackColor:
            d->setBackColor(value);
            break;
        case DisplayProperty::ForeColor:
            d->setForeColor(value);
            break;
        case DisplayProperty::FontMode:
            // The narrowing keeps -1, the value of a list without a selection, as -1.
            d->setFontMode(static_cast<std::int16_t>(value));
            break;
        case DisplayProperty::FontBold:
            d->setFontBold(value != 0);
            break;
        case DisplayProperty::TsugiwaColor:
            d->setTsugiwaColor(value);
            break;
        case DisplayProperty::TsugiwaFontMode:
            d->setTsugiwaFontMode(static_cast<std::int16_t>(value));
            break;
        case DisplayProperty::TsugiwaBold:
            d->setTsugiwaBold(value != 0);
            break;
    }
}

std::int16_t PanelWindow::tsugiwaMode() const {
    return const_cast<PanelWindow*>(this)->ChimeiCtl()->TsugiwaMode();
}

void PanelWindow::setTsugiwaMode(std::int16_t mode) { ChimeiCtl()->setTsugiwaMode(mode); }

void PanelWindow::setChimei(const QString& text) { ChimeiCtl()->SetChimei(text); }

void PanelWindow::prepareNames(const QStringList& names) { ChimeiCtl()->PrepareNames(names); }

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
    // Both cells are emptied so that no stopped time stays on them.
    for (int i = 0; i < 2; ++i) TimeDegit(i)->setValue(QString());
}

void PanelWindow::setLabelsVisible(bool visible) {
    // Starts at 1, so the hidden label 0 is never made visible.
    for (int i = 1; i <= kFareCellCount; ++i) lblSeiriNum(i)->setVisible(visible);
}

void PanelWindow::setLabelColour(std::int32_t bgr) {
    const QColor colour = colourFromBgr(bgr);
    for (int i = 1; i <= kFareCellCount; ++i) {
        QLabel* label = lblSeiriNum(i);
        // Every label is given a text colour of its own when it is made, so one already in this
        // colour keeps its palette as it is. The start sets the same colour three times.
        if (label->palette().color(QPalette::WindowText) == colour) continue;
        // Changing one role in a copy of the palette leaves the label's other colours as they
        // were.
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, colour);
        label->setPalette(pal);
    }
}

void PanelWindow::setNumberingStyle(std::int16_t style, std::int16_t leadingZero) {
    SeirikenNumSet(*this, style, leadingZero);
}

void PanelWindow::showBuiltInPicture(int mode) {
    // Another mode leaves the current picture in place, and imgRes is not asked for a store
    // outside 0 to 2.
    if (mode < 0 || mode > 2) return;
    setPicture(imgRes(mode));
}

// Qt passes the disabled state on to child widgets, so this one call covers the cells and labels
// inside the window too.
void PanelWindow::setEnabled(bool enabled) { window()->setEnabled(enabled); }

void PanelWindow::setCaption(const QString& caption) { window()->setWindowTitle(caption); }
