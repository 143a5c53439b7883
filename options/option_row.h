#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The shape of a row of the option table (options/option_table.h): what an option is, how it is
// edited, where the dialog shows it and where the settings file keeps it.

enum class OptionKind {
    Check,     // check box, 0 or 1
    Choice,    // option button of a group, -1 selected or 0
    Position,  // drop-down list, zero-based selected line or -1
    Colour,    // colour button, 0x00BBGGRR
    Path,      // text box with a folder or file path
    Text,      // a caption holding text (the fixed ticket date)
};

// Where the items of a drop-down list come from.
enum class ListItems {
    None,
    Cells,            // "1" to "23", filled when the dialog loads
    Columns,          // "1" to "150", filled when the dialog loads
    NumberingStyles,  // the twelve ticket-number styles, filled when the dialog loads
    Fixed,            // the row's own items
};

// How a value is picked besides typing it: a folder or file picker behind a "..." button, or
// the colour picker behind the colour button itself.
enum class PickerKind { None, Folder, File, Colour };

// One pair of a file picker's filter: "Waveサウンド(*.wav)" and "*.wav".
struct FileFilter {
    std::string_view description;
    std::string_view pattern;
};

struct Picker {
    PickerKind kind = PickerKind::None;
    std::string_view button = {};  // the "..." button beside a path box
    std::string_view title = {};
    std::span<const FileFilter> filters = {};
};

struct OptionRow {
    std::string_view control;  // the control's name in the dialog, "Check3(0)"
    std::string_view name;     // a plain camelCase name, "showStopOrder"
    OptionKind kind;
    int page;                   // page of the dialog, 0 to 5
    std::string_view frame;     // innermost frame holding the control; option buttons group by it
    std::string_view label;     // caption of the control or of the label beside it
    std::int32_t defaultValue;  // value at a first start (numbers; texts start empty)
    int record, field;          // settings file record and field, 1-based
    ListItems items = ListItems::None;
    std::span<const std::string_view> fixedItems = {};
    // The value the dialog is designed with, where start-up replaces it by the default.
    std::optional<std::int32_t> designValue = std::nullopt;
    Picker picker = {};
    // One line in Japanese telling the user what the option does: the control's tooltip.
    std::string_view help = {};

    constexpr OptionRow withItems(ListItems source,
                                  std::span<const std::string_view> own = {}) const {
        OptionRow r = *this;
        r.items = source;
        r.fixedItems = own;
        return r;
    }
    constexpr OptionRow designedAs(std::int32_t value) const {
        OptionRow r = *this;
        r.designValue = value;
        return r;
    }
    constexpr OptionRow pickedWith(Picker p) const {
        OptionRow r = *this;
        r.picker = p;
        return r;
    }
    constexpr OptionRow withHelp(std::string_view text) const {
        OptionRow r = *this;
        r.help = text;
        return r;
    }
    // The value the control holds before start-up sets anything.
    constexpr std::int32_t initialValue() const { return designValue.value_or(defaultValue); }
};

// A frame of the dialog: a page (parent empty) or a frame inside a page or another frame.
struct FrameRow {
    std::string_view name;
    std::string_view caption;
    int page;
    std::string_view parent;
};

// The captions of the six pages and of the buttons that select them.
struct OptionPage {
    std::string_view button;
    std::string_view caption;
};
