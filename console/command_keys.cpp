#include "console/command_keys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

#include "console/command_table.h"

namespace {

bool isNavigation(int key) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            return false;
    }
}

// Whether the control with the focus uses the key itself: a button is pressed by Space, a slider
// moves by the arrows, a list or a combo box moves by them and selects by Space or by typing.
bool keptByControl(const QWidget* control, const QKeyEvent& key) {
    const bool plain = !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier |
                                            Qt::MetaModifier | Qt::ShiftModifier));
    if (qobject_cast<const QAbstractButton*>(control)) return plain && key.key() == Qt::Key_Space;
    if (qobject_cast<const QAbstractSlider*>(control)) return plain && isNavigation(key.key());
    if (qobject_cast<const QAbstractItemView*>(control) ||
        qobject_cast<const QComboBox*>(control)) {
        const bool typed =
            !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
            !key.text().isEmpty() && key.text().front().isPrint();
        return typed || (plain && isNavigation(key.key()));
    }
    return false;
}

}  // namespace

CommandKeys::CommandKeys(std::function<void(QAnyStringView)> run) : run_(std::move(run)) {
    qApp->installEventFilter(this);
}

CommandKeys::~CommandKeys() = default;

void CommandKeys::serve(QWidget& window) { windows_.emplace_back(&window); }

bool CommandKeys::serves(const QWidget* window) const {
    for (const QPointer<QWidget>& w : windows_)
        if (w == window) return true;
    return false;
}

bool CommandKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const auto* widget = static_cast<QWidget*>(watched);
    if (!serves(widget->window()) || QApplication::activeModalWidget()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const ConsoleCommand* command = commandOfKey(key->keyCombination());
    // A key the focused control ignores comes on to its parents: one it may use stays its own.
    const QWidget* focused = QApplication::focusWidget();
    if (!command || keptByControl(widget, *key) ||
        (focused && focused->window() == widget->window() && keptByControl(focused, *key)))
        return false;
    // The key is the command's, whether or not its control can be pressed now.
    key->accept();
    if (!key->isAutoRepeat()) run_(command->idText());
    return true;
}
