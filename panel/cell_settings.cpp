/*
 * Edits the format of one fare cell in its dialog and copies the result to all of them, including
 * the cell that was edited.
 */
#include "panel/cell_settings.h"

#include <QWidget>

#include "controls/kv_degit.h"
#include "panel/panel_window.h"

namespace {

// Keeps a window disabled for the lifetime of a scope.
class DisabledWhile {
public:
    // The destructor enables the window on every way out of the scope, whatever its state was
    // before.
    explicit DisabledWhile(QWidget& window) : window_(window) { window_.setEnabled(false); }
    ~DisabledWhile() { window_.setEnabled(true); }
    DisabledWhile(const DisabledWhile&) = delete;
    DisabledWhile& operator=(const DisabledWhile&) = delete;

private:
    QWidget& window_;
};

}  // namespace

void propagateCellSettings(PanelWindow& panel, std::int16_t zeroMode, std::int16_t shift,
                           std::int16_t fillZero) {
    for (int k = 1; k <= kFareCellCount; ++k) {
        Kv_Degit* cell = panel.Degit(k);
        // Read before the format changes and set again after all three setters, so the cell is
        // redrawn once the whole new format is in place.
        const QVariant value = cell->Value();
        cell->setShift(shift);
        cell->setFillZero(fillZero);
        cell->setZeroMode(zeroMode);
        cell->setValue(value);
    }
}

void Degit_DblClick(PanelWindow& panel, int index, QWidget& controlPanel) {
    Kv_Degit* cell = panel.Degit(index);
    if (!cell->UserSet()) return;
    const DisabledWhile noControlPanel(controlPanel);
    if (cell->ShowSetDlg() == 1)
        propagateCellSettings(panel, cell->ZeroMode(), cell->Shift(), cell->FillZero());
}
