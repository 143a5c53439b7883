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
    OptionId source;  // a check box for Checked, an option button for NotSelected
    RuleWhen when;
    RuleEffect effect;
    std::string_view target;  // a control or frame name
};

// A rule that holds while the check box is checked; a source of another kind does not build.
consteval OptionRule whileChecked(FoundOption source, RuleEffect effect, std::string_view target) {
    const CheckId box = source;
    return {box, RuleWhen::Checked, effect, target};
}
// A rule that holds while the option button is not the selected one; a source of another kind
// does not build.
consteval OptionRule whileNotSelected(FoundOption source, RuleEffect effect,
                                      std::string_view target) {
    const ChoiceId button = source;
    return {button, RuleWhen::NotSelected, effect, target};
}

namespace option_rows {
using E = RuleEffect;
inline constexpr std::array kRules{
    // The label colours, style and leading zero can be edited while the labels are in use.
    whileChecked(opt("Check1"), E::Enable, "Frame3"),
    // Each information digit's lists can be edited while its check box is checked.
    whileChecked(opt("Check3(0)"), E::Enable, "Combo4(0)"),
    whileChecked(opt("Check3(0)"), E::Enable, "Check3(4)"),
    whileChecked(opt("Check3(1)"), E::Enable, "Combo4(1)"),
    whileChecked(opt("Check3(2)"), E::Enable, "Combo4(2)"),
    whileChecked(opt("Check3(3)"), E::Enable, "Combo4(3)"),
    whileChecked(opt("Check3(3)"), E::Enable, "Combo4(4)"),
    // The picture of each backlight mode is chosen one by one unless the built-in ones are used.
    whileNotSelected(opt("Option3(0)"), E::EnableAndShow, "Frame6(0)"),
    whileNotSelected(opt("Option3(0)"), E::EnableAndShow, "Frame6(1)"),
    whileNotSelected(opt("Option3(0)"), E::EnableAndShow, "Frame6(2)"),
    // The plug-in and its date exist only while the preview is in use.
    whileChecked(opt("chkUseSeiriPrev"), E::EnableAndShow, "Frame10"),
    whileChecked(opt("chkUseSeiriPrev"), E::EnableAndShow, "Frame7"),
};

constexpr bool everyRuleReadsItsSourceAsItsKind() {
    for (const OptionRule& rule : kRules)
        if (rule.source.kind() !=
            (rule.when == RuleWhen::Checked ? OptionKind::Check : OptionKind::Choice))
            return false;
    return true;
}
static_assert(everyRuleReadsItsSourceAsItsKind());

// The order in which restoring the settings file sets the options: record by record, except
// that the playing mode of each sound group comes before its choice of sound.
inline constexpr std::array kRestoreOrder = std::to_array<OptionId>({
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
});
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
