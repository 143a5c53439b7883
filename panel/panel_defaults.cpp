#include "panel/panel_defaults.h"

#include "controls/kv_degit.h"
#include "panel/panel_window.h"
#include "platform/option_values.h"

void ZeroFareCells(PanelWindow& panel) {
    for (int i = 1; i <= kFareCellCount; ++i)
        panel.Degit(i)->setValue(QVariant::fromValue<qint16>(0));
}

void SetPanelDefaults(PanelWindow& panel, OptionValues& options) {
    options.setOption("Check1", 1);
    options.setOption("Command5(0)", 0x00FFFFFF);
    options.setOption("Command5(1)", 0x00C0FFC0);
    options.setOption("Command5(2)", 0x00C0FFC0);
    panel.setPicture(panel.imgRes(0));
    panel.imgRes(1) = panel.imgRes(0);
    panel.imgRes(2) = panel.imgRes(0);
}
