#pragma once

// The digit settings dialog of Call_dlg100, in parts that can be checked without showing it.

#include <QDialog>
#include <memory>

#include "reslib/velkp4res.h"

namespace VelkP4Res {

// The three settings a digit cell takes from the dialog.
struct DigitSettings {
    std::int16_t zeroMode = 0, shift = 0, fillZero = 0;
};

// The dialog for a cell of digitCount positions, showing the given settings (brought into the
// dialog's ranges: zero mode 0 to 3, shift 0 to digitCount - 1, fill 0 to digitCount). Its
// controls are "optZeroMode(0)" to "optZeroMode(3)", "spnShift" and "spnFillZero". Built, not
// shown.
std::unique_ptr<QDialog> createDigitSettingsDialog(QWidget* owner, std::int16_t digitCount,
                                                   const DigitSettings& current);

// The settings the dialog's controls hold.
DigitSettings chosenDigitSettings(const QDialog& dialog);

// How Call_dlg100 ends: on QDialog::Accepted the chosen settings go to the three values and the
// result is 1; otherwise they stay as they came and the result is 0.
std::int32_t finishDigitSettings(const QDialog& dialog, int dialogResult, std::int16_t& zeroMode,
                                 std::int16_t& shift, std::int16_t& fillZero);

}  // namespace VelkP4Res
