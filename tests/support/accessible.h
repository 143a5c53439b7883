#pragma once

#include <gtest/gtest.h>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>
#include <QWidget>

// What assistive technology sees of a window: its controls found by role and caption, and pressed.
namespace accessible {

// The visible control inside `window` with that role and name, or nullptr.
inline QAccessibleInterface* find(QWidget& window, const QString& name, QAccessible::Role role) {
    for (QWidget* w : window.findChildren<QWidget*>()) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (a && a->role() == role && a->text(QAccessible::Name) == name && !a->state().invisible)
            return a;
    }
    return nullptr;
}

// Presses it through its press action, as a screen reader would.
inline void press(QAccessibleInterface* a) {
    ASSERT_NE(a->actionInterface(), nullptr);
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTest::qWait(200);  // a pressed button clicks when its animation ends
}

}  // namespace accessible
