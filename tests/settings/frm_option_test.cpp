/*
 * Checks that the options dialog and its store stay in step in both directions: a change to a
 * control must reach the store at once, and a value given to the store must show in the control.
 * Many tests walk the option table or name single options by id, so they also check that the
 * dialog was built from that table. Further tests follow the switches that enable, disable, show
 * or hide other controls and frames, whether the change comes from a click or from the store. The
 * fixture loads the dialog without showing it, so visibility is mostly asked in ways that do not
 * need a shown window.
 */
#include <gtest/gtest.h>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>
#include <functional>

#include "controls/kv_degit.h"
#include "options/option_ids.h"
#include "options/option_rules.h"
#include "options/options_store.h"
#include "preview/loaded_plugin.h"
#include "settings/bound_controls.h"
#include "settings/frm_option.h"
#include "tests/support/fakes.h"

namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Each test gets its own store, plugin and dialog, so values set in one test do not reach the
// next. The dialog is constructed from the other two and has to stay declared after them.
class FrmOptionTest : public ::testing::Test {
protected:
    FixedClock clock{QDateTime(QDate(2026, 3, 5), QTime(9, 30))};
    OptionsStore store;
    LoadedPlugin plugin;
    frmOption dialog{store, plugin};
    void SetUp() override { dialog.Load(); }
    // Finds a child by object name. The result is null when the name or the class does not match,
    // and most callers use it unchecked.
    template <class W>
    W* widget(const char* frame) {
        return dialog.findChild<W*>(QString::fromLatin1(frame));
    }
    // Chosen when the argument is an OptionId. The cast gives null if the option's control is of
    // another class than W.
    template <class W>
    W* widget(OptionId id) {
        return qobject_cast<W*>(dialog.control(id));
    }
};

