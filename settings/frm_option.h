#pragma once

#include <QDialog>
#include <array>

#include "options/option_table.h"
#include "settings/frm_option_layout.h"

class BoundControl;
class Kv_Degit;
class OptionsStore;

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
    Kv_Degit* previewCell() const { return parts_.preview; }

    // The dialog has no cancel: Escape and the window's close do nothing, only "OK" closes it.
    void reject() override {}

private:
    void connectActions();
    void Option1_Click(int index);
    void Option5_Click(int index);
    void applyRules(OptionId changed);
    void showPreviewColours();

    OptionsStore& store_;
    std::array<BoundControl*, kOptionCount> controls_{};
    OptionDialogParts parts_;
};
