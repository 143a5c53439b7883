#pragma once

#include <QString>

#include "reslib/velkp4res.h"

struct ControlPanelRecord;
struct PanelPositionRecord;

// What loading and saving the settings file ask of the windows above the settings module: the
// control panel frmCtl, the panel window Form1, and the steps of frmOption that act on them.
// The application implements it over its windows.
class SettingsForms {
public:
    virtual ~SettingsForms() = default;

    // frmCtl's persisted state: window edges, sliders, the frame sent back, the two switches.
    virtual void GetCtrlDataInfo(ControlPanelRecord& record) = 0;
    // Restores it in the console's order; false when the console refuses a value (a slider value
    // outside its range), the values before it staying set.
    virtual bool SetCtrlDataInfo(const ControlPanelRecord& record) = 0;
    // Form1's outer edges.
    virtual void GetFormInfo(PanelPositionRecord& record) = 0;
    virtual void SetFormInfo(const PanelPositionRecord& record) = 0;
    // Runs the click action of the console's selected backlight mode, so that the panel picture
    // follows the picture options just restored.
    virtual void refreshBacklight() = 0;
    // Loads the ticket plug-in of that path.
    virtual void SetPlgin(const QString& path) = 0;
    // Applies the options to the panel.
    virtual void SetProp() = 0;
    // The colour picker's custom colours, which the options dialog keeps for the whole run.
    virtual void GetColourTable(VelkP4Res::CustomColourTable& table) = 0;
    virtual void SetColourTable(const VelkP4Res::CustomColourTable& table) = 0;
};
