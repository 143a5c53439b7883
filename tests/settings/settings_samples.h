#pragma once

#include <QString>
#include <vector>

#include "options/option_table.h"
#include "options/options_store.h"
#include "settings/settings_file.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(OptionId id, std::ostream* os) { *os << id.row().control; }

// Records in which no two numbers are alike, with Japanese texts: for the codec, which checks no
// value, a misplaced field shows as a wrong byte.
inline SettingsRecords distinctRecords() {
    SettingsRecords r;
    for (OptionId id : OptionId::all()) {
        const int i = static_cast<int>(id.index());
        switch (id.row().kind) {
            case OptionKind::Path:
            case OptionKind::Text:
                r.options.texts[id.index()] = QStringLiteral("駅前%1").arg(i);
                break;
            case OptionKind::Colour:
                r.options.values[id.index()] = 0x00A0B000 + i;
                break;
            default:
                r.options.values[id.index()] = 100 + i;
                break;
        }
    }
    r.controlPanel = {1, 300, 1500, 1, 1, 4500, -150};
    r.panelPosition = {600, 45};
    for (std::size_t k = 0; k < r.customColours.size(); ++k)
        r.customColours[k] = static_cast<std::uint8_t>(3 * k + 1);
    for (int c = 0; c < kFareCellCount; ++c)
        r.cellFormats[static_cast<std::size_t>(c)] = {
            std::int16_t(c % 3), std::int16_t((c + 1) % 4), std::int16_t((c + 2) % 5)};
    return r;
}

// Gives every option a value its control takes and that differs from its value at start-up:
// the other box state, the option button of each group that does not start selected, the last
// line of each list, a colour of its own, a Japanese path, a date of another day.
inline void setEveryOptionOffItsStart(OptionsStore& store) {
    for (OptionId id : OptionId::all()) {
        const OptionRow& row = id.row();
        const int i = static_cast<int>(id.index());
        switch (row.kind) {
            case OptionKind::Check:
                store.setValue(id, 1 - row.initialValue());
                break;
            case OptionKind::Choice:
                if (row.initialValue() == 0) store.setValue(id, -1);
                break;
            case OptionKind::Position:
                store.setValue(id, listLength(row) - 1);
                break;
            case OptionKind::Colour:
                store.setValue(id, 0x00123400 + i);
                break;
            case OptionKind::Path:
                store.setText(id, QStringLiteral("/データ/駅前%1").arg(i));
                break;
            case OptionKind::Text:
                store.setText(id, QStringLiteral("2024/12/31"));
                break;
        }
    }
}
