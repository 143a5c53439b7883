#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <concepts>
#include <cstdint>

#include "options/option_table.h"

// The values of every option for the whole run. The options dialog's controls are bound to it in
// both directions; everything else reads and writes options here, without a widget, by an id that
// carries the option's kind: a check box is read as a bool, an option button as selected or not,
// a list as its position, a colour button as its colour, a path or the fixed date as text. Any
// other use of an id does not build.
//
// The values are kept as the settings file holds them: check boxes 0/1, option buttons -1
// (selected) or 0, list positions zero-based (-1 none), colours 0x00BBGGRR, texts as they are. The
// code that walks every row (the settings records, the tests' tables) reads and writes these by a
// plain OptionId; a typed id never falls through to that access.
//
// A write that the control would not take (a list position its list lacks, a colour beyond 24
// bits, a number for a text box) is refused and changes nothing. Every change is announced.
class OptionsStore : public QObject {
    Q_OBJECT
public:
    // Every option at the value the dialog is designed with.
    OptionsStore();

    bool checked(CheckId id) const { return values_[id.index()] == 1; }
    bool selected(ChoiceId id) const { return values_[id.index()] == -1; }
    // The zero-based line of the list, -1 for none.
    int value(PositionId id) const { return values_[id.index()]; }
    // The colour, 0x00BBGGRR.
    std::int32_t value(ColourId id) const { return values_[id.index()]; }
    const QString& text(PathId id) const { return texts_[id.index()]; }
    const QString& text(TextId id) const { return texts_[id.index()]; }

    bool setValue(CheckId id, bool checked) { return write(id, checked ? 1 : 0); }
    // Selecting an option button clears the others of its group; clearing one changes nothing
    // else, so a group can be left without a selection, as a stored file may have it.
    bool setValue(ChoiceId id, bool selected) { return write(id, selected ? -1 : 0); }
    // False, and nothing changes, for a line the list does not have.
    bool setValue(PositionId id, int position) { return write(id, position); }
    // False, and nothing changes, beyond 24 bits.
    bool setValue(ColourId id, std::int32_t bgr) { return write(id, bgr); }
    bool setText(PathId id, const QString& text) { return writeText(id, text); }
    bool setText(TextId id, const QString& text) { return writeText(id, text); }

    // By row, whatever its kind: the number as the settings file holds it (0 for a text).
    template <std::same_as<OptionId> Id>
    std::int32_t value(Id id) const {
        return values_[id.index()];
    }
    // By row: the text of a path or of the fixed date, empty for the numeric kinds.
    template <std::same_as<OptionId> Id>
    const QString& text(Id id) const {
        return texts_[id.index()];
    }
    // By row: false, and nothing changes, when the control would not take the number (every
    // number for a text).
    template <std::same_as<OptionId> Id>
    bool setValue(Id id, std::int32_t value) {
        return write(id, value);
    }
    // By row: false, and nothing changes, for the numeric kinds.
    template <std::same_as<OptionId> Id>
    bool setText(Id id, const QString& text) {
        return writeText(id, text);
    }

    // Whether the control of that row would take the value.
    static bool accepts(const OptionRow& row, std::int32_t value);

signals:
    // An option took a new value (not sent when a write leaves it as it was).
    void changed(OptionId id);

private:
    bool write(OptionId id, std::int32_t value);
    bool writeText(OptionId id, const QString& text);

    std::array<std::int32_t, kOptionCount> values_{};
    std::array<QString, kOptionCount> texts_{};
};

Q_DECLARE_METATYPE(OptionId)
