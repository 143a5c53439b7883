#pragma once

#include <QDialog>
#include <array>
#include <map>
#include <string_view>

#include "options/option_table.h"

class BoundControl;
class Kv_Degit;
class OptionsStore;
class QGridLayout;
class QGroupBox;
class QPushButton;

// The options dialog. It exists once for the whole run, hidden while not shown. Its controls are
// made from the option table and bound to the options store both ways, so what the user changes
// is in the store at once and what the store is given shows in the controls.
class frmOption : public QDialog {
    Q_OBJECT
public:
    explicit frmOption(OptionsStore& store, QWidget* parent = nullptr);

    // The dialog's load, once at start-up: fills its lists and the fixed date.
    void Load();
    // Fills the numbering-style list Combo2 with its twelve items.
    void AddComboItem();

    OptionsStore& store() { return store_; }
    // The widget bound to an option.
    QWidget* control(OptionId id) const;
    Kv_Degit* previewCell() const { return Kv_Degit1; }

    // The dialog has no cancel: Escape and the window's close do nothing, only "OK" closes it.
    void reject() override {}

private:
    void buildPage(int page, QGroupBox* pageFrame);
    // The layout of a frame's controls, the frame made on first use.
    QGridLayout* frameGrid(std::string_view name);
    void addRow(OptionId id, QGridLayout* grid);
    void applyRules(OptionId changed);
    void showPreviewColours();

    OptionsStore& store_;
    std::array<BoundControl*, kOptionCount> controls_{};
    std::map<std::string_view, QGridLayout*> grids_;
    Kv_Degit* Kv_Degit1 = nullptr;
    QPushButton* Command4 = nullptr;
};
