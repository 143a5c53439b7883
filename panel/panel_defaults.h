#pragma once

class OptionsStore;
class PanelWindow;

// Every fare cell 1 to 23 gets the value 0.
void ZeroFareCells(PanelWindow& panel);

// The label and panel defaults set before the settings file is read: the label check box and the
// three label colours of the options, the built-in picture on the panel and in all three stores.
void SetPanelDefaults(PanelWindow& panel, OptionsStore& options);
