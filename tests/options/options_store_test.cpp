/*
 * Checks the option table, the store built on it and the rules that switch controls on and off.
 * The table gives each option its record, field, frame, kind and default. The store begins at the
 * designed values, refuses what an option's kind or range does not allow, and emits changed for
 * the options whose value really changes. The rules are read through targetState, which works out
 * a frame's or control's state from the store passed to it. Tests that need a store make their
 * own, so no written value leaks from one to another.
 */
#include <gtest/gtest.h>
#include <cctype>
#include <map>
#include <set>
#include <vector>

#include "options/option_ids.h"
#include "options/option_rules.h"
#include "options/options_store.h"

// Failures name the option's control.
inline void PrintTo(OptionId id, std::ostream* os) { *os << id.row().control; }

namespace {

// Two checks complete each other: the insert fails on a second row with the same record and field,
// and the loop over the records then finds gaps. Record 1, for example, must have fields 1 and 2.
// A field added to a record needs its count raised here.
TEST(OptionTable, EveryStoredFieldAppearsOnce) {
    std::set<std::pair<int, int>> fields;
    for (const OptionRow& row : optionTable())
        EXPECT_TRUE(fields.insert({row.record, row.field}).second) << row.control;
    // Records 1 to 6 field by field, as the settings file holds them.
    const int fieldsPerRecord[] = {2, 17, 13, 8, 19, 6};
    for (int record = 1; record <= 6; ++record)
        for (int field = 1; field <= fieldsPerRecord[record - 1]; ++field)
            EXPECT_TRUE(fields.count({record, field})) << record << "." << field;
}

TEST(OptionTable, EveryRowHasAPlainNameOfItsOwnAndAHelpLine) {
    std::set<std::string_view> names;
    for (const OptionRow& row : optionTable()) {
        EXPECT_TRUE(names.insert(row.name).second) << row.control << " " << row.name;
        // camelCase: a small letter first, then letters and digits.
        ASSERT_FALSE(row.name.empty()) << row.control;
        // front() needs a character to look at, hence the ASSERT on an empty name just before.
        EXPECT_TRUE(row.name.front() >= 'a' && row.name.front() <= 'z') << row.name;
        // The cast matters where char is signed: a byte above 127 would reach isalnum as a
        // negative number, which is undefined.
        for (char c : row.name)
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << row.name;
        EXPECT_NE(row.name, row.control) << row.control;
        // One line of Japanese text, ending as a sentence does.
        const QString help = QString::fromUtf8(row.help.data(), qsizetype(row.help.size()));
        EXPECT_FALSE(help.isEmpty()) << row.control;
        EXPECT_FALSE(help.contains(QLatin1Char('\n'))) << row.control;
        EXPECT_TRUE(help.endsWith(QStringLiteral("。"))) << row.control;
    }
    EXPECT_EQ(ids::Text2_0.row().name, "fareFolder");
    EXPECT_EQ(ids::Text2_1.row().name, "tapeFolder");
}

// A selected button is stored as -1, not 1. The map entry is made even when a button adds 0, so a
// group with no selected button shows up with a count of 0 and fails, just as one with two does.
TEST(OptionTable, EachGroupHasOneSelectedButtonAtFirstStart) {
    std::map<std::string_view, int> selected;
    for (const OptionRow& row : optionTable())
        if (row.kind == OptionKind::Choice) selected[row.frame] += row.defaultValue == -1 ? 1 : 0;
    EXPECT_EQ(selected.size(), 9u);
    for (const auto& [group, count] : selected) EXPECT_EQ(count, 1) << group;
}

// Frames, options and rules refer to each other by name, so a misspelt name is found here when the
// test runs. An option also carries a page of its own, which must agree with the page of its
// frame.
TEST(OptionTable, FramesAndRulesNameWhatExists) {
    for (const OptionRow& row : optionTable()) {
        const FrameRow* frame = findFrame(row.frame);
        ASSERT_NE(frame, nullptr) << row.control;
        EXPECT_EQ(frame->page, row.page) << row.control;
    }
    // An empty parent marks a frame that is not inside another one.
    for (const FrameRow& frame : optionFrames())
        if (!frame.parent.empty()) {
            EXPECT_NE(findFrame(frame.parent), nullptr) << frame.name;
        }
    for (const OptionRule& rule : optionRules())
        EXPECT_TRUE(findFrame(rule.target) || findOption(rule.target)) << rule.target;
}

TEST(OptionTable, RestoreOrderNamesEveryOptionOnce) {
    std::set<std::size_t> seen;
    for (OptionId id : restoreOrder()) EXPECT_TRUE(seen.insert(id.index()).second);
    // Each sound group's playing mode is restored before its choice of sound.
    auto place = [](OptionId id) {
        // The order is held in a local so that the search and the subtraction work on the same
        // sequence. An id that is not in it would get the length of the order as its place.
        const auto order = restoreOrder();
        return std::find(order.begin(), order.end(), id) - order.begin();
    };
    EXPECT_LT(place(ids::Option6_1), place(ids::Option2_0));
    EXPECT_LT(place(ids::Option7_1), place(ids::Option2_2));
}

TEST(OptionsStore, StartsAtTheDesignedValues) {
    OptionsStore store;
    EXPECT_EQ(store.value(ids::Command5_0), 0x00008000);  // start-up sets the default later
    EXPECT_EQ(store.value(ids::Command5_2), 0x00C0FFC0);
    EXPECT_TRUE(store.checked(ids::Check1));
    // -1 is a list with nothing chosen; 0 is its first entry.
    EXPECT_EQ(store.value(ids::Combo6), -1);
    EXPECT_EQ(store.value(ids::Combo1), 0);
    EXPECT_TRUE(store.selected(ids::Option6_1));
    EXPECT_EQ(store.text(ids::Text2_0), QString());
}

// The cases sit on both sides of each limit. A check box takes 0 or 1, an option button -1 but not
// 1, a colour 0 to 0x00FFFFFF, and a list -1 up to its last index, so 149 passes for Combo1 and
// 150 does not. Texts refuse numbers altogether.
TEST(OptionsStore, RefusesWhatTheControlWouldNotTake) {
    struct Case {
        OptionId id;
        std::int32_t value;
        bool taken;
    } cases[] = {
        {ids::Check3_3, 1, true},
        {ids::Check3_3, 2, false},
        {ids::Check3_3, -1, false},
        {ids::Option6_0, -1, true},
        {ids::Option6_0, 1, false},
        {ids::Combo1, 149, true},
        {ids::Combo1, 150, false},
        {ids::Combo1, -1, true},
        {ids::Combo1, -2, false},
        {ids::Combo4_0, 22, true},
        {ids::Combo4_0, 23, false},
        {ids::Combo2, 11, true},
        {ids::Combo2, 12, false},
        {ids::Combo6, 2, true},
        {ids::Combo6, 3, false},
        {ids::Combo3, 4, true},
        {ids::Combo3, 5, false},
        {ids::Combo5, 4, false},
        {ids::Command9_1, 0x00FFFFFF, true},
        {ids::Command9_1, 0x01000000, false},
        {ids::Command9_1, -1, false},
        {ids::Text2_0, 0, false},
        {ids::Label10, 1, false},
    };
    for (const Case& c : cases) {
        // A fresh store for each case keeps an accepted write from changing what the next case
        // starts with.
        OptionsStore store;
        const OptionId id = c.id;
        const std::int32_t before = store.value(id);
        int announced = 0;
        QObject::connect(&store, &OptionsStore::changed, [&](OptionId) { ++announced; });
        EXPECT_EQ(store.setValue(id, c.value), c.taken) << id.row().control << " " << c.value;
        EXPECT_EQ(store.value(id), c.taken ? c.value : before)
            << id.row().control << " " << c.value;
        // Announcements are checked for refusals alone, because an accepted write has no fixed
        // number of them: selecting an option button may also announce the one it clears.
        if (!c.taken) {
            EXPECT_EQ(announced, 0) << id.row().control;
        }
    }
    OptionsStore store;
    // By row, a list refuses a text (by its typed id, such a write does not build).
    EXPECT_FALSE(store.setText(OptionId(ids::Combo1), QStringLiteral("3")));
    // The path has a character outside ASCII, which must come back unchanged.
    EXPECT_TRUE(store.setText(ids::txtSelectSound_9, QStringLiteral("/tmp/二.wav")));
    EXPECT_EQ(store.text(ids::txtSelectSound_9), QStringLiteral("/tmp/二.wav"));
}

// The group is the frame, not the control name: Option2_0 and Option2_1 exclude each other, while
// Option2_2 keeps its own selection.
TEST(OptionsStore, OptionButtonsOfOneFrameAreOneGroup) {
    OptionsStore store;
    std::vector<OptionId> announced;
    QObject::connect(&store, &OptionsStore::changed, [&](OptionId id) { announced.push_back(id); });
    EXPECT_TRUE(store.setValue(ids::Option2_1, -1));
    EXPECT_FALSE(store.selected(ids::Option2_0));
    EXPECT_TRUE(store.selected(ids::Option2_1));
    // The pre-announcement pair shares the name but not the frame.
    EXPECT_TRUE(store.selected(ids::Option2_2));
    // The cleared button is announced before the newly selected one. Listeners hear of both
    // changes from a single write.
    EXPECT_EQ(announced, (std::vector<OptionId>{ids::Option2_0, ids::Option2_1}));

    // Clearing the selected button leaves the group without a selection.
    announced.clear();
    // Writing 0 does not hand the selection to the neighbour, so just this button is announced.
    EXPECT_TRUE(store.setValue(ids::Option2_1, 0));
    EXPECT_FALSE(store.selected(ids::Option2_0));
    EXPECT_EQ(announced, (std::vector<OptionId>{ids::Option2_1}));
    // Writing what is already there announces nothing.
    announced.clear();
    // The result is true although nothing changes: it tells whether the value was acceptable, not
    // whether it was new.
    EXPECT_TRUE(store.setValue(ids::Option2_1, 0));
    EXPECT_TRUE(announced.empty());
}

TEST(OptionRules, ControlsAndFramesFollowTheirSwitches) {
    OptionsStore store;
    // First start: the information-digit lists and the preview frames are off, the label
    // frame is on, the picture frames are hidden.
    EXPECT_EQ(targetState(store, "Frame3"), (TargetState{true, true}));
    // The pair {false, true} is a control that is off but still visible; {false, false} is hidden
    // as well.
    EXPECT_EQ(targetState(store, ids::Combo4_0), (TargetState{false, true}));
    EXPECT_EQ(targetState(store, ids::Check3_4), (TargetState{false, true}));
    EXPECT_EQ(targetState(store, "Frame6(1)"), (TargetState{false, false}));
    EXPECT_EQ(targetState(store, "Frame10"), (TargetState{false, false}));
    EXPECT_EQ(targetState(store, ids::Check3_0), (TargetState{true, true}));

    // Four switches change in turn, and the states are then read straight from the store with no
    // refresh call in between.
    store.setValue(ids::Check1, 0);
    store.setValue(ids::Check3_3, 1);
    store.setValue(ids::Option3_1, -1);
    store.setValue(ids::chkUseSeiriPrev, 1);
    EXPECT_EQ(targetState(store, "Frame3"), (TargetState{false, true}));
    EXPECT_EQ(targetState(store, ids::Combo4_3), (TargetState{true, true}));
    EXPECT_EQ(targetState(store, ids::Combo4_4), (TargetState{true, true}));
    // This list stays off while two others have come on, so the lists do not all hang on one
    // switch.
    EXPECT_EQ(targetState(store, ids::Combo4_0), (TargetState{false, true}));
    EXPECT_EQ(targetState(store, "Frame6(2)"), (TargetState{true, true}));
    EXPECT_EQ(targetState(store, "Frame7"), (TargetState{true, true}));
}

}  // namespace
