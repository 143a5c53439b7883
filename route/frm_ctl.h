#pragma once

#include <QDialog>
#include <QRegion>
#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class OptionValues;
class PanelWindow;

// The control panel "集中操作盤": the driver's console from which everything is operated.
class frmCtl : public QWidget {
    Q_OBJECT
public:
    frmCtl(PanelWindow& panel, OptionValues& options, QWidget* parent = nullptr);

    // Control panel preparation: the panel's caption, the keypad regions, the speech check.
    void Load();

    // Asked on every way of closing the window; returns false to keep it open.
    std::function<bool()> onQueryUnload;

    QPushButton* CommandButton1(int index) const { return CommandButton1_[index]; }
    const QRegion& KeyRegion(int index) const { return KeyRegions[index]; }
    QGroupBox* grpKv_Tape = nullptr;

    // The panel caption: "トワリム - 型番:" and the executable's name.
    static QString panelCaption();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildKeypad();

    PanelWindow& panel_;
    OptionValues& options_;
    std::array<QGroupBox*, 2> Frame1{};
    std::array<QPushButton*, 12> CommandButton1_{};
    std::array<QRegion, 12> KeyRegions;
    std::array<QLabel*, 3> Label2{};
};
