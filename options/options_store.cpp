/*
 * Keeps a number and a text for each option row. The setters end in write or writeText, which
 * check the row's kind, pass over an unchanged value, store the new one and only then emit
 * changed, so a directly connected slot reads the new value.
 */
#include "options/options_store.h"

OptionsStore::OptionsStore() {
    for (OptionId id : OptionId::all()) values_[id.index()] = id.row().initialValue();
}

bool OptionsStore::accepts(const OptionRow& row, std::int32_t value) {
    switch (row.kind) {
        case OptionKind::Check:
            return value == 0 || value == 1;
        case OptionKind::Choice:
            return value == 0 || value == -1;
        case OptionKind::Position:
            // With a 12-line list, -1 to 11 pass and 12 is refused.
            return value >= -1 && value < listLength(row);
        case OptionKind::Colour:
            return value >= 0 && value <= 0x00FFFFFF;
        case OptionKind::Path:
        case OptionKind::Text:
            break;
    }
    return false;
}

bool OptionsStore::write(OptionId id, std::int32_t value) {
    const OptionRow& row = id.row();
    if (!accepts(row, value)) return false;
    // An equal value counts as success but sends no signal, which stops a control bound both ways
    // from echoing its own change.
    if (values_[id.index()] == value) return true;
    if (row.kind == OptionKind::Choice && value == -1) {
        // The buttons of one frame are one group: the selected one lets go first.
        for (OptionId other : OptionId::all()) {
            const OptionRow& o = other.row();
            if (other != id && o.kind == OptionKind::Choice && o.frame == row.frame &&
                values_[other.index()] != 0) {
                values_[other.index()] = 0;
                // A slot run directly by this signal finds the new button not yet selected, since
                // its -1 is stored after the loop.
                emit changed(other);
            }
        }
    }
    values_[id.index()] = value;
    emit changed(id);
    return true;
}

bool OptionsStore::writeText(OptionId id, const QString& text) {
    const OptionKind kind = id.row().kind;
    if (kind != OptionKind::Path && kind != OptionKind::Text) return false;
    if (texts_[id.index()] == text) return true;
    texts_[id.index()] = text;
    emit changed(id);
    return true;
}
