#pragma once

#include <QByteArray>
#include <QDialog>
#include <array>
#include <functional>

#include "options/option_table.h"
#include "settings/frm_option_layout.h"

class BoundControl;
class Kv_Degit;
class LoadedPlugin;
class OptionsStore;
class QListWidget;
class QPlainTextEdit;

// The options dialog. It exists once for the whole run, hidden while not shown. Its controls are
// made from the option table and bound to the options store both ways, so what the user changes
// is in the store at once and what the store is given shows in the controls. Its plug-in page
// shows the ticket plug-in loaded, whoever loads it.
class frmOption : public QDialog {
    Q_OBJECT
public:
    frmOption(OptionsStore& store, LoadedPlugin& plugin, QWidget* parent = nullptr);

    // The dialog's load, once at start-up: fills its lists and the fixed date.
    void Load();
    // The part of the load that is the store's: the lists at their first item, the fixed date
    // today. Start-up runs it before the dialog is made.
    static void LoadValues(OptionsStore& store);
    // The part that is the dialog's: fills the lists, each showing the store's position. A dialog
    // made after start-up runs only this, keeping the values restored meanwhile.
    void fillLists();
    // Fills the numbering-style list Combo2 with its twelve items.
    void AddComboItem();

    // Applies the options to the panel, through `onSetProp` (set by the application).
    void SetProp();
    std::function<void()> onSetProp;

    // Lets the user pick a folder; its path, or the empty text when the picker was cancelled.
    QString GetPathString();
    // Lets the user pick the colour of a colour button's option, starting from its colour; a
    // chosen colour becomes the option's value, a cancelled picker changes nothing.
    void GetBtnColor(OptionId button);

    // The colour picker's custom colours (the settings file's CustomColourTable, 68 bytes), kept
    // for the whole run and handed to every colour picker.
    const QByteArray& customColourTable() const { return customColours_; }
    // Takes a table as stored; one of another length is cut or filled with zero bytes to 68.
    void setCustomColourTable(const QByteArray& table);

    // Loads the ticket plug-in of the path (2), or refuses it (0) and changes nothing.
    std::int32_t SetPlgin(const QString& path);
    QListWidget* List1() const { return List1_; }
    QPlainTextEdit* txtPlginComment() const { return txtPlginComment_; }

    // The preview page: choose a plug-in, remove it, choose the fixed date.
    void Command1_Click();
    void Command11_Click();
    void Command7_Click();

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
    void Command3_Click(int index);
    void Command10_Click(int index);
    // cmdSelectSound(i) and Command6(i): the path option's file picker.
    void pickFileInto(PathId path);
    // A picked path into its option; an empty one (a cancelled picker) changes nothing, and one
    // the settings file cannot keep is refused with a message.
    void takePickedPath(PathId path, const QString& chosen);
    void Command4_Click();
    void applyRules(OptionId changed);
    void showPreviewColours();
    // The loaded plug-in's notes into the notes box, its properties into the list.
    void showPlugin();

    OptionsStore& store_;
    LoadedPlugin& plugin_;
    std::array<BoundControl*, kOptionCount> controls_{};
    OptionDialogParts parts_;
    QByteArray customColours_;
    QListWidget* List1_ = nullptr;
    QPlainTextEdit* txtPlginComment_ = nullptr;
};
