#pragma once

#include <gtest/gtest.h>
#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

// A control of a window found by its objectName, as the device names it ("Command2(1)",
// "HScroll1(0)"), of the type asked for. A control that is not there, or not of that type, fails
// the test with its name, and ends it.
template <class W>
W& control(QObject& root, const QString& name) {
    if (W* found = root.findChild<W*>(name)) return *found;
    const std::string what = "no control \"" + name.toStdString() + "\" of type " +
                             W::staticMetaObject.className() + " in \"" +
                             root.objectName().toStdString() + "\"";
    ADD_FAILURE() << what;
    throw std::runtime_error(what);
}

// The control of an array at an index: control<QPushButton>(console, "Option4", 1) is
// "Option4(1)".
template <class W>
W& control(QObject& root, const char* array, int index) {
    return control<W>(root, QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index));
}
