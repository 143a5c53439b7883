#include "options/option_rules.h"

#include "options/options_store.h"

bool ruleHolds(const OptionsStore& store, const OptionRule& rule) {
    switch (rule.when) {
        case RuleWhen::Checked:
            return store.checked(rule.source);
        case RuleWhen::NotSelected:
            return !store.selected(rule.source);
    }
    return true;
}

TargetState targetState(const OptionsStore& store, std::string_view target) {
    TargetState state;
    for (const OptionRule& rule : optionRules()) {
        if (rule.target != target || ruleHolds(store, rule)) continue;
        state.enabled = false;
        if (rule.effect == RuleEffect::EnableAndShow) state.visible = false;
    }
    return state;
}
