#pragma once

#include <QRegion>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "options/option_table.h"
#include "route/console_services.h"
#include "route/route_error.h"
#include "route/route_load.h"

class EntryFrame;
class OptionsStore;
class PanelWindow;
class PanelWriter;
class PreviewBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSlider;
struct ControlPanelRecord;

// The control panel "集中操作盤": the driver's console from which everything is operated. It
// holds the loaded route and puts the current stop on the panel.
class frmCtl : public QWidget {
    Q_OBJECT
public:
    frmCtl(PanelWindow& panel, OptionsStore& options, QWidget* parent = nullptr);
    ~frmCtl() override;

    // Control panel preparation: the panel's caption, the keypad regions, the speech check.
    void Load();

    // Asked on every way of closing the window; returns false to keep it open.
    std::function<bool()> onQueryUnload;
    // The sound, tape, speech and options calls; tests replace them.
    ConsoleServices services = ConsoleServices::real();
    // Replaces what writes onto the panel (tests record the writes).
    void setPanelWriter(std::unique_ptr<PanelWriter> writer);

    // The panel caption: "トワリム - 型番:" and the executable's name.
    static QString panelCaption();

    // The route load behind "リセット": entry mode 0 reads the digit lists, 1 the keypad.
    void LoadRoute(int entryMode);
    // Puts record n of the stop table on the panel; a failure is returned, not shown.
    RouteError DispData(int n);
    const RouteState& route() const { return route_; }

    // Copies the persisted console state into the settings record, and restores it from there.
    void GetCtrlDataInfo(ControlPanelRecord& record) const;
    void SetCtrlDataInfo(const ControlPanelRecord& record);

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
    void Command4_Click();
    void Command8_Click();

    // The date of the last successful load, for the ticket.
    QString RouteSetDate;
    // The stop-name display's prefix mode, kept while "系統選別中" is shown.
    std::int16_t SavedTsugiwaMode = 0;
    // -1: keypad digits go to the route number, 0: to the section.
    std::int16_t KeyEntryTarget = 0;
    // The route-entry frame last sent to the back.
    std::int16_t BackFrameIndex = 0;
    // Whether the announcement tape can speak, decided once by Load.
    bool SpeechAvailable = false;

    // Controls, named and indexed as on the console.
    EntryFrame* Frame1(int index) const { return Frame1_[index]; }
    QListWidget* List2(int index) const { return List2_[index]; }
    QListWidget* List3(int index) const { return List3_[index]; }
    QPushButton* Command1(int index) const { return Command1_[index]; }
    QPushButton* CommandButton1(int index) const { return CommandButton1_[index]; }
    const QRegion& KeyRegion(int index) const { return KeyRegions[index]; }
    QLabel* Label2(int index) const { return Label2_[index]; }
    QPushButton* Command2(int index) const { return Command2_[index]; }
    // Graphical check boxes: push-in buttons that stay down while checked.
    QPushButton* Check1 = nullptr;
    QGroupBox* Frame6 = nullptr;
    QCheckBox* Check2 = nullptr;
    QSlider* HScroll1(int index) const { return HScroll1_[index]; }
    QLabel* Label1(int index) const { return Label1_[index]; }
    QGroupBox* grpKv_Tape = nullptr;
    QPushButton* cmdTapeBack = nullptr;
    QPushButton* cmdTapeNext = nullptr;
    QPushButton* cmdTapeStop = nullptr;
    QPushButton* cmdTapeSet = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Check4 = nullptr;
    QLabel* Label4 = nullptr;
    PreviewBox* picSeirikenPrev = nullptr;
    QComboBox* Combo1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // frm_ctl_layout.cpp: the controls, their places, colours and fonts.
    void buildControls();
    void buildEntryFrames();
    void buildKeypad(EntryFrame* frame);
    void buildLists(EntryFrame* frame);
    void buildRightColumn();
    void buildPreviewArea();
    void connectHandlers();

    // Refreshes the current stop and reports a failure in a message box.
    void refresh();
    void playSound(OptionId soundBox, const QString& channel, bool synchronous = false);
    void setEntryControlsEnabled(bool enabled);

    PanelWindow& panel_;
    OptionsStore& options_;
    std::unique_ptr<PanelWriter> writer_;
    RouteState route_;

    std::array<EntryFrame*, 2> Frame1_{};
    std::array<QListWidget*, 5> List2_{};
    std::array<QListWidget*, 3> List3_{};
    std::array<QPushButton*, 2> Command1_{};
    std::array<QPushButton*, 12> CommandButton1_{};
    std::array<QRegion, 12> KeyRegions;
    std::array<QLabel*, 3> Label2_{};
    std::array<QPushButton*, 2> Command2_{};
    std::array<QSlider*, 2> HScroll1_{};
    std::array<QLabel*, 2> Label1_{};
};
