#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>

#include "options/option_table.h"

// The values of every option for the whole run. The options dialog's controls are bound to it in
// both directions; everything else reads and writes options here, by OptionId, without a widget.
//   check boxes 0/1, option buttons -1 (selected) or 0, list positions zero-based (-1 none),
//   colours 0x00BBGGRR, paths and the fixed date as text.
// A write that the control would not take (a list position its list lacks, a colour beyond 24
// bits, a number for a text box) is refused and changes nothing. Every change is announced.
class OptionsStore : public QObject {
    Q_OBJECT
public:
    // Every option at the value the dialog is designed with.
    OptionsStore();

    std::int32_t value(OptionId id) const { return values_[id.index()]; }
    const QString& text(OptionId id) const { return texts_[id.index()]; }
    bool checked(OptionId id) const { return value(id) == 1; }
    bool selected(OptionId id) const { return value(id) == -1; }

    // Sets a numeric option; false when the value does not fit the control. Selecting an option
    // button clears the others of its group; clearing one changes nothing else, so a group can be
    // left without a selection, as a stored file may have it.
    bool setValue(OptionId id, std::int32_t value);
    // Sets a path or the fixed date; false for the numeric kinds.
    bool setText(OptionId id, const QString& text);

    // Whether the control of that row would take the value.
    static bool accepts(const OptionRow& row, std::int32_t value);

signals:
    // An option took a new value (not sent when a write leaves it as it was).
    void changed(OptionId id);

private:
    std::array<std::int32_t, kOptionCount> values_{};
    std::array<QString, kOptionCount> texts_{};
};

Q_DECLARE_METATYPE(OptionId)
