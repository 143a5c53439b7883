#pragma once

#include <array>
#include <span>
#include <string_view>

#include "options/option_table.h"

class OptionsStore;

// What the dialog switches when an option changes, whether by the user's click or by restoring
// the settings file: a control or frame is enabled (and for some, shown) exactly while its rule
// holds. Every control and frame that no rule names stays enabled and visible.
enum class RuleWhen {
    Checked,      // the check box is 1
    NotSelected,  // the option button is not the selected one
};
enum class RuleEffect { Enable, EnableAndShow };

struct OptionRule {
    OptionId source;
    RuleWhen when;
    RuleEffect effect;
    std::string_view target;  // a control or frame name
};

namespace option_rows {
using W = RuleWhen;
using E = RuleEffect;
inline constexpr std::array kRules{
    // The label colours, style and leading zero can be edited while the labels are in use.
    OptionRule{opt("Check1"), W::Checked, E::Enable, "Frame3"},
    // Each information digit's lists can be edited while its check box is checked.
    OptionRule{opt("Check3(0)"), W::Checked, E::Enable, "Combo4(0)"},
    OptionRule{opt("Check3(0)"), W::Checked, E::Enable, "Check3(4)"},
    OptionRule{opt("Check3(1)"), W::Checked, E::Enable, "Combo4(1)"},
    OptionRule{opt("Check3(2)"), W::Checked, E::Enable, "Combo4(2)"},
    OptionRule{opt("Check3(3)"), W::Checked, E::Enable, "Combo4(3)"},
    OptionRule{opt("Check3(3)"), W::Checked, E::Enable, "Combo4(4)"},
    // The picture of each backlight mode is chosen one by one unless the built-in ones are used.
    OptionRule{opt("Option3(0)"), W::NotSelected, E::EnableAndShow, "Frame6(0)"},
    OptionRule{opt("Option3(0)"), W::NotSelected, E::EnableAndShow, "Frame6(1)"},
    OptionRule{opt("Option3(0)"), W::NotSelected, E::EnableAndShow, "Frame6(2)"},
    // The plug-in and its date exist only while the preview is in use.
    OptionRule{opt("chkUseSeiriPrev"), W::Checked, E::EnableAndShow, "Frame10"},
    OptionRule{opt("chkUseSeiriPrev"), W::Checked, E::EnableAndShow, "Frame7"},
};

// The order in which restoring the settings file sets the options: record by record, except
// that the playing mode of each sound group comes before its choice of sound.
inline constexpr std::array kRestoreOrder{
    opt("Text2(0)"),
    opt("Text2(1)"),

    opt("Check1"),
    opt("Command5(0)"),
    opt("Command5(1)"),
    opt("Command5(2)"),
    opt("Combo2"),
    opt("Check2"),
    opt("Option3(0)"),
    opt("Option3(1)"),
    opt("Option3(7)"),
    opt("Option3(6)"),
    opt("Option3(3)"),
    opt("Option3(2)"),
    opt("Option3(4)"),
    opt("Option3(5)"),
    opt("txtSelectPanel(0)"),
    opt("txtSelectPanel(1)"),
    opt("txtSelectPanel(2)"),

    opt("Command8(0)"),
    opt("Command8(1)"),
    opt("Command8(2)"),
    opt("Check3(0)"),
    opt("Combo4(0)"),
    opt("Check3(4)"),
    opt("Check3(1)"),
    opt("Combo4(1)"),
    opt("Check3(2)"),
    opt("Combo4(2)"),
    opt("Check3(3)"),
    opt("Combo4(4)"),
    opt("Combo4(3)"),

    opt("Command9(0)"),
    opt("Command9(1)"),
    opt("Combo3"),
    opt("Check4"),
    opt("Combo6"),
    opt("Command9(2)"),
    opt("Combo5"),
    opt("Check5"),

    opt("txtSelectSound(0)"),
    opt("txtSelectSound(1)"),
    opt("Option6(0)"),
    opt("Option6(1)"),
    opt("Option2(0)"),
    opt("Option2(1)"),
    opt("txtSelectSound(7)"),
    opt("Combo1"),
    opt("txtSelectSound(8)"),
    opt("txtSelectSound(9)"),
    opt("txtSelectSound(10)"),
    opt("Option7(0)"),
    opt("Option7(1)"),
    opt("Option2(2)"),
    opt("Option2(3)"),
    opt("txtSelectSound(3)"),
    opt("txtSelectSound(4)"),
    opt("txtSelectSound(5)"),
    opt("txtSelectSound(6)"),

    opt("chkUseSeiriPrev"),
    opt("txtSeiriPlgDir"),
    opt("Option4(0)"),
    opt("Option4(1)"),
    opt("Option4(2)"),
    opt("Label10"),
};
static_assert(kRestoreOrder.size() == kOptionCount, "every option is restored once");
}  // namespace option_rows

inline constexpr std::span<const OptionRule> optionRules() { return option_rows::kRules; }
inline constexpr std::span<const OptionId> restoreOrder() { return option_rows::kRestoreOrder; }

// Whether a rule holds for the values now in the store.
bool ruleHolds(const OptionsStore& store, const OptionRule& rule);

// Whether a control or frame is enabled, and whether it is shown, for the values in the store.
struct TargetState {
    bool enabled = true;
    bool visible = true;
    bool operator==(const TargetState&) const = default;
};
TargetState targetState(const OptionsStore& store, std::string_view target);
inline TargetState targetState(const OptionsStore& store, OptionId control) {
    return targetState(store, control.row().control);
}
