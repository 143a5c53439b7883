#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "options/option_rows.h"

// Every option of the simulator is one row of this table: the control of the options dialog that
// holds it (named as the dialog names it, "Check3(0)"), a plain name and a help line, how it is
// edited, where it stands in the dialog, its value at a first start, and where the settings file
// keeps it. The dialog makes its controls from the rows, the enabling rules switch its frames, and
// the settings file walks the same rows. The table is compile-time data: `opt("Check3(0)")` finds
// a row while compiling, so a misspelt control name does not build.

inline constexpr std::size_t kOptionCount = option_rows::kRows.size();

// An option, by its row in the table. Made only by `opt`, or by `OptionId::all()`.
class OptionId {
public:
    constexpr std::size_t index() const { return index_; }
    constexpr const OptionRow& row() const { return option_rows::kRows[index_]; }
    constexpr bool operator==(const OptionId&) const = default;

    static constexpr OptionId at(std::size_t index) { return OptionId(index); }
    // Every option in table order.
    static constexpr std::array<OptionId, kOptionCount> all() {
        std::array<OptionId, kOptionCount> ids{};
        for (std::size_t i = 0; i < kOptionCount; ++i) ids[i] = OptionId(i);
        return ids;
    }
    constexpr OptionId() = default;

private:
    constexpr explicit OptionId(std::size_t index) : index_(index) {}
    std::size_t index_ = 0;
};

// The option held by a control, found while compiling: an unknown name does not build.
consteval OptionId opt(std::string_view control) {
    for (std::size_t i = 0; i < kOptionCount; ++i)
        if (option_rows::kRows[i].control == control) return OptionId::at(i);
    throw "no option control of this name";
}

// The same lookup at run time (tools, tests); nullopt for an unknown name.
constexpr std::optional<OptionId> findOption(std::string_view control) {
    for (std::size_t i = 0; i < kOptionCount; ++i)
        if (option_rows::kRows[i].control == control) return OptionId::at(i);
    return std::nullopt;
}

inline constexpr std::span<const OptionRow> optionTable() { return option_rows::kRows; }
inline constexpr std::span<const FrameRow> optionFrames() { return option_rows::kFrames; }
inline constexpr std::span<const OptionPage> optionPages() { return option_rows::kPages; }

// The frame of that name, or nullptr.
constexpr const FrameRow* findFrame(std::string_view name) {
    for (const FrameRow& f : option_rows::kFrames)
        if (f.name == name) return &f;
    return nullptr;
}

// How many lines a list option's list holds; 0 for the other kinds.
constexpr int listLength(const OptionRow& row) {
    switch (row.items) {
        case ListItems::Cells:
            return 23;
        case ListItems::Columns:
            return 150;
        case ListItems::NumberingStyles:
            return 12;
        case ListItems::Fixed:
            return static_cast<int>(row.fixedItems.size());
        case ListItems::None:
            break;
    }
    return 0;
}
