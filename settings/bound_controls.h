#pragma once

#include <QObject>
#include <QStringList>

#include "options/option_table.h"

class OptionsStore;
class QWidget;

// A control of the options dialog bound to its option in the store, both ways: whatever changes
// the control (the mouse, the keyboard, an accessibility action, the program) writes the store at
// once, as the control's own change signals tell it; and a change of the store (a restore,
// start-up, another control) shows in the control. One class per kind of option.
class BoundControl : public QObject {
    Q_OBJECT
public:
    BoundControl(OptionsStore& store, OptionId id, QWidget* widget);
    OptionId id() const { return id_; }
    QWidget* widget() const { return widget_; }
    // Shows the store's value in the control, without it counting as the user's change.
    virtual void showValue() = 0;

signals:
    // A path box was given a path the settings file cannot keep; it shows its earlier value
    // again, and the store has not changed.
    void refused(const QString& path);

protected:
    OptionsStore& store_;
    OptionId id_;
    QWidget* widget_;
};

// The control for a row of the table, its widget made inside `parent` and named after the row.
// The widget owns the binding.
BoundControl* makeBoundControl(OptionsStore& store, OptionId id, QWidget* parent);

// Fills a list option's drop-down list and shows the store's position in it.
void fillList(BoundControl& control, const QStringList& items);

// The background colour a colour button shows, 0x00BBGGRR.
std::int32_t buttonColour(const QWidget* button);
