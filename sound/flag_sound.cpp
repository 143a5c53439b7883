/*
 * Picks the sound box for a flag, the one-for-all button outranking the flag.
 */
#include "sound/flag_sound.h"

#include "options/options_store.h"

std::optional<PathId> flagSound(const FlagSounds& sounds, std::int16_t flag) {
    // Compared while still signed, so 0 and negatives never reach the size_t cast.
    if (flag < 1 || flag > static_cast<std::int16_t>(sounds.byFlag.size())) return std::nullopt;
    return sounds.byFlag[static_cast<std::size_t>(flag - 1)];
}

std::optional<PathId> chosenSound(const OptionsStore& options, const FlagSounds& sounds,
                                  std::int16_t flag) {
    if (options.selected(sounds.oneForAll)) return sounds.forAll;
    return flagSound(sounds, flag);
}