TEST_F(FrmOptionTest, ControlsAreMadeFromTheTableWithTheirDesignValues) {
    for (OptionId id : OptionId::all()) {
        const OptionRow& row = id.row();
        // Looked up by name and by id: both ways have to lead to the same widget, or tests using
        // one would check something else than tests using the other.
        QWidget* w = dialog.findChild<QWidget*>(qs(row.control));
        ASSERT_NE(w, nullptr) << row.control;
        EXPECT_EQ(w, dialog.control(id)) << row.control;
        // Each control sits in the frame the table names.
        QWidget* frame = w->parentWidget();
        while (frame && !qobject_cast<QGroupBox*>(frame)) frame = frame->parentWidget();
        ASSERT_NE(frame, nullptr) << row.control;
        EXPECT_EQ(frame->objectName(), qs(row.frame)) << row.control;
        // The kind decides how the value is read: a ticked check box is 1, a selected option
        // button is -1, and a list holds the index of its line. The static casts rely on the
        // table's kind matching the widget's class.
        switch (row.kind) {
            case OptionKind::Check:
                EXPECT_EQ(static_cast<QCheckBox*>(w)->isChecked(), row.initialValue() == 1);
                break;
            case OptionKind::Choice:
                EXPECT_EQ(static_cast<QRadioButton*>(w)->isChecked(), row.initialValue() == -1);
                break;
            case OptionKind::Position:
                EXPECT_EQ(static_cast<QComboBox*>(w)->currentIndex(), row.initialValue())
                    << row.control;
                break;
            case OptionKind::Colour:
                EXPECT_EQ(buttonColour(w), row.initialValue()) << row.control;
                break;
            case OptionKind::Path:
                EXPECT_EQ(static_cast<QLineEdit*>(w)->text(), QString()) << row.control;
                break;
            // Text rows are not compared here. LoadFillsTheLists checks the one that holds the
            // date.
            case OptionKind::Text:
                break;
        }
    }
    // These controls wait for their check boxes, which are off at first, so they must start
    // disabled although nobody has clicked anything yet.
    for (OptionId id : std::initializer_list<OptionId>{ids::Combo4_0, ids::Combo4_1, ids::Combo4_2,
                                                       ids::Combo4_3, ids::Combo4_4, ids::Check3_4})
        EXPECT_FALSE(widget<QWidget>(id)->isEnabled()) << id.row().control;
    EXPECT_TRUE(widget<QWidget>(ids::Check3_0)->isEnabled());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("オプション"));
    // Load() fills the dialog but must not open it.
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(FrmOptionTest, EveryOptionControlShowsItsHelpLineAsItsTooltip) {
    for (OptionId id : OptionId::all())
        EXPECT_EQ(dialog.control(id)->toolTip(), qs(id.row().help)) << id.row().control;
    // Resting the pointer on a control shows it, on a disabled one too.
    dialog.show();
    // A mixture of control classes, among them Combo4_0, which is disabled at this point; the
    // check after the loop makes sure of that.
    for (OptionId id : std::initializer_list<OptionId>{ids::Check3_0, ids::Combo4_0, ids::Text2_1,
                                                       ids::Command9_2, ids::Option2_1}) {
        QWidget* w = dialog.control(id);
        // The event is sent straight to the control, so the test neither moves the pointer nor
        // waits for the usual delay. The point is given twice, in the control's own coordinates
        // and in those of the screen.
        QHelpEvent rest(QEvent::ToolTip, QPoint(4, 4), w->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(w, &rest);
        EXPECT_TRUE(QToolTip::isVisible()) << id.row().control;
        // Comparing the text as well as the visibility tells this tip from one still showing for
        // the control before.
        EXPECT_EQ(QToolTip::text(), qs(id.row().help)) << id.row().control;
        QToolTip::hideText();
    }
    EXPECT_FALSE(dialog.control(ids::Combo4_0)->isEnabled());
    EXPECT_EQ(dialog.control(ids::Check3_0)->toolTip(),
              QStringLiteral("停留所の順番（区間・個数）を指定したコマに表示します。"));
}

TEST_F(FrmOptionTest, LoadFillsTheLists) {
    auto* cells = widget<QComboBox>(ids::Combo4_3);
    // Fatal, because the lines below read single items. Line n holds the number n + 1: index 0
    // reads "1" and index 22 reads "23".
    ASSERT_EQ(cells->count(), 23);
    EXPECT_EQ(cells->itemText(0), QStringLiteral("1"));
    EXPECT_EQ(cells->itemText(22), QStringLiteral("23"));
    EXPECT_EQ(widget<QComboBox>(ids::Combo1)->count(), 150);
    EXPECT_EQ(widget<QComboBox>(ids::Combo4_4)->itemText(149), QStringLiteral("150"));
    auto* styles = widget<QComboBox>(ids::Combo2);
    ASSERT_EQ(styles->count(), 12);
    EXPECT_EQ(styles->itemText(0), QStringLiteral("1,2,3... 23 （既定の表示）"));
    EXPECT_EQ(styles->itemText(1), QStringLiteral("0,1,2... 22"));
    EXPECT_EQ(styles->itemText(11), QStringLiteral("(無地)、2,3... 23"));
    EXPECT_EQ(styles->currentIndex(), 0);
    // The date is that of the fixture's clock, 5 March 2026, with month and day filled up to two
    // digits. Store and label are checked separately, as either could be missed.
    EXPECT_EQ(store.text(ids::Label10), QStringLiteral("2026/03/05"));
    EXPECT_EQ(widget<QLabel>(ids::Label10)->text(), QStringLiteral("2026/03/05"));
    // -1 means that no line is chosen, which differs from index 0, the first line.
    EXPECT_EQ(store.value(ids::Combo3), -1);
    EXPECT_EQ(widget<QComboBox>(ids::Combo3)->currentIndex(), -1);
    EXPECT_EQ(widget<QComboBox>(ids::Combo6)->count(), 3);
}

TEST_F(FrmOptionTest, OnlyOkClosesTheDialog) {
    dialog.setModal(false);
    dialog.show();
    // Escape ends in reject(), while the window's close sends a close event; these are two
    // separate ways out, and both must be refused. close() returns false when the event was not
    // accepted.
    dialog.reject();  // Escape
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.close());  // the window's close
    EXPECT_TRUE(dialog.isVisible());
    widget<QPushButton>("Command4")->click();
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(FrmOptionTest, WhatTheUserDoesIsInTheStoreAtOnce) {
    // The box is off at first, so one click ticks it.
    widget<QCheckBox>(ids::Check3_3)->click();
    EXPECT_TRUE(store.checked(ids::Check3_3));
    // Selecting one option has to clear the other in the store as well as on the screen, or the
    // store would hold two selected options of one group.
    widget<QRadioButton>(ids::Option6_0)->click();
    EXPECT_TRUE(store.selected(ids::Option6_0));
    EXPECT_FALSE(store.selected(ids::Option6_1));
    EXPECT_FALSE(widget<QRadioButton>(ids::Option6_1)->isChecked());
    // A click on the selected button keeps it selected.
    widget<QRadioButton>(ids::Option6_0)->click();
    EXPECT_TRUE(widget<QRadioButton>(ids::Option6_0)->isChecked());
    EXPECT_TRUE(store.selected(ids::Option6_0));
    // The store keeps the index of the line, not its text.
    widget<QComboBox>(ids::Combo1)->setCurrentIndex(29);
    EXPECT_EQ(store.value(ids::Combo1), 29);
    auto* path = widget<QLineEdit>(ids::txtSelectSound_9);
    // No Enter is sent and the focus is not moved away afterwards, so the store has to follow the
    // typing itself.
    path->setFocus();
    QTest::keyClicks(path, QStringLiteral("/tmp/a.wav"));
    EXPECT_EQ(store.text(ids::txtSelectSound_9), QStringLiteral("/tmp/a.wav"));
}

// Whatever changes a control, the store follows: a click, the program's setChecked or setText,
// and an accessibility action or text edit as a screen reader sends it.
TEST_F(FrmOptionTest, EveryKindOfControlTakesItsValueWhateverChangesIt) {
    // Runs the toggle action of the accessibility interface, without any mouse or key event.
    const auto toggleAction = [](QWidget* w) {
        QAccessible::queryAccessibleInterface(w)->actionInterface()->doAction(
            QAccessibleActionInterface::toggleAction());
    };
    using Change = std::function<void(QAbstractButton*)>;
    // Four ways to press a button. Three of them reverse its state, while setChecked always asks
    // for "on", so the steps below have to start from a button that is off.
    const struct {
        const char* how;
        Change put;
    } ways[] = {
        {"click", [](QAbstractButton* b) { b->click(); }},
        {"setChecked", [](QAbstractButton* b) { b->setChecked(true); }},
        {"toggle", [](QAbstractButton* b) { b->toggle(); }},
        {"accessibility", [&](QAbstractButton* b) { toggleAction(b); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        // An option button: its group never shows two down, and the selected one stays down.
        store.setValue(ids::Option6_0, -1);
        // The store was just given the first option, so the second is up in each round and the
        // press has something to change.
        auto* first = widget<QRadioButton>(ids::Option6_0);
        auto* second = widget<QRadioButton>(ids::Option6_1);
        way.put(second);
        EXPECT_TRUE(store.selected(ids::Option6_1));
        EXPECT_FALSE(store.selected(ids::Option6_0));
        EXPECT_TRUE(second->isChecked());
        EXPECT_FALSE(first->isChecked());
        // Pressing the selected option again must change nothing. For toggle() and the
        // accessibility action this means that the group refuses to let its last selected button
        // go up.
        way.put(second);
        EXPECT_TRUE(second->isChecked());
        EXPECT_TRUE(store.selected(ids::Option6_1));

        // The round before left the box ticked. Without this reset click() and toggle() would
        // untick it, and the check would fail.
        store.setValue(ids::Check3_3, 0);
        way.put(widget<QCheckBox>(ids::Check3_3));
        EXPECT_TRUE(store.checked(ids::Check3_3));

        // The page buttons and the sound page's two buttons show their page.
        for (int i : {3, 0, 4}) {
            // The page order ends on 4 because the sound frames tested next lie on that page.
            // isVisibleTo() asks whether a widget would show if the dialog did, so the dialog can
            // stay closed. The temporary byte array lives until the call is over, which is long
            // enough for the pointer.
            way.put(
                widget<QPushButton>(QStringLiteral("Option1(%1)").arg(i).toLatin1().constData()));
            EXPECT_TRUE(
                widget<QGroupBox>(QStringLiteral("Frame1(%1)").arg(i).toLatin1().constData())
                    ->isVisibleTo(&dialog));
            for (int j = 0; j < 6; ++j)
                EXPECT_EQ(
                    widget<QPushButton>(QStringLiteral("Option1(%1)").arg(j).toLatin1().constData())
                        ->isChecked(),
                    i == j);
        }
        // Option5(1) is the button already down in a new dialog, so the first press of the first
        // round must leave it down. Later rounds start with Option5(0) down.
        for (int i : {1, 0}) {
            way.put(
                widget<QPushButton>(QStringLiteral("Option5(%1)").arg(i).toLatin1().constData()));
            EXPECT_TRUE(
                widget<QGroupBox>(QStringLiteral("Frame2(%1)").arg(i).toLatin1().constData())
                    ->isVisibleTo(&dialog));
        }
    }
    // A path box set by the program, and edited through the accessibility bus.
    auto* path = widget<QLineEdit>(ids::txtSelectSound_9);
    // The character outside ASCII shows that the path arrives whole and not only its Latin part.
    path->setText(QStringLiteral("/tmp/一.wav"));
    EXPECT_EQ(store.text(ids::txtSelectSound_9), QStringLiteral("/tmp/一.wav"));
    // The range from 0 to the text's length replaces everything. Length counts QString's units and
    // not bytes: "/tmp/一.wav" has 10, though it takes 12 bytes in UTF-8.
    QAccessible::queryAccessibleInterface(path)->editableTextInterface()->replaceText(
        0, int(path->text().size()), QStringLiteral("/tmp/二.wav"));
    EXPECT_EQ(store.text(ids::txtSelectSound_9), QStringLiteral("/tmp/二.wav"));
}

TEST_F(FrmOptionTest, WhatTheStoreIsGivenShowsInTheControls) {
    store.setValue(ids::Check3_3, 1);
    EXPECT_TRUE(widget<QCheckBox>(ids::Check3_3)->isChecked());
    // A stored group with no selection stays without one.
    store.setValue(ids::Option6_1, 0);
    // Clearing one option must not select the other, so the store can put the group in a state
    // with nothing down.
    EXPECT_FALSE(widget<QRadioButton>(ids::Option6_0)->isChecked());
    EXPECT_FALSE(widget<QRadioButton>(ids::Option6_1)->isChecked());
    store.setValue(ids::Command9_1, 0x00123456);
    // Reading back the same number shows that no part of the colour is swapped or lost on the way
    // to the button.
    EXPECT_EQ(buttonColour(widget<QPushButton>(ids::Command9_1)), 0x00123456);
    store.setValue(ids::Combo1, 29);
    EXPECT_EQ(widget<QComboBox>(ids::Combo1)->currentIndex(), 29);
    // Past the list: refused, the list keeps its line.
    EXPECT_FALSE(store.setValue(ids::Combo1, 150));
    EXPECT_EQ(widget<QComboBox>(ids::Combo1)->currentIndex(), 29);
    store.setValue(ids::Combo1, -1);
    EXPECT_EQ(widget<QComboBox>(ids::Combo1)->currentIndex(), -1);
    store.setText(ids::txtSelectSound_9, QStringLiteral("/tmp/二.wav"));
    EXPECT_EQ(widget<QLineEdit>(ids::txtSelectSound_9)->text(), QStringLiteral("/tmp/二.wav"));
}

TEST_F(FrmOptionTest, FramesFollowTheirSwitchesByClickAndByStore) {
    auto* labels = widget<QGroupBox>("Frame3");
    auto* offPicture = widget<QGroupBox>("Frame6(0)");
    // This local name hides the fixture's member plugin for the rest of the test; here it is the
    // frame and not the loaded plugin.
    auto* plugin = widget<QGroupBox>("Frame10");
    ASSERT_TRUE(labels && offPicture && plugin);
    EXPECT_TRUE(labels->isEnabled());
    EXPECT_FALSE(offPicture->isEnabled());
    // isHidden() looks at the widget's own state. isVisible() would be false for all of these
    // frames, since the dialog is not shown.
    EXPECT_TRUE(offPicture->isHidden());
    EXPECT_TRUE(plugin->isHidden());

    widget<QCheckBox>(ids::Check1)->click();
    EXPECT_FALSE(labels->isEnabled());
    // The list lies under the same switch and has to go grey with the frame.
    EXPECT_FALSE(widget<QComboBox>(ids::Combo2)->isEnabled());
    // No click happens here, so the frame has to follow the store's change by itself.
    store.setValue(ids::Check1, 1);  // as a restore does
    EXPECT_TRUE(labels->isEnabled());

    widget<QRadioButton>(ids::Option3_1)->click();
    EXPECT_TRUE(offPicture->isEnabled());
    EXPECT_FALSE(offPicture->isHidden());
    // Only the new selection is written. That the frame disappears shows that selecting Option3_0
    // also ends the effect of Option3_1.
    store.setValue(ids::Option3_0, -1);
    EXPECT_TRUE(offPicture->isHidden());

    widget<QCheckBox>(ids::Check3_3)->click();
    EXPECT_TRUE(widget<QComboBox>(ids::Combo4_3)->isEnabled());
    EXPECT_TRUE(widget<QComboBox>(ids::Combo4_4)->isEnabled());
    widget<QCheckBox>(ids::Check3_3)->click();
    EXPECT_FALSE(widget<QComboBox>(ids::Combo4_4)->isEnabled());

    store.setValue(ids::chkUseSeiriPrev, 1);
    EXPECT_FALSE(plugin->isHidden());
    EXPECT_FALSE(widget<QGroupBox>("Frame7")->isHidden());
}

TEST_F(FrmOptionTest, EachSwitchEnablesExactlyItsOwnControls) {
    // Takes the state of all controls in the order of OptionId::all(). The loop below finds a
    // control in this list by its index(), so the two orders have to agree.
    const auto enabledControls = [&] {
        std::vector<bool> enabled;
        for (OptionId id : OptionId::all()) enabled.push_back(dialog.control(id)->isEnabled());
        return enabled;
    };
    // Each case lists all controls its switch may change. A control missing here, or one too many,
    // fails the comparison of the whole list.
    const struct {
        OptionId source;
        std::vector<OptionId> dependants;
    } cases[] = {
        {ids::Check1,
         {ids::Command5_0, ids::Command5_1, ids::Command5_2, ids::Combo2, ids::Check2}},
        {ids::Check3_0, {ids::Combo4_0, ids::Check3_4}},
        {ids::Check3_1, {ids::Combo4_1}},
        {ids::Check3_2, {ids::Combo4_2}},
        {ids::Check3_3, {ids::Combo4_3, ids::Combo4_4}},
        {ids::chkUseSeiriPrev,
         {ids::txtSeiriPlgDir, ids::Option4_0, ids::Option4_1, ids::Option4_2, ids::Label10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source.row().control);
        const std::vector<bool> before = enabledControls();
        widget<QCheckBox>(c.source)->click();
        std::vector<bool> expected = before;
        // The dependants are reversed, whatever their state was. Check1 is on at first, so its
        // five go from enabled to disabled, while Check3_0 is off and its two go the other way.
        for (OptionId d : c.dependants) expected[d.index()] = !before[d.index()];
        EXPECT_EQ(enabledControls(), expected);
        // The second click must bring back the starting state, which also lets the next case begin
        // from the same point.
        widget<QCheckBox>(c.source)->click();
        EXPECT_EQ(enabledControls(), before);
    }
    // "0から数える" switches nothing.
    widget<QCheckBox>(ids::Check3_0)->click();
    const std::vector<bool> before = enabledControls();
    widget<QCheckBox>(ids::Check3_4)->click();
    EXPECT_TRUE(store.checked(ids::Check3_4));
    EXPECT_EQ(enabledControls(), before);
}

TEST_F(FrmOptionTest, ARestoredLabelSwitchOffDisablesTheLabelOptionsOfANewDialog) {
    // The value is in the store before the dialog exists, and Load() is not called. The
    // constructor alone must therefore apply the switch, with no change signal to lean on.
    OptionsStore restored;
    restored.setValue(ids::Check1, 0);
    frmOption again{restored, plugin};
    for (OptionId id : std::initializer_list<OptionId>{ids::Command5_0, ids::Command5_1,
                                                       ids::Command5_2, ids::Combo2, ids::Check2})
        EXPECT_FALSE(again.control(id)->isEnabled()) << id.row().control;
    // The switch itself has to stay usable, or the options could not be turned on again.
    EXPECT_TRUE(again.control(ids::Check1)->isEnabled());
}

TEST_F(FrmOptionTest, HidingThePictureFramesKeepsTheirValues) {
    // Option3_2 stays selected when Option3_0 is clicked further down, so it does not belong to
    // the same group as Option3_0 and Option3_1.
    widget<QRadioButton>(ids::Option3_1)->click();
    widget<QRadioButton>(ids::Option3_2)->click();
    auto* path = widget<QLineEdit>(ids::txtSelectPanel_1);
    path->setFocus();
    QTest::keyClicks(path, QStringLiteral("/tmp/night.bmp"));
    widget<QRadioButton>(ids::Option3_0)->click();
    for (const char* frame : {"Frame6(0)", "Frame6(1)", "Frame6(2)"}) {
        EXPECT_TRUE(widget<QGroupBox>(frame)->isHidden()) << frame;
        EXPECT_FALSE(widget<QGroupBox>(frame)->isEnabled()) << frame;
    }
    // Hiding and disabling must touch neither the store nor the controls, so the selection and the
    // typed path are checked in both.
    EXPECT_TRUE(store.selected(ids::Option3_2));
    EXPECT_TRUE(widget<QRadioButton>(ids::Option3_2)->isChecked());
    EXPECT_EQ(path->text(), QStringLiteral("/tmp/night.bmp"));
    EXPECT_EQ(store.text(ids::txtSelectPanel_1), QStringLiteral("/tmp/night.bmp"));
    widget<QRadioButton>(ids::Option3_1)->click();
    // Selecting Option3_1 again brings the frame back with the earlier choice, without a second
    // click on Option3_2.
    EXPECT_FALSE(widget<QGroupBox>("Frame6(1)")->isHidden());
    EXPECT_TRUE(widget<QRadioButton>(ids::Option3_2)->isChecked());
}

TEST_F(FrmOptionTest, ThePreviewCellShowsTheDigitColours) {
    // Command8_1 gives the cell its digit colour and Command8_0 its background. The numbers
    // differ, so a mix-up of the two would show.
    store.setValue(ids::Command8_1, 0x00102030);
    EXPECT_EQ(dialog.previewCell()->BaseForeColor(), 0x00102030);
    store.setValue(ids::Command8_0, 0x00000080);
    EXPECT_EQ(dialog.previewCell()->BackColor(), 0x00000080);
}

}  // namespace
