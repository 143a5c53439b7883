#include "app/settings_forms.h"

#include "app/fareunit_app.h"
#include "app/form1.h"
#include "route/frm_ctl.h"

void AppSettingsForms::GetCtrlDataInfo(ControlPanelRecord& record) {
    app_.controlPanel().GetCtrlDataInfo(record);
}

bool AppSettingsForms::SetCtrlDataInfo(const ControlPanelRecord& record) {
    return app_.controlPanel().SetCtrlDataInfo(record);
}

void AppSettingsForms::GetFormInfo(PanelPositionRecord& record) {
    app_.panel().GetFormInfo(record);
}

void AppSettingsForms::SetFormInfo(const PanelPositionRecord& record) {
    app_.panel().SetFormInfo(record);
}

// The console's backlight buttons are not there yet: until they are, the panel keeps the
// picture it has.
void AppSettingsForms::refreshBacklight() {}

// Ticket plug-ins come later; nothing is loaded yet.
void AppSettingsForms::SetPlgin(const QString&) {}

// Applying the options to the panel is connected here when the options dialog's SetProp is in.
void AppSettingsForms::SetProp() {}
