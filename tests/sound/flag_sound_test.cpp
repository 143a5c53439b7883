/*
 * Runs one table of flags through flagSound, which maps a flag to a box of the sound set it is
 * given, and through chosenSound, which first asks the options whether the flag counts. Both tests
 * share the table, so choosing by flag must give just what flagSound gives. Nothing is played;
 * only box ids are compared.
 */
#include "sound/flag_sound.h"

#include <gtest/gtest.h>

#include "options/options_store.h"

namespace {

struct FlagCase {
    std::int16_t flag;
    std::optional<PathId> step, announcement;  // the flag's own box, or none
};

// Flags 1 to 3 name their boxes; every other flag, the data column's 0 included, sounds nothing.
constexpr FlagCase kFlagCases[] = {
    {1, ids::txtSelectSound_8, ids::txtSelectSound_4},
    {2, ids::txtSelectSound_9, ids::txtSelectSound_5},
    {3, ids::txtSelectSound_10, ids::txtSelectSound_6},
    {0, std::nullopt, std::nullopt},
    {4, std::nullopt, std::nullopt},
    {-1, std::nullopt, std::nullopt},
    {-32768, std::nullopt, std::nullopt},
    {32767, std::nullopt, std::nullopt},
};

TEST(FlagSound, EachFlagNamesItsOwnBoxOrNone) {
    for (const FlagCase& c : kFlagCases) {
        SCOPED_TRACE(c.flag);
        EXPECT_EQ(flagSound(kStepSounds, c.flag), c.step);
        EXPECT_EQ(flagSound(kAnnouncementSounds, c.flag), c.announcement);
    }
}

// With Option2_1 and Option2_3 set the flag decides, so flag 4 gives no box. With Option2_0 and
// Option2_2 set the flag is ignored, and even 0 or -32768 gives the shared box.
TEST(FlagSound, TheOptionsChooseTheFlagsBoxOrTheOneForAll) {
    OptionsStore byFlag;
    byFlag.setValue(ids::Option2_1, true);
    byFlag.setValue(ids::Option2_3, true);
    OptionsStore oneForAll;
    oneForAll.setValue(ids::Option2_0, true);
    oneForAll.setValue(ids::Option2_2, true);
    for (const FlagCase& c : kFlagCases) {
        SCOPED_TRACE(c.flag);
        EXPECT_EQ(chosenSound(byFlag, kStepSounds, c.flag), c.step);
        EXPECT_EQ(chosenSound(byFlag, kAnnouncementSounds, c.flag), c.announcement);
        EXPECT_EQ(chosenSound(oneForAll, kStepSounds, c.flag), ids::txtSelectSound_7);
        EXPECT_EQ(chosenSound(oneForAll, kAnnouncementSounds, c.flag), ids::txtSelectSound_3);
    }
}

// Each set keeps to its own page's boxes: the steps' choice does not move the tape's.
TEST(FlagSound, TheStepsAndTheTapeAreChosenApart) {
    // Flag 2 has a box of its own in both sets, so a choice leaking from one set to the other
    // would change a result.
    OptionsStore options;
    options.setValue(ids::Option2_0, true);
    options.setValue(ids::Option2_3, true);
    EXPECT_EQ(chosenSound(options, kStepSounds, 2), ids::txtSelectSound_7);
    EXPECT_EQ(chosenSound(options, kAnnouncementSounds, 2), ids::txtSelectSound_5);
}

}  // namespace
