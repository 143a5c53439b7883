/*
 * Brings the panel to its starting state: zeros through the cell accessor, option defaults from
 * each option's own row, and pictures copied from store 0.
 */
#include "panel/panel_defaults.h"
#include "options/option_ids.h"

#include "controls/kv_degit.h"
#include "options/options_store.h"
#include "panel/panel_window.h"

void ZeroFareCells(PanelWindow& panel) {
    for (int i = 1; i <= kFareCellCount; ++i)
        panel.Degit(i)->setValue(QVariant::fromValue<qint16>(0));
}

void SetPanelDefaults(PanelWindow& panel, OptionsStore& options) {
    for (OptionId id : std::initializer_list<OptionId>{ids::Check1, ids::Command5_0,
                                                       ids::Command5_1, ids::Command5_2})
        options.setValue(id, id.row().defaultValue);
    // Store 0 is the source here, so it must be filled before this call.
    panel.setPicture(panel.imgRes(0));
    panel.imgRes(1) = panel.imgRes(0);
    panel.imgRes(2) = panel.imgRes(0);
}
