/*
 * Double-clicks fare cells through Degit_DblClick while a scripted dialog answers in place of a
 * user, then looks at what became of all 23 cells. A confirmed answer has to spread from the
 * clicked cell to the others, a cancelled one must not. Since cells differ in digit count and
 * value, the tests can tell a setting that each cell limits and redraws for itself from one copied
 * blindly.
 */
#include <gtest/gtest.h>
#include <QLabel>
#include <QTimer>

#include "controls/kv_degit.h"
#include "panel/cell_settings.h"
#include "panel/panel_window.h"
#include "tests/support/digit_dialog_fake.h"

namespace {

// The 23 fare cells as the panel has them: three of four digits, twenty of three.
class FarePanel : public PanelWindow {
public:
    FarePanel() {
        for (int i = 0; i <= kFareCellCount; ++i) {
            // The window is the parent and deletes the cells, so the array holds plain pointers
            // without owning them.
            cells_[i] = new Kv_Degit(&window_);
            cells_[i]->setKeta(i >= 1 && i <= 3 ? 4 : 3);
            cells_[i]->setDegitSize(2);
            cells_[i]->setDegitStyle(1);
            // Each cell gets a value of its own, such as 70 in cell 7, so a value carried over to
            // another cell is noticed.
            cells_[i]->setValue(QVariant::fromValue<qint16>(qint16(i * 10)));
        }
    }
    QWidget* window() override { return &window_; }
    Kv_Degit* Degit(int index) override { return cells_[index]; }
    Kv_Degit* TimeDegit(int) override { return nullptr; }
    QLabel* lblSeiriNum(int) override { return nullptr; }
    ChimeiCtl_DX* ChimeiCtl() override { return nullptr; }
    QTimer* Timer1() override { return nullptr; }
    QPixmap& imgRes(int) override { return picture_; }
    void setPicture(const QPixmap&) override {}
    QPixmap picture() const override { return picture_; }

private:
    QWidget window_;
    std::array<Kv_Degit*, kFareCellCount + 1> cells_{};
    QPixmap picture_;
};

struct CellSettings : ::testing::Test {
    FarePanel panel;
    QWidget controlPanel;
    ScriptedDigitDialog dialog;
    std::vector<bool> controlPanelEnabledWhileOpen;

    CellSettings() {
        // Notes the control panel's state at each opening, which cannot be seen once
        // Degit_DblClick has returned.
        dialog.whileOpen = [this] {
            controlPanelEnabledWhileOpen.push_back(controlPanel.isEnabled());
        };
    }
    // Values are in the order zero mode, shift, fill zero. The answer and result 1 must be set
    // before the double-click, because the dialog replies during that call.
    void confirm(int index, ScriptedDigitDialog::Values values) {
        dialog.answer = values;
        dialog.result = 1;
        Degit_DblClick(panel, index, controlPanel);
    }
};

TEST_F(CellSettings, ConfirmedSettingsReachEveryCellWithinItsOwnLimits) {
    // A fill of 4 fits the four-digit cells 1 to 3 and is cut to 3 in the rest.
    confirm(1, {0, 0, 4});
    for (int k = 1; k <= 23; ++k) EXPECT_EQ(panel.Degit(k)->FillZero(), k <= 3 ? 4 : 3) << k;
    // The largest shift is one less than the digit count: 3 stays 3 with four digits and becomes 2
    // with three.
    confirm(1, {0, 3, 0});
    for (int k = 1; k <= 23; ++k) EXPECT_EQ(panel.Degit(k)->Shift(), k <= 3 ? 3 : 2) << k;
    confirm(5, {9, 0, 0});
    for (int k = 1; k <= 23; ++k) EXPECT_EQ(panel.Degit(k)->ZeroMode(), 0) << k;
}

TEST_F(CellSettings, EveryCellRedrawsItsOwnValueWithTheNewSettings) {
    panel.Degit(7)->setValue(0);
    panel.Degit(9)->setValue(QStringLiteral("42"));  // an information digit
    confirm(12, {1, 1, 0});
    EXPECT_EQ(panel.Degit(7)->drawnText(), QStringLiteral("0 "));
    EXPECT_EQ(panel.Degit(9)->drawnText(), QStringLiteral("42 "));
    EXPECT_EQ(panel.Degit(9)->Value(), QVariant(QStringLiteral("42")));
    // The value 230 shifted by one place needs four digits, so this three-digit cell loses the
    // leading 2.
    EXPECT_EQ(panel.Degit(23)->drawnText(), QStringLiteral("30 "));
    EXPECT_EQ(panel.Degit(1)->drawnText(), QStringLiteral("10 "));
    for (int k = 1; k <= 23; ++k) {
        if (k == 7 || k == 9) continue;
        EXPECT_EQ(panel.Degit(k)->Value().toInt(), k * 10) << k;
    }
}

TEST_F(CellSettings, ControlPanelIsDisabledOnlyWhileTheDialogIsOpen) {
    for (std::int32_t result : {1, 0}) {
        dialog.result = result;
        Degit_DblClick(panel, 3, controlPanel);
        EXPECT_TRUE(controlPanel.isEnabled()) << result;
    }
    // One entry per opening, so this also proves that the dialog opened exactly once for each
    // result.
    EXPECT_EQ(controlPanelEnabledWhileOpen, (std::vector<bool>{false, false}));
}

TEST_F(CellSettings, CancelLeavesTheOtherCellsAlone) {
    dialog.answer = ScriptedDigitDialog::Values{1, 2, 3};
    dialog.result = 0;
    Degit_DblClick(panel, 8, controlPanel);
    // The double-clicked cell keeps what the dialog left in it.
    EXPECT_EQ(panel.Degit(8)->ZeroMode(), 1);
    EXPECT_EQ(panel.Degit(8)->Shift(), 2);
    EXPECT_EQ(panel.Degit(8)->FillZero(), 3);
    for (int k = 1; k <= 23; ++k) {
        if (k == 8) continue;
        EXPECT_EQ(panel.Degit(k)->Shift(), 0) << k;
        EXPECT_EQ(panel.Degit(k)->drawnText(), QString::number(k * 10)) << k;
    }
}

TEST_F(CellSettings, CellsWithoutUserSetOpenNothing) {
    panel.Degit(4)->setUserSet(false);
    // Disabled beforehand, so that enabling it on the way out without having opened a dialog would
    // be caught.
    controlPanel.setEnabled(false);
    Degit_DblClick(panel, 4, controlPanel);
    EXPECT_TRUE(dialog.calls.empty());
    EXPECT_FALSE(controlPanel.isEnabled());
}

}  // namespace
