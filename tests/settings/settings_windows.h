#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "options/options_store.h"
#include "preview/loaded_plugin.h"
#include "settings/frm_option.h"
#include "settings/mdl_ini_io_ex.h"
#include "settings/settings_forms.h"
#include "tests/support/fake_panel.h"

// The windows above the settings module: the console's and the panel's records in memory, and
// every call noted in order.
class RecordingForms : public SettingsForms {
public:
    ControlPanelRecord console;
    PanelPositionRecord panel;
    bool refuseConsole = false;
    std::vector<QString> calls;
    std::function<void()> atBacklight = [] {};

    void GetCtrlDataInfo(ControlPanelRecord& r) override { r = console; }
    bool SetCtrlDataInfo(const ControlPanelRecord& r) override {
        calls.push_back(QStringLiteral("SetCtrlDataInfo"));
        if (refuseConsole) return false;
        console = r;
        return true;
    }
    void GetFormInfo(PanelPositionRecord& r) override { r = panel; }
    void SetFormInfo(const PanelPositionRecord& r) override {
        calls.push_back(QStringLiteral("SetFormInfo"));
        panel = r;
    }
    void refreshBacklight() override {
        calls.push_back(QStringLiteral("refreshBacklight"));
        atBacklight();
    }
    void SetPlgin(const QString& path) override {
        calls.push_back(QStringLiteral("SetPlgin ") + path);
    }
    void SetProp() override { calls.push_back(QStringLiteral("SetProp")); }
    VelkP4Res::CustomColourTable colours{};
    void GetColourTable(VelkP4Res::CustomColourTable& t) override { t = colours; }
    void SetColourTable(const VelkP4Res::CustomColourTable& t) override { colours = t; }
};

// One run of the simulator as the settings file sees it: the options with their dialog, a panel
// with real cells and display, and the forms.
struct Windows {
    OptionsStore store;
    LoadedPlugin plugin;
    frmOption dialog{store, plugin};
    FakePanel panel;
    RecordingForms forms;
    mdlIniIoEx settings{panel, store, forms};
    Windows() { dialog.Load(); }
};
