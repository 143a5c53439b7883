#pragma once

#include <array>
#include <concepts>

#include "options/option_ids.h"
#include "options/options_store.h"
#include "panel/panel.h"

// The options of the seven-segment colours, in DigitColours' order: Command8(0) the background,
// Command8(1) the unlit segments, Command8(2) the lit digits.
inline constexpr std::array<ColourId, 3> kDigitColourOptions{ids::Command8_0, ids::Command8_1,
                                                             ids::Command8_2};

// The digit colours as value(ColourId) gives them, from the options or from a settings file's
// records alike.
template <std::invocable<ColourId> ValueOf>
DigitColours digitColours(const ValueOf& value) {
    return {value(kDigitColourOptions[0]), value(kDigitColourOptions[1]),
            value(kDigitColourOptions[2])};
}

// The digit colours the options hold.
inline DigitColours digitColours(const OptionsStore& options) {
    return digitColours([&options](ColourId id) { return options.value(id); });
}
