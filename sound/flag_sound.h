#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "options/option_ids.h"

class OptionsStore;

// A set of sound boxes chosen by a flag: the one sound that serves every flag when its option
// button is selected, otherwise the box of flag 1, 2 or 3 (any other flag sounds nothing).
struct FlagSounds {
    ChoiceId oneForAll;            // "常に右記のサウンドを鳴らす"
    PathId forAll;                 // the sound it plays
    std::array<PathId, 3> byFlag;  // "「1」の場合" to "「3」の場合"
};

// The step sound of a data step, by the value in the chosen data column.
inline constexpr FlagSounds kStepSounds{
    ids::Option2_0,
    ids::txtSelectSound_7,
    {ids::txtSelectSound_8, ids::txtSelectSound_9, ids::txtSelectSound_10}};
// The tape's pre-announcement sound, by the entry's sound flag.
inline constexpr FlagSounds kAnnouncementSounds{
    ids::Option2_2,
    ids::txtSelectSound_3,
    {ids::txtSelectSound_4, ids::txtSelectSound_5, ids::txtSelectSound_6}};

// The box of flag 1, 2 or 3, whatever the options choose; nullopt for any other flag.
std::optional<PathId> flagSound(const FlagSounds& sounds, std::int16_t flag);

// The box the options choose for the flag: the one for all when it is selected, otherwise the
// flag's own.
std::optional<PathId> chosenSound(const OptionsStore& options, const FlagSounds& sounds,
                                  std::int16_t flag);
