// Compiled, not run: each kind of option is read and written only as what it is. Without a
// misuse chosen the file builds; with one, the build stops.
#include <QString>

#include "options/option_ids.h"
#include "options/options_store.h"

void useEveryKind(OptionsStore& store) {
    [[maybe_unused]] const bool shown = store.checked(ids::Check1);
    [[maybe_unused]] const bool always = store.selected(ids::Option2_0);
    [[maybe_unused]] const int column = store.value(ids::Combo1);
    [[maybe_unused]] const std::int32_t back = store.value(ids::Command9_0);
    [[maybe_unused]] const QString folder = store.text(ids::Text2_0);
    [[maybe_unused]] const QString date = store.text(ids::Label10);
    store.setValue(ids::Check1, true);
    store.setValue(ids::Option2_1, true);
    store.setValue(ids::Combo1, 29);
    store.setValue(ids::Command9_0, 0x00808080);
    store.setText(ids::Text2_0, QStringLiteral("/data"));
    store.setText(ids::Label10, QStringLiteral("2024/12/31"));
    // By row, for the code that walks every row.
    const OptionId row = ids::Check1;
    store.setValue(row, store.value(row));

#if defined(MISUSE_TextOfACheck)
    store.text(ids::Check1);
#elif defined(MISUSE_CheckedOfAPath)
    store.checked(ids::Text2_0);
#elif defined(MISUSE_SetTextOnAColour)
    store.setText(ids::Command5_0, QStringLiteral("#ffffff"));
#elif defined(MISUSE_ValueOfACheck)
    store.value(ids::Check1);  // a typed id does not fall through to the access by row
#endif
}

#if defined(MISUSE_CheckDeclaredAsAPath)
inline constexpr PathId kMisdeclared = opt("Check3(0)");
#endif
