/*
 * Passes each write straight to the panel window's controls and keeps no copy: cell writes go to
 * the Degit controls, the stop name and its prefix mode to ChimeiCtl.
 */
#include "route/panel_writer.h"

#include "controls/chimei_ctl_dx.h"
#include "controls/kv_degit.h"
#include "panel/panel_window.h"

void PanelWriter::setCellValue(int cell, const QVariant& value) {
    panel_.Degit(cell)->setValue(value);
}

void PanelWriter::resetCell(int cell, bool lit) { panel_.Degit(cell)->ResetDegit(lit); }

std::int16_t PanelWriter::tsugiwaMode() { return panel_.ChimeiCtl()->TsugiwaMode(); }

void PanelWriter::setTsugiwaMode(std::int16_t mode) { panel_.ChimeiCtl()->setTsugiwaMode(mode); }

void PanelWriter::setChimei(const QString& text) { panel_.ChimeiCtl()->SetChimei(text); }
