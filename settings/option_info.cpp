#include "settings/option_info.h"
#include "options/option_ids.h"

#include "options/option_rules.h"
#include "options/options_store.h"
#include "settings/settings_file.h"
#include "settings/settings_forms.h"

namespace {

// The record of the ticket-number labels and the panel pictures: the backlight picture follows
// it as soon as it is restored.
constexpr int kPanelRecord = 2;

bool isText(OptionId id) {
    const OptionKind kind = id.row().kind;
    return kind == OptionKind::Path || kind == OptionKind::Text;
}

bool restore(OptionsStore& store, const OptionRecords& records, OptionId id) {
    return isText(id) ? store.setText(id, records.text(id)) : store.setValue(id, records.value(id));
}

}  // namespace

void GetOptionInfo(const OptionsStore& store, OptionRecords& records) {
    for (OptionId id : OptionId::all()) {
        if (isText(id))
            records.texts[id.index()] = store.text(id);
        else
            records.values[id.index()] = store.value(id);
    }
}

std::optional<OptionId> SetOptionInfo(OptionsStore& store, const OptionRecords& records,
                                      SettingsForms& forms) {
    // The dialog's preview cell needs no step of its own after the digit colours: it follows the
    // store's three colours, whoever sets them.
    const auto order = restoreOrder();
    for (std::size_t k = 0; k < order.size(); ++k) {
        const OptionId id = order[k];
        if (!restore(store, records, id)) return id;
        const int record = id.row().record;
        const bool lastOfRecord = k + 1 == order.size() || order[k + 1].row().record != record;
        if (lastOfRecord && record == kPanelRecord) forms.refreshBacklight();
    }
    forms.SetPlgin(store.text(ids::txtSeiriPlgDir));
    return std::nullopt;
}
