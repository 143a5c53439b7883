#pragma once

#include <QAnyStringView>
#include <QKeySequence>
#include <QString>
#include <array>
#include <cstddef>
#include <string_view>

// How a press of a command's control takes its turn among the console's handlers.
enum class Turn {
    // Runs at once, even while another handler waits: it neither waits nor acts on the route.
    AtOnce,
    // Runs when no other handler runs; pressed meanwhile, it waits its turn, and a press of a
    // control already waiting is dropped.
    OneAtATime,
    // As OneAtATime, but the option buttons of one set wait their turn as one control.
    OneOfASet,
};

// A user action of the console: its id for keys, the remote and tests; the control that runs it
// (an objectName, or the name of a control array for all of its controls); the caption that
// control shows (empty where it shows none); its default keys, each as a QKeySequence string in
// portable text, either of them running the command (empty for none).
struct ConsoleCommand {
    std::string_view id;
    std::string_view control;
    std::string_view caption;
    std::array<std::string_view, 2> keys;
    Turn turn;

    QString controlName() const {
        return QString::fromUtf8(control.data(), qsizetype(control.size()));
    }
    QString captionText() const {
        return QString::fromUtf8(caption.data(), qsizetype(caption.size()));
    }
    QString idText() const { return QString::fromLatin1(id.data(), qsizetype(id.size())); }
};

// Every command of the console. Several control names coincide with names of controls in the
// options dialog ("Check1", "Check2", "Check4", the "Command1" buttons); these are other
// controls, the console's own, and no options.
inline constexpr auto kConsoleCommands = std::to_array<ConsoleCommand>({
    // "リセット" under the digit lists: loads the route and section the lists give.
    {"route.loadLists", "Command1(0)", "リセット", {"Shift+Return"}, Turn::OneAtATime},
    // "リセット" under the keypad: loads the route and section typed.
    {"route.load", "Command1(1)", "リセット", {"Return", "Num+Enter"}, Turn::OneAtATime},
    // "0" of the keypad: a digit of the route number or of the section, as chosen.
    {"keypad.0", "CommandButton1(0)", "0", {"0", "Num+0"}, Turn::AtOnce},
    // "1" of the keypad.
    {"keypad.1", "CommandButton1(1)", "1", {"1", "Num+1"}, Turn::AtOnce},
    // "2" of the keypad.
    {"keypad.2", "CommandButton1(2)", "2", {"2", "Num+2"}, Turn::AtOnce},
    // "3" of the keypad.
    {"keypad.3", "CommandButton1(3)", "3", {"3", "Num+3"}, Turn::AtOnce},
    // "4" of the keypad.
    {"keypad.4", "CommandButton1(4)", "4", {"4", "Num+4"}, Turn::AtOnce},
    // "5" of the keypad.
    {"keypad.5", "CommandButton1(5)", "5", {"5", "Num+5"}, Turn::AtOnce},
    // "6" of the keypad.
    {"keypad.6", "CommandButton1(6)", "6", {"6", "Num+6"}, Turn::AtOnce},
    // "7" of the keypad.
    {"keypad.7", "CommandButton1(7)", "7", {"7", "Num+7"}, Turn::AtOnce},
    // "8" of the keypad.
    {"keypad.8", "CommandButton1(8)", "8", {"8", "Num+8"}, Turn::AtOnce},
    // "9" of the keypad.
    {"keypad.9", "CommandButton1(9)", "9", {"9", "Num+9"}, Turn::AtOnce},
    // "系統": the digits that follow type the route number, from empty.
    {"keypad.route", "CommandButton1(10)", "系統", {"R"}, Turn::AtOnce},
    // "区間": the digits that follow type the section, from empty.
    {"keypad.section", "CommandButton1(11)", "区間", {"S"}, Turn::AtOnce},
    // No caption: a double-click on the route-entry frame in front brings the other forward.
    {"entry.switch", "Frame1", "", {"F2"}, Turn::AtOnce},
    // "データ戻し": one stop back.
    {"step.back", "Command2(0)", "データ戻し", {"Left"}, Turn::OneAtATime},
    // "データ送り": one stop forward.
    {"step.next", "Command2(1)", "データ送り", {"Right", "Space"}, Turn::OneAtATime},
    // "表示消去": blanks the panel while down, and brings the stop back when let go.
    {"display.clear", "Check1", "表示消去", {"Del"}, Turn::OneAtATime},
    // "OFF" of the backlight.
    {"backlight.off", "Option4(0)", "OFF", {"Ctrl+0"}, Turn::OneOfASet},
    // "ON1" of the backlight.
    {"backlight.on1", "Option4(1)", "ON1", {"Ctrl+1"}, Turn::OneOfASet},
    // "ON2" of the backlight.
    {"backlight.on2", "Option4(2)", "ON2", {"Ctrl+2"}, Turn::OneOfASet},
    // "深夜料金": the late-night fares, from the next refresh on.
    {"fare.night", "Check2", "深夜料金", {"N"}, Turn::AtOnce},
    // "戻し" of the tape: the announcement before.
    {"tape.back", "cmdTapeBack", "戻し", {"Up", "F7"}, Turn::OneAtATime},
    // "送り" of the tape: the next announcement.
    {"tape.next", "cmdTapeNext", "送り", {"Down", "F8"}, Turn::OneAtATime},
    // "■" (停止) of the tape: the speech stops.
    {"tape.stop", "cmdTapeStop", "■", {"Esc"}, Turn::OneAtATime},
    // "調整" of the tape: the speech engine's adjustment dialog.
    {"tape.set", "cmdTapeSet", "調整", {"Ctrl+T"}, Turn::OneAtATime},
    // "設定...": the options dialog.
    {"options.open", "Command4", "設定...", {"Ctrl+,"}, Turn::OneAtATime},
    // "ﾊﾞｰｼﾞｮﾝ": the version box.
    {"version.show", "Command8", "ﾊﾞｰｼﾞｮﾝ", {"F1"}, Turn::OneAtATime},
    // ">>" (and "<<" while open): opens and hides the ticket preview.
    {"preview.toggle", "Check4", ">>", {"P"}, Turn::AtOnce},
    // "コピー(&C)" of the preview's menu: the ticket picture onto the clipboard.
    {"preview.copy", "MnuHideCopy", "コピー(&C)", {"Ctrl+C"}, Turn::AtOnce},
});

// The row of a command by its id, found while compiling: an id no command has does not build.
consteval std::size_t commandRow(std::string_view id) {
    for (std::size_t i = 0; i < kConsoleCommands.size(); ++i)
        if (kConsoleCommands[i].id == id) return i;
    throw "no console command has this id";
}
consteval const ConsoleCommand& consoleCommand(std::string_view id) {
    return kConsoleCommands[commandRow(id)];
}

// The keypad key of an index as CommandButton1_Click takes it: 0 to 9 the digits, 10 "系統",
// 11 "区間".
const ConsoleCommand& keypadCommand(int index);

// The row of a command by its id while running; null for an id no command has.
const ConsoleCommand* findConsoleCommand(QAnyStringView id);

// The command a key runs, modifiers and the keypad's included; null for a key no command has.
const ConsoleCommand* commandOfKey(QKeyCombination key);

// The command's keys as a tooltip ends with them: "(Right / Space)"; empty for none.
QString keysText(const ConsoleCommand& command);
// A control's tooltip with the command's keys after it: "整理券プレビューを開きます (P)".
QString withKeys(const ConsoleCommand& command, const QString& tooltip);
