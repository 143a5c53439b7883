#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "options/fare_cells.h"
#include "options/option_rows.h"

// Every option of the simulator is one row of this table: the control of the options dialog that
// holds it (named as the dialog names it, "Check3(0)"), a plain name and a help line, how it is
// edited, where it stands in the dialog, its value at a first start, and where the settings file
// keeps it. The dialog makes its controls from the rows, the enabling rules switch its frames, and
// the settings file walks the same rows. The table is compile-time data: `opt("Check3(0)")` finds
// a row while compiling, so a misspelt control name does not build, and an id carries the kind of
// its row, so that an option is read and written only as what it is.

inline constexpr std::size_t kOptionCount = option_rows::kRows.size();

template <OptionKind K>
class TypedOptionId;

// An option of any kind, by its row in the table: the handle of the code that walks every row
// (the settings records, the dialog's controls, the enabling rules). Made by `opt`, by
// `OptionId::all()`, or from a typed id.
class OptionId {
public:
    constexpr OptionId() = default;

    constexpr std::size_t index() const { return index_; }
    constexpr const OptionRow& row() const { return option_rows::kRows[index_]; }
    constexpr OptionKind kind() const { return row().kind; }
    constexpr bool operator==(const OptionId&) const = default;

    // The same option as a typed id, when its row is of that kind.
    template <OptionKind K>
    constexpr std::optional<TypedOptionId<K>> as() const;

    static constexpr OptionId at(std::size_t index) { return OptionId(index); }
    // Every option in table order.
    static constexpr std::array<OptionId, kOptionCount> all() {
        std::array<OptionId, kOptionCount> ids{};
        for (std::size_t i = 0; i < kOptionCount; ++i) ids[i] = OptionId(i);
        return ids;
    }

private:
    constexpr explicit OptionId(std::size_t index) : index_(index) {}
    std::size_t index_ = 0;
};

struct FoundOption;

// An option whose row is of kind K: the options store reads and writes it only as that kind
// (a check box as a bool, a path as a text ...). Made by `opt` for a row of that kind, or by
// `OptionId::as`; it stands for an OptionId wherever one is asked for.
template <OptionKind K>
class TypedOptionId {
public:
    static constexpr OptionKind kind = K;

    constexpr std::size_t index() const { return index_; }
    constexpr const OptionRow& row() const { return option_rows::kRows[index_]; }
    constexpr operator OptionId() const { return OptionId::at(index_); }
    constexpr bool operator==(const TypedOptionId&) const = default;

private:
    friend class OptionId;
    friend struct FoundOption;
    constexpr explicit TypedOptionId(std::size_t index) : index_(index) {}
    std::size_t index_;
};

using CheckId = TypedOptionId<OptionKind::Check>;
using ChoiceId = TypedOptionId<OptionKind::Choice>;
using PositionId = TypedOptionId<OptionKind::Position>;
using ColourId = TypedOptionId<OptionKind::Colour>;
using PathId = TypedOptionId<OptionKind::Path>;
using TextId = TypedOptionId<OptionKind::Text>;

template <OptionKind K>
constexpr std::optional<TypedOptionId<K>> OptionId::as() const {
    if (kind() != K) return std::nullopt;
    return TypedOptionId<K>(index_);
}

// A row found by `opt`, while compiling: it becomes an OptionId, or the typed id of its own kind.
// Declaring it as an id of another kind does not build.
struct FoundOption {
    std::size_t index;

    consteval operator OptionId() const { return OptionId::at(index); }
    template <OptionKind K>
    consteval operator TypedOptionId<K>() const {
        if (option_rows::kRows[index].kind != K) throw "the option is of another kind";
        return TypedOptionId<K>(index);
    }
};

// The option held by a control, found while compiling: an unknown name does not build.
consteval FoundOption opt(std::string_view control) {
    for (std::size_t i = 0; i < kOptionCount; ++i)
        if (option_rows::kRows[i].control == control) return FoundOption{i};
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
            return kFareCellCount;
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
