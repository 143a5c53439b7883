#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

#include "options/option_rules.h"
#include "options/options_store.h"

// Failures name the option's control.
inline void PrintTo(OptionId id, std::ostream* os) { *os << id.row().control; }

namespace {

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

TEST(OptionTable, EachGroupHasOneSelectedButtonAtFirstStart) {
    std::map<std::string_view, int> selected;
    for (const OptionRow& row : optionTable())
        if (row.kind == OptionKind::Choice) selected[row.frame] += row.defaultValue == -1 ? 1 : 0;
    EXPECT_EQ(selected.size(), 9u);
    for (const auto& [group, count] : selected) EXPECT_EQ(count, 1) << group;
}

TEST(OptionTable, FramesAndRulesNameWhatExists) {
    for (const OptionRow& row : optionTable()) {
        const FrameRow* frame = findFrame(row.frame);
        ASSERT_NE(frame, nullptr) << row.control;
        EXPECT_EQ(frame->page, row.page) << row.control;
    }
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
        const auto order = restoreOrder();
        return std::find(order.begin(), order.end(), id) - order.begin();
    };
    EXPECT_LT(place(opt("Option6(1)")), place(opt("Option2(0)")));
    EXPECT_LT(place(opt("Option7(1)")), place(opt("Option2(2)")));
}

TEST(OptionsStore, StartsAtTheDesignedValues) {
    OptionsStore store;
    EXPECT_EQ(store.value(opt("Command5(0)")), 0x00008000);  // start-up sets the default later
    EXPECT_EQ(store.value(opt("Command5(2)")), 0x00C0FFC0);
    EXPECT_EQ(store.value(opt("Check1")), 1);
    EXPECT_EQ(store.value(opt("Combo6")), -1);
    EXPECT_EQ(store.value(opt("Combo1")), 0);
    EXPECT_TRUE(store.selected(opt("Option6(1)")));
    EXPECT_EQ(store.text(opt("Text2(0)")), QString());
}

TEST(OptionsStore, RefusesWhatTheControlWouldNotTake) {
    struct Case {
        OptionId id;
        std::int32_t value;
        bool taken;
    } cases[] = {
        {opt("Check3(3)"), 1, true},
        {opt("Check3(3)"), 2, false},
        {opt("Check3(3)"), -1, false},
        {opt("Option6(0)"), -1, true},
        {opt("Option6(0)"), 1, false},
        {opt("Combo1"), 149, true},
        {opt("Combo1"), 150, false},
        {opt("Combo1"), -1, true},
        {opt("Combo1"), -2, false},
        {opt("Combo4(0)"), 22, true},
        {opt("Combo4(0)"), 23, false},
        {opt("Combo2"), 11, true},
        {opt("Combo2"), 12, false},
        {opt("Combo6"), 2, true},
        {opt("Combo6"), 3, false},
        {opt("Combo3"), 4, true},
        {opt("Combo3"), 5, false},
        {opt("Combo5"), 4, false},
        {opt("Command9(1)"), 0x00FFFFFF, true},
        {opt("Command9(1)"), 0x01000000, false},
        {opt("Command9(1)"), -1, false},
        {opt("Text2(0)"), 0, false},
        {opt("Label10"), 1, false},
    };
    for (const Case& c : cases) {
        OptionsStore store;
        const OptionId id = c.id;
        const std::int32_t before = store.value(id);
        int announced = 0;
        QObject::connect(&store, &OptionsStore::changed, [&](OptionId) { ++announced; });
        EXPECT_EQ(store.setValue(id, c.value), c.taken) << id.row().control << " " << c.value;
        EXPECT_EQ(store.value(id), c.taken ? c.value : before)
            << id.row().control << " " << c.value;
        if (!c.taken) {
            EXPECT_EQ(announced, 0) << id.row().control;
        }
    }
    OptionsStore store;
    EXPECT_FALSE(store.setText(opt("Combo1"), QStringLiteral("3")));
    EXPECT_TRUE(store.setText(opt("txtSelectSound(9)"), QStringLiteral("/tmp/二.wav")));
    EXPECT_EQ(store.text(opt("txtSelectSound(9)")), QStringLiteral("/tmp/二.wav"));
}

TEST(OptionsStore, OptionButtonsOfOneFrameAreOneGroup) {
    OptionsStore store;
    std::vector<OptionId> announced;
    QObject::connect(&store, &OptionsStore::changed, [&](OptionId id) { announced.push_back(id); });
    EXPECT_TRUE(store.setValue(opt("Option2(1)"), -1));
    EXPECT_EQ(store.value(opt("Option2(0)")), 0);
    EXPECT_EQ(store.value(opt("Option2(1)")), -1);
    // The pre-announcement pair shares the name but not the frame.
    EXPECT_EQ(store.value(opt("Option2(2)")), -1);
    EXPECT_EQ(announced, (std::vector<OptionId>{opt("Option2(0)"), opt("Option2(1)")}));

    // Clearing the selected button leaves the group without a selection.
    announced.clear();
    EXPECT_TRUE(store.setValue(opt("Option2(1)"), 0));
    EXPECT_EQ(store.value(opt("Option2(0)")), 0);
    EXPECT_EQ(announced, (std::vector<OptionId>{opt("Option2(1)")}));
    // Writing what is already there announces nothing.
    announced.clear();
    EXPECT_TRUE(store.setValue(opt("Option2(1)"), 0));
    EXPECT_TRUE(announced.empty());
}

TEST(OptionRules, ControlsAndFramesFollowTheirSwitches) {
    OptionsStore store;
    // First start: the information-digit lists and the preview frames are off, the label
    // frame is on, the picture frames are hidden.
    EXPECT_EQ(targetState(store, "Frame3"), (TargetState{true, true}));
    EXPECT_EQ(targetState(store, opt("Combo4(0)")), (TargetState{false, true}));
    EXPECT_EQ(targetState(store, opt("Check3(4)")), (TargetState{false, true}));
    EXPECT_EQ(targetState(store, "Frame6(1)"), (TargetState{false, false}));
    EXPECT_EQ(targetState(store, "Frame10"), (TargetState{false, false}));
    EXPECT_EQ(targetState(store, opt("Check3(0)")), (TargetState{true, true}));

    store.setValue(opt("Check1"), 0);
    store.setValue(opt("Check3(3)"), 1);
    store.setValue(opt("Option3(1)"), -1);
    store.setValue(opt("chkUseSeiriPrev"), 1);
    EXPECT_EQ(targetState(store, "Frame3"), (TargetState{false, true}));
    EXPECT_EQ(targetState(store, opt("Combo4(3)")), (TargetState{true, true}));
    EXPECT_EQ(targetState(store, opt("Combo4(4)")), (TargetState{true, true}));
    EXPECT_EQ(targetState(store, opt("Combo4(0)")), (TargetState{false, true}));
    EXPECT_EQ(targetState(store, "Frame6(2)"), (TargetState{true, true}));
    EXPECT_EQ(targetState(store, "Frame7"), (TargetState{true, true}));
}

}  // namespace
