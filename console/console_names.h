#pragma once

#include <QString>

// The object names of the console's own controls, as the device names them. Several coincide with
// names of controls in the options dialog ("Check1", "Check2", "Check4", "Combo1", the "Command1"
// buttons), but these are other controls: the console's "表示消去" switch, its late-night switch,
// its ">>" switch, its company list and its "リセット" buttons. They are no options and have no
// OptionId, so they are named here, once, and nowhere else in the program.
namespace console_names {
inline const QString Command1_0 = QStringLiteral("Command1(0)");  // "リセット" of the lists
inline const QString Command1_1 = QStringLiteral("Command1(1)");  // "リセット" of the keypad
inline const QString Command2_0 = QStringLiteral("Command2(0)");  // "データ戻し"
inline const QString Command2_1 = QStringLiteral("Command2(1)");  // "データ送り"
inline const QString Check1 = QStringLiteral("Check1");           // "表示消去"
inline const QString Check2 = QStringLiteral("Check2");           // "深夜料金"
inline const QString Check4 = QStringLiteral("Check4");           // ">>", the ticket preview
inline const QString Combo1 = QStringLiteral("Combo1");           // the preview's company list
}  // namespace console_names
