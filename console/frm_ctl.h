#pragma once

#include <QRegion>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "console/command_keys.h"
#include "console/console_commands.h"
#include "console/console_services.h"
#include "options/option_table.h"
#include "route/route_error.h"
#include "route/route_session.h"

class BacklightSwitch;
class EntryFrame;
class LoadedPlugin;
class OptionsStore;
class Panel;
class PreviewBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QSlider;
struct ControlPanelRecord;

// The control panel "集中操作盤": the driver's console from which everything is operated. It
// reads what is entered, drives the route session, shows the messages and runs the waits. Its
// handlers run one at a time: a click that arrives while one waits runs after it. Its backlight
// buttons select the panel's backlight switch and show its mode. Its ticket preview follows the
// ticket plug-in loaded.
class frmCtl : public QWidget {
    Q_OBJECT
public:
    frmCtl(Panel& panel, OptionsStore& options, BacklightSwitch& backlight,
           const LoadedPlugin& plugin, ConsoleServices services, QWidget* parent = nullptr);
    ~frmCtl() override;

    // Control panel preparation: the panel's caption, the keypad regions, the speech check.
    void Load();

    // Asked on every way of closing the window; returns false to keep it open.
    std::function<bool()> onQueryUnload;

    // The panel caption: "トワリム - 型番:" and the executable's name.
    static QString panelCaption();

    // The route load behind "リセット": entry mode 0 reads the digit lists, 1 the keypad.
    void LoadRoute(int entryMode);
    // Puts record n of the stop table on the panel; a failure is returned, not shown.
    RouteError DispData(int n);
    const RouteState& route() const { return session_.state(); }
    // The date of the last successful load, for the ticket.
    const QString& RouteSetDate() const { return session_.RouteSetDate(); }

    // Copies the persisted console state into the settings record, and restores it from there;
    // the restore returns false at the first value its control refuses (a slider value outside
    // the slider's range), leaving the values before it set.
    void GetCtrlDataInfo(ControlPanelRecord& record) const;
    [[nodiscard]] bool SetCtrlDataInfo(const ControlPanelRecord& record);

    // Event handlers; control arrays pass the index.
    void CommandButton1_Click(int index);
    void List2_Click(int index);
    void List3_Click(int index);
    void Frame1_DblClick(int index);
    void Command1_Click(int index) { LoadRoute(index); }
    void Command2_Click(int index);
    void cmdTapeNext_Click();
    void cmdTapeBack_Click();
    void cmdTapeStop_Click();
    void cmdTapeSet_Click();
    void Check1_Click();
    void HScroll1_Change(int index);
    void Check4_Click();
    // The right button over the preview pops up MnuHide there; other buttons do nothing.
    void picSeirikenPrev_MouseDown(Qt::MouseButton button, QPoint pos);
    // Puts the ticket picture on the clipboard, in place of what it held.
    void MnuHideCopy_Click();
    void Command4_Click();
    void Command8_Click();
    // The backlight buttons: mode 0 OFF, 1 ON1, 2 ON2, put on the panel by the backlight switch
    // (BacklightSwitch::show); a picture it cannot load is reported in a message box.
    void Option4_Click(int index);

    // -1: keypad digits go to the route number, 0: to the section.
    std::int16_t KeyEntryTarget() const { return KeyEntryTarget_; }
    // The route-entry frame last sent to the back.
    std::int16_t BackFrameIndex() const { return BackFrameIndex_; }
    // Whether the announcement tape can speak, decided once by Load.
    bool SpeechAvailable() const { return SpeechAvailable_; }
    // Whether a handler is running (and the clicks given meanwhile wait their turn).
    bool busy() const { return commands_.busy(); }
    // Runs a console command by its id ("step.next") as a press of its control; false for an id
    // no command has, or a control that cannot be pressed now.
    bool run(QAnyStringView id) { return commands_.run(id); }
    // Whether run(id) would press a control now.
    bool canRun(QAnyStringView id) const { return commands_.canRun(id); }
    // The commands without a handler: none.
    QStringList unboundCommands() const { return commands_.unbound(); }
    // The console's keys run its commands on that window too (the panel's); on the console they
    // do from the start.
    void takeKeysOf(QWidget& window) { keys_.serve(window); }

