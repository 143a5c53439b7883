#pragma once

#include <array>
#include <functional>

#include "options/option_table.h"

class Kv_Degit;
class QDialog;
class QGroupBox;
class QPushButton;
class QStackedLayout;
class QWidget;

// Makes the bound control of an option inside the frame that holds it and returns its widget.
using OptionControlFactory = std::function<QWidget*(OptionId, QWidget* frame)>;

// What the dialog's actions need of its laid-out window.
struct OptionDialogParts {
    QStackedLayout* pages = nullptr;             // Frame1(0) to Frame1(5), one in front
    std::array<QPushButton*, 6> pageButtons{};   // Option1(0) to Option1(5)
    QStackedLayout* soundFrames = nullptr;       // Frame2(0) and Frame2(1) of the sound page
    std::array<QPushButton*, 2> soundButtons{};  // Option5(0) and Option5(1)
    Kv_Degit* preview = nullptr;                 // Kv_Degit1
    QPushButton* ok = nullptr;                   // Command4
};

// Lays out the options dialog as the device draws it: the window, the six stacked pages with
// their frames, captions and notes, the page buttons down the left and "OK". Every option's
// control is made through `makeControl` in the frame the option table names; every control and
// frame is named as the device names it. Buttons are made but not connected.
OptionDialogParts layOutOptionDialog(QDialog& dialog, const OptionControlFactory& makeControl);
