#pragma once

#include <QSize>

class QComboBox;

// What loading a ticket plug-in changes on the control panel, which lies above the options
// dialog: its company list Combo1, filled by the plug-in, and the size of its preview box.
class PreviewConsole {
public:
    virtual ~PreviewConsole() = default;
    virtual QComboBox* companyList() = 0;
    // Sizes picSeirikenPrev, in the console's pixels.
    virtual void setPreviewSize(QSize pixels) = 0;
};
