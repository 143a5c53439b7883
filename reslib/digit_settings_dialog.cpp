/*
 * Lets the user edit the zero mode, the shift and the zero fill of a digit cell. Call_dlg100 hands
 * the caller's values to createDigitSettingsDialog, runs the dialog, and leaves the outcome to
 * finishDigitSettings, which reads the controls back through chosenDigitSettings only after
 * acceptance. Building and reading share no pointers: they meet through the object names of the
 * controls, so a name changed on one side must change on the other. The dialog must outlive the
 * reading, as the controls hold the only copy of the edited values.
 */
#include "reslib/digit_settings_dialog.h"

#include "reslib/dialog_parts.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace VelkP4Res {

namespace {

// What each zero mode does with a zero, a blank (no value) and minus one.
constexpr std::array<const char*, 4> kZeroModeTexts{
    "0：ゼロと空白は表示しない",
    "1：ゼロと空白は「0」を表示する",
    "2：-1 は「0」を表示し、ゼロは表示しない",
    "3：-1、ゼロ、空白は「0」を表示する",
};

// Used both to name the radio buttons and to find them again, so the two sides cannot drift apart.
QString zeroModeName(int mode) { return QStringLiteral("optZeroMode(%1)").arg(mode); }

}  // namespace

std::unique_ptr<QDialog> createDigitSettingsDialog(QWidget* owner, std::int16_t digitCount,
                                                   const DigitSettings& current) {
    auto dialog = std::make_unique<QDialog>(owner);
    dialog->setObjectName(QStringLiteral("dlg100"));
    dialog->setWindowTitle(QStringLiteral("デジタル数字の設定"));
    dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(dialog.get());

    auto* zeroFrame = new QGroupBox(QStringLiteral("ゼロ表示"), dialog.get());
    auto* zeroLayout = new QVBoxLayout(zeroFrame);
    auto* zeroGroup = new QButtonGroup(dialog.get());
    // A mode outside 0 to 3 selects option 0, so one button is always checked at the start: mode 7
    // shows option 0.
    const int mode = current.zeroMode >= 0 && current.zeroMode <= 3 ? current.zeroMode : 0;
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(kZeroModeTexts[i]), zeroFrame);
        option->setObjectName(zeroModeName(i));
        option->setChecked(i == mode);
        zeroGroup->addButton(option, i);
        zeroLayout->addWidget(option);
    }
    layout->addWidget(zeroFrame);

    // At least 1, so that the upper limit count - 1 of the shift never falls below 0. With 3
    // digits the shift runs from 0 to 2 and the fill from 0 to 3.
    const int count = std::max<int>(digitCount, 1);
    auto* form = new QFormLayout;
    auto* shift = new QSpinBox(dialog.get());
    shift->setObjectName(QStringLiteral("spnShift"));
    shift->setRange(0, count - 1);
    // The range must be set first, because setValue clamps to it: a shift of 5 in a cell of 3
    // digits is shown as 2.
    shift->setValue(current.shift);
    form->addRow(QStringLiteral("桁ずらし（右端で消灯する桁数）："), shift);
    auto* fill = new QSpinBox(dialog.get());
    fill->setObjectName(QStringLiteral("spnFillZero"));
    fill->setRange(0, count);
    fill->setValue(current.fillZero);
    form->addRow(QStringLiteral("ゼロ埋め（この桁数まで0で埋める、0は埋めない）："), fill);
    layout->addLayout(form);
    auto* digits = new QLabel(QStringLiteral("この部品の桁数：%1").arg(count), dialog.get());
    digits->setObjectName(QStringLiteral("lblDigitCount"));
    layout->addWidget(digits);

    addOkCancelButtons(*dialog, *layout);
    return dialog;
}

// Expects a dialog made by createDigitSettingsDialog, since the spin boxes are used without a null
// check. If no option is checked, zeroMode keeps its default of 0. The casts lose nothing, as the
// spin box limits come from a 16-bit digit count.
DigitSettings chosenDigitSettings(const QDialog& dialog) {
    DigitSettings chosen;
    for (int i = 0; i < 4; ++i)
        if (auto* option = dialog.findChild<QRadioButton*>(zeroModeName(i));
            option && option->isChecked())
            chosen.zeroMode = static_cast<std::int16_t>(i);
    chosen.shift =
        static_cast<std::int16_t>(dialog.findChild<QSpinBox*>(QStringLiteral("spnShift"))->value());
    chosen.fillZero = static_cast<std::int16_t>(
        dialog.findChild<QSpinBox*>(QStringLiteral("spnFillZero"))->value());
    return chosen;
}

std::int32_t finishDigitSettings(const QDialog& dialog, int dialogResult, std::int16_t& zeroMode,
                                 std::int16_t& shift, std::int16_t& fillZero) {
    if (dialogResult != QDialog::Accepted) return 0;
    const DigitSettings chosen = chosenDigitSettings(dialog);
    zeroMode = chosen.zeroMode;
    shift = chosen.shift;
    fillZero = chosen.fillZero;
    return 1;
}

std::int32_t Call_dlg100(QWidget* owner, std::int16_t digitCount, std::int16_t& zeroMode,
                         std::int16_t& shift, std::int16_t& fillZero) {
    // The current values are copied into the dialog's settings, so the caller's three variables
    // stay untouched while the user edits.
    auto dialog = createDigitSettingsDialog(owner, digitCount, {zeroMode, shift, fillZero});
    const int result = dialog->exec();
    return finishDigitSettings(*dialog, result, zeroMode, shift, fillZero);
}

}  // namespace VelkP4Res
