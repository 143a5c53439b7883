#pragma once

// The pieces of the library's dialogs that can be checked without showing them.

#include <QColor>
#include <QDialog>
#include <QStringList>
#include <memory>

#include "reslib/velkp4res.h"

class QBoxLayout;

namespace VelkP4Res {

// Qt name filters from a NUL-separated list of label and pattern pairs ("Wave(*.wav)\0*.wav\0\0").
// A label that already ends with its pattern in parentheses is used as it stands.
QStringList fileDialogNameFilters(const QByteArray& filter);

// The information dialog of Call_dlg110, built but not shown.
std::unique_ptr<QDialog> createInfoDialog(QWidget* owner, std::int32_t kind, const QString& text);

// The "OK" and "キャンセル" row at the foot of a library dialog, accepting and rejecting it.
void addOkCancelButtons(QDialog& dialog, QBoxLayout& layout);

// Hand the 16 custom colours of the table to the colour dialog, and read them back into it.
void loadCustomColours(const CustomColourTable& table);
void storeCustomColours(CustomColourTable& table);

}  // namespace VelkP4Res
