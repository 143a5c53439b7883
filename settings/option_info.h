#pragma once

#include <optional>

#include "options/option_table.h"

class OptionsStore;
class SettingsForms;
struct OptionRecords;

// frmOption's copies between its controls and records 1 to 6 of the settings file. The dialog's
// controls are bound to the options store, so both work on the store.

// Copies every option into its field.
void GetOptionInfo(const OptionsStore& store, OptionRecords& records);

// Sets every option from its field, in the restore order, as a user's change would: each write
// is announced, so the dialog's frames and lists end enabled and shown as the values require.
// After the panel record the backlight is refreshed; at the end the chosen plug-in is loaded.
// Returns the first option whose control refuses its value: the options after it keep theirs
// and no later step runs.
std::optional<OptionId> SetOptionInfo(OptionsStore& store, const OptionRecords& records,
                                      SettingsForms& forms);
