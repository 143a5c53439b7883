#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// Every option of the system is one row of this table: the control of the options dialog that holds
// it, how it is edited, its value at a first start, and where the settings file keeps it. The
// dialog makes its controls from the rows and the settings file walks the same rows.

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
    NumberingStyles,  // the ticket-number styles, filled when the dialog loads
    Fixed,            // the row's own items
};

struct OptionRow {
    std::string_view control;  // name and index as the dialog names it: "Check3(0)"
    OptionKind kind;
    int page;                     // page of the dialog, 0 to 5
    std::string_view label;       // caption of the control or of the label beside it
    std::int32_t defaultValue;    // value at a first start (numbers; texts start empty)
    int record, field;            // settings file record and field, 1-based
    std::string_view group = {};  // option-button group
    ListItems items = ListItems::None;
    std::span<const std::string_view> fixedItems = {};
    // The value the dialog is designed with, where start-up replaces it by the default.
    std::optional<std::int32_t> designValue = std::nullopt;
    // False for the lists that can be edited only while their check box is checked.
    bool startsEnabled = true;
};

std::span<const OptionRow> optionTable();

// The row of a control, or nullptr.
const OptionRow* findOption(std::string_view control);

// The captions of the six pages and of the buttons that select them.
struct OptionPage {
    std::string_view button;
    std::string_view caption;
};
std::span<const OptionPage> optionPages();
