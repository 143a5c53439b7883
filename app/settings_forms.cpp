#include "app/settings_forms.h"

#include "app/fareunit_app.h"
#include "app/form1.h"
#include "console/frm_ctl.h"
#include "panel/backlight_switch.h"
#include "settings/frm_option.h"

void AppSettingsForms::GetCtrlDataInfo(ControlPanelRecord& record) {
    app_.controlPanel().GetCtrlDataInfo(record);
}

bool AppSettingsForms::SetCtrlDataInfo(const ControlPanelRecord& record) {
    // The restored place stands: the first start's corner is not sought again.
    app_.cancelConsolePlacement();
    return app_.controlPanel().SetCtrlDataInfo(record);
}

void AppSettingsForms::GetFormInfo(PanelPositionRecord& record) {
    app_.panel().GetFormInfo(record);
}

void AppSettingsForms::SetFormInfo(const PanelPositionRecord& record) {
    app_.panel().SetFormInfo(record);
}

// The selected backlight mode's click again, so the panel picture follows the restored options.
void AppSettingsForms::refreshBacklight() { app_.backlight().show(app_.backlight().mode()); }

// The stored plug-in, loaded as the options dialog loads it; a refused one shows no message.
void AppSettingsForms::SetPlgin(const QString& path) { app_.SetPlgin(path); }

void AppSettingsForms::SetProp() { app_.SetProp(); }

void AppSettingsForms::GetColourTable(VelkP4Res::CustomColourTable& table) {
    const QByteArray kept = app_.customColourTable();
    std::copy_n(kept.cbegin(), std::min<qsizetype>(kept.size(), qsizetype(table.size())),
                table.begin());
}

void AppSettingsForms::SetColourTable(const VelkP4Res::CustomColourTable& table) {
    app_.setCustomColourTable(
        QByteArray(reinterpret_cast<const char*>(table.data()), qsizetype(table.size())));
}
