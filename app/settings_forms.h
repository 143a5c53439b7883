#pragma once

#include "settings/settings_forms.h"

class FareUnitApp;

// The windows of the simulator as the settings file sees them: the control panel's and the
// panel's records, and the steps the load runs on them.
class AppSettingsForms : public SettingsForms {
public:
    explicit AppSettingsForms(FareUnitApp& app) : app_(app) {}

    void GetCtrlDataInfo(ControlPanelRecord& record) override;
    bool SetCtrlDataInfo(const ControlPanelRecord& record) override;
    void GetFormInfo(PanelPositionRecord& record) override;
    void SetFormInfo(const PanelPositionRecord& record) override;
    void refreshBacklight() override;
    void SetPlgin(const QString& path) override;
    void SetProp() override;
    void GetColourTable(VelkP4Res::CustomColourTable& table) override;
    void SetColourTable(const VelkP4Res::CustomColourTable& table) override;

private:
    FareUnitApp& app_;
};
