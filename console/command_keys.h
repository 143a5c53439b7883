#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QKeyEvent;
class QWidget;

// The console's keys: a key of the command table pressed on a window served runs its command as a
// press of its control does. The focused control keeps the keys it uses itself (Space on a button,
// the arrows on a slider, the arrows and typed text on a list), even where it does nothing with
// one (the last item of a list and Down); a key held down runs its command
// once; no key runs anything while a modal dialog is open.
class CommandKeys : public QObject {
public:
    // `run` presses a command's control by the command's id.
    explicit CommandKeys(std::function<void(QAnyStringView)> run);
    ~CommandKeys() override;

    // The keys pressed on this window (or any of its controls) run commands too.
    void serve(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool serves(const QWidget* window) const;

    std::function<void(QAnyStringView)> run_;
    std::vector<QPointer<QWidget>> windows_;
};
