/*
 * Checks what an accessibility client reads from the digit cells and the stop name lines. Each
 * test draws something through the control's own setters, then asks Qt's accessible interface for
 * the description and value, which must match the text as drawn and not the value that was passed
 * in. The last test listens to the events instead and counts one for each real change of the shown
 * text.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <functional>
#include <vector>

#include "controls/chimei_ctl_d.h"
#include "controls/chimei_ctl_dx.h"
#include "controls/kv_degit.h"
#include "tests/controls/accessibility_events.h"
#include "tests/support/fakes.h"

namespace {

QString q(const char16_t* s) { return QString::fromUtf16(s); }

// Qt keeps the interface in its own cache and owns it, so callers hold the plain pointer and must
// not delete it. It serves as long as the widget lives, which is why the tests fetch it once and
// read it again after each change.
QAccessibleInterface* reach(QWidget& w) { return QAccessible::queryAccessibleInterface(&w); }

// A fare cell as the panel makes it: three digits, named after its ticket number.
struct FareCellText : ::testing::Test {
    Kv_Degit cell;
    FareCellText() {
        cell.setKeta(3);
        cell.setAccessibleName(QStringLiteral("整理券 5"));
    }
};

// The cases run in order on one cell, so settings carry over from one to the next; a new case must
// undo what it does not want. Three positions decide the results: 12345 keeps its last three
// digits and shows "345".
TEST_F(FareCellText, IsAStaticTextNamedByItsWindowDescribedByItsDigits) {
    QAccessibleInterface* a = reach(cell);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::StaticText);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("整理券 5"));
    const struct {
        const char* what;
        std::function<void(Kv_Degit&)> act;
        const char* drawn;
    } cases[] = {
        {"a fare", [](Kv_Degit& c) { c.setValue(170); }, "170"},
        {"zero, blank in zero mode 0", [](Kv_Degit& c) { c.setValue(0); }, ""},
        {"a blank text", [](Kv_Degit& c) { c.setValue(QStringLiteral(" ")); }, " "},
        {"the lamp test", [](Kv_Degit& c) { c.ResetDegit(true); }, "888"},
        {"cleared", [](Kv_Degit& c) { c.ResetDegit(false); }, ""},
        {"more digits than positions", [](Kv_Degit& c) { c.setValue(12345); }, "345"},
        {"shifted",
         [](Kv_Degit& c) {
             // A shift of 1 leaves the last position blank, so 20 is drawn as "20 " with its
             // trailing space.
             c.setShift(1);
             c.setValue(20);
         },
         "20 "},
        {"zero filled",
         [](Kv_Degit& c) {
             // Takes back the shift of the case before, which would otherwise still move the
             // digits.
             c.setShift(0);
             // Filling to three digits turns 7 into "007".
             c.setFillZero(3);
             c.setValue(7);
         },
         "007"},
    };
    for (const auto& c : cases) {
        c.act(cell);
        EXPECT_EQ(cell.drawnText(), QString::fromUtf8(c.drawn)) << c.what;
        EXPECT_EQ(a->text(QAccessible::Description), QString::fromUtf8(c.drawn)) << c.what;
        EXPECT_EQ(a->text(QAccessible::Value), QString::fromUtf8(c.drawn)) << c.what;
    }
    // Reading the stored properties clears what was drawn.
    cell.setValue(170);
    // The empty bag holds no properties, so this also covers a load in which everything falls back
    // to its default.
    cell.ReadProperties(PropertyBag{});
    EXPECT_EQ(a->text(QAccessible::Description), QString());
}

// The order of the members matters: waits is built before line and destroyed after it, and a is
// fetched in the constructor body, once the line exists.
struct StopNameText : ::testing::Test {
    RecordingWaits waits;
    ChimeiCtl_DX line;
    QAccessibleInterface* a = nullptr;
    StopNameText() {
        line.resize(432, 56);
        line.setAccessibleName(QStringLiteral("停留所名"));
        a = reach(line);
    }
    QString described() const { return a->text(QAccessible::Description); }
};

// The prefix belongs to the name it was drawn with. setTsugiwaMode alone leaves the description as
// it is; the next SetChimei picks up the mode. Modes 1 and 2 both put "次は" in front, and mode 0
// drops it again.
TEST_F(StopNameText, IsAStaticTextDescribedByTheNameWithThePrefixItWasDrawnWith) {
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::StaticText);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("停留所名"));
    EXPECT_EQ(described(), QString());

    line.SetChimei(q(u"駅前"));
    EXPECT_EQ(described(), q(u"駅前"));
    EXPECT_EQ(a->text(QAccessible::Value), q(u"駅前"));
    // The prefix shows from the next name on, as it is drawn.
    line.setTsugiwaMode(1);
    EXPECT_EQ(described(), q(u"駅前"));
    line.SetChimei(q(u"市役所前"));
    EXPECT_EQ(described(), q(u"次は市役所前"));
    line.setTsugiwaMode(2);
    line.SetChimei(q(u"東京駅前のＡ丁目前"));
    EXPECT_EQ(described(), q(u"次は東京駅前のＡ丁目前"));
    line.setTsugiwaMode(0);
    line.SetChimei(q(u"中央通り"));
    EXPECT_EQ(described(), q(u"中央通り"));
}

TEST_F(StopNameText, WhatBlanksTheLineEmptiesTheDescription) {
    const std::vector<std::pair<const char*, std::function<void()>>> blanks = {
        {"an empty name", [&] { line.SetChimei(QString()); }},
        {"a new back colour", [&] { line.setBackColor(0x102030); }},
        {"a new appearance", [&] { line.setAppearance(0); }},
        {"the stored properties", [&] { line.ReadProperties(PropertyBag{}); }},
    };
    // A name is drawn and confirmed before each blanking step, since on a line that is already
    // empty the last check would pass without proving anything.
    for (const auto& [what, blank] : blanks) {
        line.SetChimei(q(u"駅前"));
        ASSERT_EQ(described(), q(u"駅前")) << what;
        blank();
        EXPECT_EQ(described(), QString()) << what;
    }
}

TEST(PlainStopNameText, NeverShowsAPrefix) {
    RecordingWaits waits;
    ChimeiCtl_D line;
    line.SetChimei(q(u"駅前"));
    QAccessibleInterface* a = reach(line);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::StaticText);
    EXPECT_EQ(a->text(QAccessible::Description), q(u"駅前"));
}

// A client that listens hears of every change of what a control shows, and of nothing else.
TEST(ShownTextEvents, AChangeOfTheShownTextIsAnnouncedOnce) {
    // Listening starts before the controls exist, so their first change is counted too. Events are
    // counted by object, which keeps the cell and the line apart.
    RecordingWaits waits;
    AccessibilityEvents events;
    ASSERT_TRUE(QAccessible::isActive());
    const auto described = [&](const QObject* o) {
        return events.count(o, QAccessible::DescriptionChanged);
    };

    Kv_Degit cell;
    cell.setKeta(3);
    cell.setValue(170);
    EXPECT_EQ(described(&cell), 1);
    events.clear();
    cell.setValue(QStringLiteral("170"));  // the same digits
    cell.setDegitForeColor(0x00FF00);      // another look, the same digits
    EXPECT_EQ(described(&cell), 0);
    cell.ResetDegit(false);
    EXPECT_EQ(described(&cell), 1);

    ChimeiCtl_DX line;
    line.SetChimei(q(u"駅前"));
    line.SetChimei(q(u"駅前"));
    // Two calls with the same name give one event.
    EXPECT_EQ(described(&line), 1);
    line.SetChimei(QString());
    line.setBackColor(0x102030);  // already blank
    // The count runs on from above: one for the name, one for blanking it, none for the colour set
    // on the blank line.
    EXPECT_EQ(described(&line), 2);
}

}  // namespace
