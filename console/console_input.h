#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "options/option_table.h"

class OptionsStore;
struct StopRecord;

// The keypad's entry: the route and section as typed and where the digits go
// (KeyEntryTarget: -1 the route number, 0 the section).
struct KeypadEntry {
    QString route;
    QString section;
    std::int16_t KeyEntryTarget = 0;
    bool operator==(const KeypadEntry&) const = default;
};

inline constexpr int kRouteDigits = 5;
inline constexpr int kSectionDigits = 3;
inline constexpr int kRouteKey = 10;    // "系統"
inline constexpr int kSectionKey = 11;  // "区間"

// Key index 0 to 9 appends its digit to the number chosen (a full number ignores it); "系統"
// and "区間" choose the number and empty it.
void applyKeypadKey(KeypadEntry& entry, int index);

// The sound box of a data step onto this stop: txtSelectSound(7) when one sound serves every
// step, otherwise the box of the value 1, 2 or 3 in the chosen data column; nullopt for none.
std::optional<PathId> stepSoundControl(const OptionsStore& options, const StopRecord& stop);

// The text of the version box, every line ended by CR LF.
QString versionText(const QString& executableName, int year);
