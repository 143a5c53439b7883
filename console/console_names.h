#pragma once

#include <QString>

// The object names of the console's controls that run no command (the commands' controls are
// named in console/command_table.h). "Combo1" coincides with the name of a control in the options
// dialog, but this is another control: the console's company list, no option, and so without an
// OptionId; it is named here, once, and nowhere else in the program.
namespace console_names {
inline const QString Combo1 = QStringLiteral("Combo1");  // the preview's company list
}  // namespace console_names