    // The region of keypad key i, rounded at its corners.
    const QRegion& KeyRegion(int index) const { return KeyRegions_[index]; }

signals:
    // The current stop was put on the panel again (after a load, a step, the display's return).
    void refreshed();
    // The running handler and those that waited for it have ended.
    void idle();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The window's width in twips with the ticket preview hidden and shown.
    static constexpr int kNarrowWidth = 5385;
    static constexpr int kWideWidth = 9000;

    // frm_ctl_layout.cpp: the controls, their places, colours and fonts.
    void buildControls();
    void buildEntryFrames();
    void buildKeypad(EntryFrame* frame);
    void buildLists(EntryFrame* frame);
    void buildDigitLists();
    // Makes the digit lists on their first need; only their frame shows them.
    void ensureDigitLists();
    void buildRightColumn();
    void buildBacklight();
    void buildPreviewArea();
    // What each console command does.
    void bindCommands();
    // The handlers of the controls that are no commands: the sliders, the preview's mouse.
    void connectHandlers();
    // A plug-in loaded sizes the preview box and appends its company names to Combo1.
    void showPlugin();
    // The route-entry frame in front, the one a double-click reaches.
    int frontFrameIndex() const;
    // The backlight mode whose button is down; one always is.
    int pressedBacklightMode() const;
    // The backlight buttons follow the switch's mode, and its refused pictures are reported.
    void connectBacklight();

    // What the refresh reads from the console.
    RouteSession::Console refreshInputs() const;
    // Refreshes the current stop and reports a failure in a message box.
    void refresh();
    void playSound(OptionId soundBox, SoundChannel channel, bool synchronous = false);
    void setEntryControlsEnabled(bool enabled);

    Panel& panel_;
    OptionsStore& options_;
    BacklightSwitch& backlight_;
    const LoadedPlugin& plugin_;
    ConsoleServices services_;
    RouteSession session_;
    ConsoleCommands commands_;
    CommandKeys keys_{[this](QAnyStringView id) { run(id); }};

    std::int16_t KeyEntryTarget_ = 0;
    std::int16_t BackFrameIndex_ = 0;
    bool SpeechAvailable_ = false;

    // Carries every control and the console's style sheet.
    QWidget* surface_ = nullptr;
    std::array<EntryFrame*, 2> Frame1_{};
    // Stands where the digit lists come in the Tab order until they are made.
    QWidget* listsPlace_ = nullptr;
    std::array<QListWidget*, 5> List2_{};
    std::array<QListWidget*, 3> List3_{};
    std::array<QPushButton*, 2> Command1_{};
    std::array<QPushButton*, 12> CommandButton1_{};
    std::array<QRegion, 12> KeyRegions_;
    std::array<QLabel*, 3> Label2_{};
    std::array<QPushButton*, 2> Command2_{};
    QPushButton* Check1_ = nullptr;
    QGroupBox* Frame6_ = nullptr;
    QCheckBox* Check2_ = nullptr;
    std::array<QSlider*, 2> HScroll1_{};
    std::array<QLabel*, 2> Label1_{};
    QGroupBox* grpKv_Tape_ = nullptr;
    QPushButton* cmdTapeBack_ = nullptr;
    QPushButton* cmdTapeNext_ = nullptr;
    QPushButton* cmdTapeStop_ = nullptr;
    QPushButton* cmdTapeSet_ = nullptr;
    QPushButton* Command4_ = nullptr;
    QPushButton* Command8_ = nullptr;
    QPushButton* Check4_ = nullptr;
    QLabel* Label4_ = nullptr;
    PreviewBox* picSeirikenPrev_ = nullptr;
    QComboBox* Combo1_ = nullptr;
    QMenu* MnuHide_ = nullptr;
    QGroupBox* Frame2_ = nullptr;
    std::array<QPushButton*, 3> Option4_{};
};
