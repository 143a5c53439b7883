/*
 * Evaluates the compile-time rules against the store's present values. Nothing is cached, so a
 * caller has to ask again after an option changes.
 */
#include "options/option_rules.h"

#include "options/options_store.h"

bool ruleHolds(const OptionsStore& store, const OptionRule& rule) {
    switch (rule.when) {
        case RuleWhen::Checked:
            if (const std::optional<CheckId> box = rule.source.as<OptionKind::Check>())
                return store.checked(*box);
            break;
        case RuleWhen::NotSelected:
            if (const std::optional<ChoiceId> button = rule.source.as<OptionKind::Choice>())
                return !store.selected(*button);
            break;
    }
    return true;
}

TargetState targetState(const OptionsStore& store, std::string_view target) {
    TargetState state;
    for (const OptionRule& rule : optionRules()) {
        // Rules naming the same target combine as an AND: one that fails disables it, and no later
        // rule enables it again.
        if (rule.target != target || ruleHolds(store, rule)) continue;
        state.enabled = false;
        if (rule.effect == RuleEffect::EnableAndShow) state.visible = false;
    }
    return state;
}
