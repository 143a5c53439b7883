/*
 * Builds the digit settings dialog for a cell with a given number of digits and reads its radio
 * buttons and spin boxes by object name. The settings go in when the dialog is created and come
 * out through a separate finishing call, which takes the dialog's result as an argument. That lets
 * the tests try both OK and Cancel on one dialog without running it.
 */
#include <gtest/gtest.h>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include "reslib/digit_settings_dialog.h"

namespace {

using VelkP4Res::createDigitSettingsDialog;
using VelkP4Res::DigitSettings;

// The index is part of the object name, as in "optZeroMode(2)"; an unknown name gives null.
QRadioButton* zeroMode(QDialog& d, int i) {
    return d.findChild<QRadioButton*>(QStringLiteral("optZeroMode(%1)").arg(i));
}
QSpinBox* spin(QDialog& d, const char* name) {
    return d.findChild<QSpinBox*>(QString::fromLatin1(name));
}

TEST(DigitSettingsDialog, ShowsTheCellsSettingsWithinItsDigitCount) {
    // The three settings are the zero mode, the shift and the zero fill, in that order.
    auto d = createDigitSettingsDialog(nullptr, 3, DigitSettings{2, 1, 3});
    EXPECT_EQ(d->windowTitle(), QStringLiteral("デジタル数字の設定"));
    const QStringList texts{QStringLiteral("0：ゼロと空白は表示しない"),
                            QStringLiteral("1：ゼロと空白は「0」を表示する"),
                            QStringLiteral("2：-1 は「0」を表示し、ゼロは表示しない"),
                            QStringLiteral("3：-1、ゼロ、空白は「0」を表示する")};
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(zeroMode(*d, i), nullptr);
        EXPECT_EQ(zeroMode(*d, i)->text(), texts[i]);
        EXPECT_EQ(zeroMode(*d, i)->isChecked(), i == 2);
    }
    EXPECT_EQ(spin(*d, "spnShift")->minimum(), 0);
    // The shift stops one short of the digit count, 2 for 3 digits, while the fill may cover all
    // 3.
    EXPECT_EQ(spin(*d, "spnShift")->maximum(), 2);
    EXPECT_EQ(spin(*d, "spnShift")->value(), 1);
    EXPECT_EQ(spin(*d, "spnFillZero")->minimum(), 0);
    EXPECT_EQ(spin(*d, "spnFillZero")->maximum(), 3);
    EXPECT_EQ(spin(*d, "spnFillZero")->value(), 3);
    EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("lblDigitCount"))->text(),
              QStringLiteral("この部品の桁数：3"));
}

TEST(DigitSettingsDialog, BringsStrayValuesIntoRange) {
    // With 4 digits, mode 7 falls back to 0, shift 9 is cut to 3 and fill -2 is raised to 0.
    auto d = createDigitSettingsDialog(nullptr, 4, DigitSettings{7, 9, -2});
    EXPECT_TRUE(zeroMode(*d, 0)->isChecked());
    EXPECT_EQ(spin(*d, "spnShift")->value(), 3);
    EXPECT_EQ(spin(*d, "spnFillZero")->value(), 0);
}

TEST(DigitSettingsDialog, OkGivesTheChosenValuesAndCancelLeavesThem) {
    auto d = createDigitSettingsDialog(nullptr, 4, DigitSettings{0, 0, 0});
    zeroMode(*d, 3)->setChecked(true);
    spin(*d, "spnShift")->setValue(2);
    spin(*d, "spnFillZero")->setValue(4);

    // The starting 1s differ from all three chosen values, so a write on Cancel would show.
    std::int16_t mode = 1, shift = 1, fill = 1;
    EXPECT_EQ(VelkP4Res::finishDigitSettings(*d, QDialog::Rejected, mode, shift, fill), 0);
    EXPECT_EQ((std::vector<int>{mode, shift, fill}), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(VelkP4Res::finishDigitSettings(*d, QDialog::Accepted, mode, shift, fill), 1);
    EXPECT_EQ((std::vector<int>{mode, shift, fill}), (std::vector<int>{3, 2, 4}));
}

}  // namespace
