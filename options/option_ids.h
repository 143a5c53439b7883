/*
 * Turns the control names of the option table into typed constants in two steps: `opt` finds the
 * option and each constant takes the id type of its kind, then `kAll` gathers them under the
 * common type OptionId. The constants stand in the order of the rows in options/option_rows.h,
 * page by page. That is neither the order of the indices in the control names nor that of the
 * fields in the settings file. A new row needs both a constant here and a place in `kAll`, whose
 * length is checked at the end.
 */
#pragma once

#include "options/option_table.h"

// Every option by name, for the code that reads and writes it: `ids::Check3_0` is the option
// held by the control "Check3(0)", a CheckId. Each is found in the table while compiling, so a
// name that no control has does not build, nor one declared as another kind than its row's; this
// list must name every option once. The ids keep the device's control names, as the dialog's
// widgets do; an option's plain name ("showStopOrder") is in its row, for tooltips and the
// glossary.
namespace ids {

inline constexpr PathId Text2_0 = opt("Text2(0)");
inline constexpr PathId Text2_1 = opt("Text2(1)");
inline constexpr CheckId Check1 = opt("Check1");
inline constexpr ColourId Command5_0 = opt("Command5(0)");
inline constexpr ColourId Command5_1 = opt("Command5(1)");
inline constexpr ColourId Command5_2 = opt("Command5(2)");
inline constexpr PositionId Combo2 = opt("Combo2");
inline constexpr CheckId Check2 = opt("Check2");
// Option3 serves four groups of option buttons. 0 and 1 choose between built-in panels throughout
// and a choice per backlight mode. The other three pairs choose the built-in or the user's picture
// for one mode each: 7 and 6 for OFF, 3 and 2 for ON1, 4 and 5 for ON2. The built-in choice has
// the higher index in the first two of these pairs but the lower in the last.
inline constexpr ChoiceId Option3_0 = opt("Option3(0)");
inline constexpr ChoiceId Option3_1 = opt("Option3(1)");
inline constexpr ChoiceId Option3_7 = opt("Option3(7)");
inline constexpr ChoiceId Option3_6 = opt("Option3(6)");
inline constexpr PathId txtSelectPanel_0 = opt("txtSelectPanel(0)");
inline constexpr ChoiceId Option3_3 = opt("Option3(3)");
inline constexpr ChoiceId Option3_2 = opt("Option3(2)");
inline constexpr PathId txtSelectPanel_1 = opt("txtSelectPanel(1)");
inline constexpr ChoiceId Option3_4 = opt("Option3(4)");
inline constexpr ChoiceId Option3_5 = opt("Option3(5)");
inline constexpr PathId txtSelectPanel_2 = opt("txtSelectPanel(2)");
inline constexpr ColourId Command8_0 = opt("Command8(0)");
inline constexpr ColourId Command8_1 = opt("Command8(1)");
inline constexpr ColourId Command8_2 = opt("Command8(2)");
inline constexpr CheckId Check3_0 = opt("Check3(0)");
inline constexpr PositionId Combo4_0 = opt("Combo4(0)");
// Goes with Check3(0) in spite of its index: it makes the stop order count from 0 instead of 1.
inline constexpr CheckId Check3_4 = opt("Check3(4)");
inline constexpr CheckId Check3_1 = opt("Check3(1)");
inline constexpr PositionId Combo4_1 = opt("Combo4(1)");
inline constexpr CheckId Check3_2 = opt("Check3(2)");
inline constexpr PositionId Combo4_2 = opt("Combo4(2)");
inline constexpr CheckId Check3_3 = opt("Check3(3)");
// Combo4(4) picks a column of the fare data, while Combo4(3) and the other Combo4 lists pick a
// cell of the panel. All are PositionId, so the compiler accepts one in place of another.
inline constexpr PositionId Combo4_4 = opt("Combo4(4)");
inline constexpr PositionId Combo4_3 = opt("Combo4(3)");
inline constexpr ColourId Command9_0 = opt("Command9(0)");
inline constexpr ColourId Command9_1 = opt("Command9(1)");
inline constexpr PositionId Combo3 = opt("Combo3");
inline constexpr CheckId Check4 = opt("Check4");
inline constexpr PositionId Combo6 = opt("Combo6");
inline constexpr ColourId Command9_2 = opt("Command9(2)");
inline constexpr PositionId Combo5 = opt("Combo5");
inline constexpr CheckId Check5 = opt("Check5");
inline constexpr PathId txtSelectSound_0 = opt("txtSelectSound(0)");
inline constexpr PathId txtSelectSound_1 = opt("txtSelectSound(1)");
// Option2(0) and Option2(1) decide the sound of a step forward or back; Option2(2) and Option2(3)
// decide the one before an announcement.
inline constexpr ChoiceId Option2_0 = opt("Option2(0)");
inline constexpr ChoiceId Option2_1 = opt("Option2(1)");
inline constexpr ChoiceId Option6_0 = opt("Option6(0)");
inline constexpr ChoiceId Option6_1 = opt("Option6(1)");
inline constexpr PathId txtSelectSound_7 = opt("txtSelectSound(7)");
inline constexpr PositionId Combo1 = opt("Combo1");
inline constexpr PathId txtSelectSound_8 = opt("txtSelectSound(8)");
inline constexpr PathId txtSelectSound_9 = opt("txtSelectSound(9)");
inline constexpr PathId txtSelectSound_10 = opt("txtSelectSound(10)");
inline constexpr ChoiceId Option2_2 = opt("Option2(2)");
inline constexpr ChoiceId Option2_3 = opt("Option2(3)");
inline constexpr ChoiceId Option7_0 = opt("Option7(0)");
inline constexpr ChoiceId Option7_1 = opt("Option7(1)");
inline constexpr PathId txtSelectSound_3 = opt("txtSelectSound(3)");
inline constexpr PathId txtSelectSound_4 = opt("txtSelectSound(4)");
inline constexpr PathId txtSelectSound_5 = opt("txtSelectSound(5)");
inline constexpr PathId txtSelectSound_6 = opt("txtSelectSound(6)");
inline constexpr CheckId chkUseSeiriPrev = opt("chkUseSeiriPrev");
inline constexpr PathId txtSeiriPlgDir = opt("txtSeiriPlgDir");
inline constexpr ChoiceId Option4_0 = opt("Option4(0)");
inline constexpr ChoiceId Option4_1 = opt("Option4(1)");
inline constexpr ChoiceId Option4_2 = opt("Option4(2)");
inline constexpr TextId Label10 = opt("Label10");

// The ids have different types, so `std::to_array<OptionId>` converts each one to the common type
// and takes the length from the list.
inline constexpr std::array kAll = std::to_array<OptionId>({
    Text2_0,          Text2_1,          Check1,
    Command5_0,       Command5_1,       Command5_2,
    Combo2,           Check2,           Option3_0,
    Option3_1,        Option3_7,        Option3_6,
    txtSelectPanel_0, Option3_3,        Option3_2,
    txtSelectPanel_1, Option3_4,        Option3_5,
    txtSelectPanel_2, Command8_0,       Command8_1,
    Command8_2,       Check3_0,         Combo4_0,
    Check3_4,         Check3_1,         Combo4_1,
    Check3_2,         Combo4_2,         Check3_3,
    Combo4_4,         Combo4_3,         Command9_0,
    Command9_1,       Combo3,           Check4,
    Combo6,           Command9_2,       Combo5,
    Check5,           txtSelectSound_0, txtSelectSound_1,
    Option2_0,        Option2_1,        Option6_0,
    Option6_1,        txtSelectSound_7, Combo1,
    txtSelectSound_8, txtSelectSound_9, txtSelectSound_10,
    Option2_2,        Option2_3,        Option7_0,
    Option7_1,        txtSelectSound_3, txtSelectSound_4,
    txtSelectSound_5, txtSelectSound_6, chkUseSeiriPrev,
    txtSeiriPlgDir,   Option4_0,        Option4_1,
    Option4_2,        Label10,
});
// Compares lengths only, so each id must stand in the list once for the count to mean what the
// message says.
static_assert(kAll.size() == kOptionCount, "every option has its name here");

}  // namespace ids
