#pragma once

#include <QByteArray>
#include <QString>
#include <span>

#include "options/option_table.h"

class QWidget;

// The pickers of the options dialog, run by the resource library with the dialog as owner. Their
// captions go to the library in code page 932; the paths chosen come back as they are.

// A file picker's filter as the library takes it: each description and pattern ended by a NUL,
// the list ended by one more.
QByteArray fileFilterBytes(std::span<const FileFilter> filters);

// The library's file picker with the row's filter and title; the chosen path, or empty when it
// was cancelled.
QString pickFile(QWidget* owner, const Picker& picker);

// The library's folder picker with that prompt; the chosen folder, or empty when cancelled.
QString pickFolder(QWidget* owner, std::string_view prompt);
