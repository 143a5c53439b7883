/*
 * Joins the rows of the command table to handlers and to the console's controls, and runs a
 * handler when its control is pressed. Entry i of the list belongs to row i of the table, and the
 * methods rely on that shared numbering. Handlers come in through bind, and wire connects the
 * controls' signals to fire, which calls the handler directly or hands it to the gate. A press by
 * id goes through the control itself where it can, so it takes the same path as a mouse click.
 */
#include "console/console_commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QWidget>

#include "console/command_table.h"
#include "console/entry_frame.h"

namespace {

// The name of the control array a control belongs to: "Option4" of "Option4(1)".
std::string_view arrayName(std::string_view control) {
    // Without a parenthesis find gives npos, and substr then returns the whole name.
    return control.substr(0, control.find('('));
}

// The gate's key of a row: its own, or for an option button the first of its set.
int gateKey(std::size_t row) {
    // The three backlight options share the array name Option4, so the rows of backlight.on1 and
    // backlight.on2 both get the row of backlight.off as their key. To the gate they are then one
    // control.
    const ConsoleCommand& command = kConsoleCommands[row];
    if (command.turn == Turn::OneOfASet)
        for (std::size_t i = 0; i < row; ++i)
            if (kConsoleCommands[i].turn == Turn::OneOfASet &&
                arrayName(kConsoleCommands[i].control) == arrayName(command.control))
                return static_cast<int>(i);
    return static_cast<int>(row);
}

bool enabled(const QObject* control) {
    if (const auto* action = qobject_cast<const QAction*>(control)) return action->isEnabled();
    const auto* widget = qobject_cast<const QWidget*>(control);
    return widget && widget->isEnabled();
}

}  // namespace

ConsoleCommands::ConsoleCommands(QWidget& console)
    : console_(console), entries_(kConsoleCommands.size()) {
    for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i].gateKey = gateKey(i);
}

void ConsoleCommands::bind(std::string_view id, std::function<void()> handler) {
    const ConsoleCommand* command =
        findConsoleCommand(QUtf8StringView(id.data(), qsizetype(id.size())));
    Q_ASSERT(command);
    // The pointer's distance from the start of the table is the row. An unknown id stops a debug
    // build at the assertion and is ignored otherwise; a second bind for the same id replaces the
    // first handler.
    if (command)
        entries_[static_cast<std::size_t>(command - kConsoleCommands.data())].handler =
            std::move(handler);
}

std::vector<QObject*> ConsoleCommands::findControls(const ConsoleCommand& command) const {
    // A control of exactly this name is taken alone, before the name is tried as an array.
    const QString name = command.controlName();
    if (QObject* one = console_.findChild<QObject*>(name)) return {one};
    // A control array: its controls from index 0 on.
    std::vector<QObject*> array;
    // The array's size is the next index to look for, so the search ends at the first gap: with
    // (0), (1) and (3) present, (3) is not found.
    while (QObject* next =
               console_.findChild<QObject*>(QStringLiteral("%1(%2)").arg(name).arg(array.size())))
        array.push_back(next);
    return array;
}

void ConsoleCommands::wire() {
    // To be run once: a second pass would connect the controls again and add the keys to the
    // tooltips twice.
    for (std::size_t row = 0; row < entries_.size(); ++row) {
        entries_[row].controls = findControls(kConsoleCommands[row]);
        for (QObject* control : entries_[row].controls) {
            // Captures the row, not the handler, so a handler bound after wiring still takes
            // effect.
            const auto fired = [this, row, control] { fire(row, control); };
            if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                // The button's tooltip tells its keys, after what it says already or its caption.
                button->setToolTip(withKeys(kConsoleCommands[row], button->toolTip().isEmpty()
                                                                       ? button->text()
                                                                       : button->toolTip()));
                // An option button runs as it goes down; the one let go is silent.
                if (button->isCheckable() && button->autoExclusive())
                    QObject::connect(button, &QAbstractButton::toggled, &console_,
                                     [fired](bool down) {
                                         // Choosing another option toggles two buttons, and
                                         // without this test the one going up would run its
                                         // command as well.
                                         if (down) fired();
                                     });
                else if (button->isCheckable())
                    QObject::connect(button, &QAbstractButton::toggled, &console_, fired);
                else
                    QObject::connect(button, &QAbstractButton::clicked, &console_, fired);
            } else if (auto* action = qobject_cast<QAction*>(control)) {
                QObject::connect(action, &QAction::triggered, &console_, fired);
            } else if (auto* frame = qobject_cast<EntryFrame*>(control)) {
                QObject::connect(frame, &EntryFrame::DblClick, &console_, fired);
            }
        }
    }
}

void ConsoleCommands::fire(std::size_t row, QObject* control) {
    const Entry& entry = entries_[row];
    if (!entry.handler) return;
    // Skips the gate, so a keypad digit is taken even while a route load is running.
    if (kConsoleCommands[row].turn == Turn::AtOnce) {
        entry.handler();
        return;
    }
    // A switch acts on what it shows when its turn comes; a press waiting its turn is dropped
    // when its control can no longer be pressed by then (a step during the display clear).
    gate_.run(entry.gateKey, entry.handler, [control] { return enabled(control); });
}

QObject* ConsoleCommands::pressable(std::size_t row) const {
    for (QObject* control : entries_[row].controls) {
        if (auto* action = qobject_cast<QAction*>(control)) {
            if (action->isEnabled() && action->isVisible()) return action;
            continue;
        }
        auto* widget = qobject_cast<QWidget*>(control);
        // Visibility is judged relative to the console, so a control counts as shown even while
        // the console window itself is hidden.
        if (widget && widget->isEnabled() && widget->isVisibleTo(&console_)) return widget;
    }
    return nullptr;
}

bool ConsoleCommands::canRun(QAnyStringView id) const {
    const ConsoleCommand* command = findConsoleCommand(id);
    return command &&
           pressable(static_cast<std::size_t>(command - kConsoleCommands.data())) != nullptr;
}

bool ConsoleCommands::run(QAnyStringView id) {
    const ConsoleCommand* command = findConsoleCommand(id);
    if (!command) return false;
    const auto row = static_cast<std::size_t>(command - kConsoleCommands.data());
    // The same test as in canRun, so the two agree as long as nothing changes in between.
    QObject* control = pressable(row);
    if (!control) return false;
    // trigger and click emit the signals that wire connected, and these lead to fire. The entry
    // frame has no such call, so fire is called directly.
    if (auto* action = qobject_cast<QAction*>(control))
        action->trigger();
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->click();
    else
        fire(row, control);
    // True means that the control was pressed; the handler may still be waiting in the gate.
    return true;
}

QStringList ConsoleCommands::unbound() const {
    QStringList ids;
    for (std::size_t row = 0; row < entries_.size(); ++row)
        if (!entries_[row].handler) ids << kConsoleCommands[row].idText();
    return ids;
}
