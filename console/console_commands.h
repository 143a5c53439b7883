#pragma once

#include <QAnyStringView>
#include <QStringList>
#include <functional>
#include <string_view>
#include <vector>

#include "console/handler_gate.h"

class QObject;
class QWidget;
struct ConsoleCommand;

// The console's commands at work: each command of the table with its handler and its controls.
// A control's click, a switch's toggle, an option button going down, a menu item or a frame's
// double-click runs its command by the command's turn (see Turn); so does a press by id, from
// keys, the remote or tests, which presses the control as the user would. A command's button
// tells its keys in its tooltip.
class ConsoleCommands {
public:
    // The controls are found by name among the console's children.
    explicit ConsoleCommands(QWidget& console);

    // What the command does; each command of the table is given one.
    void bind(std::string_view id, std::function<void()> handler);
    // Connects every command's controls to it, once they are all made.
    void wire();
    // Presses the command's control as the user would, which runs the command by its turn.
    // False for an id no command has, or when its control is disabled or not shown.
    bool run(QAnyStringView id);
    // Whether run(id) would press a control now.
    bool canRun(QAnyStringView id) const;
    // Called each time the running handler and those that waited for it have ended.
    void onIdle(std::function<void()> idle) { gate_.onIdle = std::move(idle); }

    // Whether a handler is running (and the presses given meanwhile wait their turn).
    bool busy() const { return gate_.busy(); }
    // The commands not given a handler.
    QStringList unbound() const;

private:
    struct Entry {
        std::function<void()> handler;
        std::vector<QObject*> controls;
        int gateKey = 0;
    };
    // What a press of the row's control does.
    void fire(std::size_t row, QObject* control);
    std::vector<QObject*> findControls(const ConsoleCommand& command) const;
    // The control of the row a press reaches now: the first enabled and shown; null for none.
    QObject* pressable(std::size_t row) const;

    QWidget& console_;
    HandlerGate gate_;
    std::vector<Entry> entries_;
};
