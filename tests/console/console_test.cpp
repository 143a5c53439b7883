/*
 * Drives the fare console through its keys, lists, sliders and commands and checks what reaches
 * the panel, the sound player, the settings record and the message boxes. Most tests write small
 * route files, load one by route and section, act on a control and then compare recorded effects.
 * Those effects collect in lists held by the ConsoleTest fixture, such as log, sounds and
 * boxes.shown, so a test empties a list just before the action it wants to see alone. Comparing a
 * whole list proves the order of the effects and also that nothing else happened. The first two
 * tests need no window and check the keypad entry and the version text directly.
 */
#include <gtest/gtest.h>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "console/console_input.h"
#include "console/entry_frame.h"
#include "options/option_ids.h"
#include "platform/cp932.h"
#include "reslib/resource_library.h"
#include "settings/control_panel_record.h"
#include "tests/console/console_fixture.h"
#include "tests/support/accessible.h"
#include "tests/support/find_control.h"

namespace {

// The cases fix the rules of entry. A route holds at most five digits and a section three, and
// further digits are dropped, so 123456 stays 12345. Digits typed before any selector go to the
// section. Pressing a selector empties its own field and leaves the other alone: R12S3R4 ends with
// route 4 and section 3, and R12S34S with no section. Leading zeros are kept as typed.
TEST(Keypad, SequencesFillTheRouteAndTheSection) {
    struct Case {
        const char* keys;  // R = "系統", S = "区間"
        const char *route, *section;
    } cases[] = {
        {"R12S3", "12", "3"},       {"R123456", "12345", ""},   {"S4567", "", "456"},
        {"789", "", "789"},         {"R12S3R4", "4", "3"},      {"R12S34S", "12", ""},
        {"R00012S0", "00012", "0"}, {"R99999S999R", "", "999"},
    };
    for (const Case& c : cases) {
        KeypadEntry e;
        // Each case starts from a fresh entry. The letters R and S become the two selector codes,
        // and a digit character becomes its value by subtracting '0', so '7' is passed as 7.
        for (const char* k = c.keys; *k; ++k)
            applyKeypadKey(e, *k == 'R' ? kRouteKey : *k == 'S' ? kSectionKey : *k - '0');
        EXPECT_EQ(e.route, QString::fromLatin1(c.route)) << c.keys;
        EXPECT_EQ(e.section, QString::fromLatin1(c.section)) << c.keys;
    }
}

// Program name and year are passed in, so the expected text depends neither on the clock nor on
// the name of the test program.
TEST(VersionBox, TextNamesTheModelAndTheRelease) {
    EXPECT_EQ(versionText(QStringLiteral("fareunit"), 2026),
              QStringLiteral("機種：fareunit\r\n"
                             "バージョン：4.0.0  ServiceRelease 1\r\n"
                             "\r\n"
                             "路線バス運賃表示器シミュレーター fareunit\r\n"
                             "Copyright (C) fareunit 開発チーム 2026\r\n"));
}

// The darkest and the lightest grey level a widget shows inside its window.
std::pair<int, int> greyRange(QWidget* w) {
    // The picture is taken from the window, so the widget's rectangle has to be turned into window
    // coordinates first. What the parents paint behind the widget is then part of the range too.
    const QRect place(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    const QImage image = w->window()->grab(place).toImage();
    // The limits start crossed over, so the first pixel sets both. An empty picture would return
    // {255, 0}, which fails both the test for dark text and the test for light text instead of
    // passing unnoticed.
    int low = 255, high = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int g = qGray(image.pixel(x, y));
            low = qMin(low, g);
            high = qMax(high, g);
        }
    return {low, high};
}

TEST_F(ConsoleTest, TheConsolesLookStaysOffTheBoxesItOwns) {
    // The console's labels are white on black; a question box owned by the console keeps the
    // ordinary dark text on its light face.
    QMessageBox box(QMessageBox::Question, QStringLiteral("トワリムの終了確認"),
                    QStringLiteral("トワリムを終了しますか？"), QMessageBox::Yes | QMessageBox::No,
                    &console);
    // A non-modal box lets the test run on. It is shown so that it gets its final style before it
    // is grabbed.
    box.setModal(false);
    box.show();  // offscreen: polished as on screen, and nothing waits for an answer
    // The box may hold other labels, for instance for its icon, so the right one is found by its
    // text. The assertion after the loop stops the test before a null label could be measured.
    QLabel* text = nullptr;
    for (QLabel* label : box.findChildren<QLabel*>())
        if (label->text() == QStringLiteral("トワリムを終了しますか？")) text = label;
    ASSERT_NE(text, nullptr);
    EXPECT_LT(greyRange(text).first, 80);  // dark glyphs
    // White glyphs on the console.
    EXPECT_GT(greyRange(&control<QLabel>(console, "Label1(0)")).second, 200);
}

class Console : public ConsoleTest {
protected:
    // Records the version box.
    class Library : public ResourceLibrary {
    public:
        // Puts this object in the place of the resource library for as long as it lives, so a test
        // only has to declare a Library before it presses the button.
        ScopedReplacement<ResourceLibrarySeam> installed_{this};
        Library() {}
        // Notes the arguments and asks for the panel's state at the moment of the call, because
        // the panel is enabled again by the time the test can look. The panelEnabled function must
        // be set beforehand: calling an empty std::function throws.
        std::int32_t Call_dlg110(QWidget* owner, std::int32_t kind,
                                 const QByteArray& text) override {
            calls.push_back({owner, kind, text, panelEnabled()});
            return 1;
        }
        // One recorded call. The fields stand in the order in which Call_dlg110 fills them, and
        // panelEnabled is a snapshot, not a live query.
        struct Call {
            QWidget* owner;
            std::int32_t kind;
            QByteArray text;
            bool panelEnabled;
        };
        std::vector<Call> calls;
        std::function<bool()> panelEnabled;
    };

    // Column 30 is values[29], counted from zero. Stops 1 to 5 hold 1, 2, 0, 4 and 3 there, which
    // gives the sound test both values that have a sound box and values that have none.
    std::vector<StopRecord> fiveStops() {
        std::vector<StopRecord> stops = sampleRoute(5);
        const std::int16_t column30[] = {1, 2, 0, 4, 3};
        for (int k = 0; k < 5; ++k) stops[static_cast<std::size_t>(k)].values[29] = column30[k];
        return stops;
    }
    // Direction 1 goes to the next stop and 0 to the previous one. Both lists are emptied first,
    // so whatever a test finds afterwards comes from this single step.
    void step(int direction) {
        sounds.clear();
        log.clear();
        console.Command2_Click(direction);
    }
};

// Key 10 selects the route and key 11 the section, so the clicks 10, 1, 2, 11, 3 enter route 12
// and section 3. The selectors sound like the digits, which makes five sounds for five clicks. The
// section, pressed last, remains the entry target, reported as 0.
TEST_F(Console, KeypadKeysTypeAndEachPlaysTheResetSound) {
    options.setText(ids::txtSelectSound_1, QStringLiteral("/s/key.wav"));
    for (int key : {10, 1, 2, 11, 3})
        QTest::mouseClick(&control<QPushButton>(console, "CommandButton1", key), Qt::LeftButton, {},
                          QPoint(15, 13));
    EXPECT_EQ(control<QLabel>(console, "Label2(0)").text(), QStringLiteral("12"));
    EXPECT_EQ(control<QLabel>(console, "Label2(2)").text(), QStringLiteral("3"));
    EXPECT_EQ(console.KeyEntryTarget(), 0);
    ASSERT_EQ(sounds.size(), 5u);
    for (const PlayedSound& s : sounds)
        EXPECT_EQ(s, (PlayedSound{QStringLiteral("/s/key.wav"), QStringLiteral("S1"), false}));
}

// A digit chosen in a route list plays the sound of txtSelectSound_1, one in a section list that
// of txtSelectSound_0. The panel's log stays empty because choosing digits alone loads nothing.
TEST_F(Console, DigitListsPlayTheirSoundsWithoutARoute) {
    options.setText(ids::txtSelectSound_0, QStringLiteral("/s/route.wav"));
    options.setText(ids::txtSelectSound_1, QStringLiteral("/s/key.wav"));
    // The digit lists are made when their frame comes to the front, so the switch has to come
    // before they are looked up below.
    ASSERT_TRUE(console.run("entry.switch"));  // the list frame in front, silently
    control<QListWidget>(console, "List2(4)").setCurrentRow(3);
    control<QListWidget>(console, "List3(0)").setCurrentRow(1);
    EXPECT_EQ(sounds, (std::vector<PlayedSound>{
                          {QStringLiteral("/s/key.wav"), QStringLiteral("S1"), false},
                          {QStringLiteral("/s/route.wav"), QStringLiteral("S1"), false}}));
    EXPECT_TRUE(log.empty());
}

// Listening for a change of row alone would not be enough, since the second click on the selected
// item must sound as well. Taking the focus must stay silent, while the Down key, which moves the
// selection, adds a third sound.
TEST_F(Console, AListSoundsOnEveryClickButNotOnFocus) {
    options.setText(ids::txtSelectSound_1, QStringLiteral("/s/key.wav"));
    console.show();
    console.Frame1_DblClick(1);  // the list frame in front
    QListWidget* list = &control<QListWidget>(console, "List2(0)");
    list->setFocus();
    // Lets pending events run, so that a sound caused by the focus would have been recorded before
    // the check.
    QApplication::processEvents();
    EXPECT_TRUE(sounds.empty());
    const QPoint item = list->visualItemRect(list->item(2)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item);  // the selected item again
    EXPECT_EQ(sounds.size(), 2u);
    EXPECT_EQ(list->currentRow(), 2);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(sounds.size(), 3u);
}

// BackFrameIndex names the frame that lies behind, not the visible one. At the start frame 1 is
// visible; a double click on it makes the index 1 and shows frame 0, and a double click on frame 0
// turns this round again.
TEST_F(Console, DoubleClickSendsTheVisibleFrameBack) {
    console.show();
    EXPECT_TRUE(control<EntryFrame>(console, "Frame1(1)").isVisible());
    EXPECT_FALSE(control<EntryFrame>(console, "Frame1(0)").isVisible());
    QTest::mouseDClick(&control<EntryFrame>(console, "Frame1(1)"), Qt::LeftButton, {},
                       QPoint(130, 160));
    EXPECT_EQ(console.BackFrameIndex(), 1);
    EXPECT_TRUE(control<EntryFrame>(console, "Frame1(0)").isVisible());
    EXPECT_FALSE(control<EntryFrame>(console, "Frame1(1)").isVisible());
    QTest::mouseDClick(&control<EntryFrame>(console, "Frame1(0)"), Qt::LeftButton, {},
                       QPoint(130, 8));
    EXPECT_EQ(console.BackFrameIndex(), 0);
    EXPECT_TRUE(control<EntryFrame>(console, "Frame1(1)").isVisible());
}

// With five stops the index runs from 0 to 4. A step back at 0 or forward at 4 must leave no trace
// at all, neither sound nor refresh, while each of the four steps between gives exactly one sound.
// The last step back shows that hitting the end has not moved the position beyond it.
TEST_F(Console, DataStepsStopAtBothEndsWithoutSoundOrRefresh) {
    writeRoute(QStringLiteral("12"), fiveStops());
    options.setText(ids::txtSelectSound_7, QStringLiteral("/s/step.wav"));
    load(QStringLiteral("12"), QStringLiteral("1"));
    step(0);
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(log.empty());
    for (int k = 2; k <= 5; ++k) {
        step(1);
        EXPECT_EQ(shownName(), QStringLiteral("停留所%1").arg(k));
        EXPECT_EQ(sounds, (std::vector<PlayedSound>{
                              {QStringLiteral("/s/step.wav"), QStringLiteral("S2"), false}}));
    }
    step(1);
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(console.route().position.CurrentIndex, 4);
    step(0);
    EXPECT_EQ(shownName(), QStringLiteral("停留所4"));
}

TEST_F(Console, TheStepSoundFollowsDataColumn30) {
    writeRoute(QStringLiteral("12"), fiveStops());
    options.setValue(ids::Option2_1, -1);
    // The value 29 is the zero-based index of the column that fiveStops fills, the 30th.
    options.setValue(ids::Combo1, 29);
    options.setValue(ids::Option6_0, -1);
    const OptionId soundBoxes[] = {ids::txtSelectSound_8, ids::txtSelectSound_9,
                                   ids::txtSelectSound_10};
    // Column value v belongs to box v - 1 of the array, so 1, 2 and 3 lead to txtSelectSound_8, _9
    // and _10.
    for (int v = 1; v <= 3; ++v)
        options.setText(soundBoxes[v - 1], QStringLiteral("/s/%1.wav").arg(v));
    load(QStringLiteral("12"), QStringLiteral("1"));
    // Stops 2 to 5 hold 2, 0, 4 and 3 in column 30; sounds play synchronously.
    const QString expected[] = {QStringLiteral("/s/2.wav"), {}, {}, QStringLiteral("/s/3.wav")};
    // The first pass reaches stop 2, whose value 2 plays 2.wav. Stops 3 and 4 hold 0 and 4, which
    // have no sound box, so they are silent, but the name must still move on. Stop 5 holds 3 and
    // plays 3.wav.
    for (int k = 0; k < 4; ++k) {
        step(1);
        EXPECT_EQ(shownName(), QStringLiteral("停留所%1").arg(k + 2));
        if (expected[k].isEmpty())
            EXPECT_TRUE(sounds.empty()) << k;
        else
            EXPECT_EQ(sounds, (std::vector<PlayedSound>{{expected[k], QStringLiteral("S2"), true}}))
                << k;
    }
}

TEST_F(Console, TapeEntriesWithTheFlagStepTheFaresWithinTheRecordsHeld) {
    // Before any route: the flagged entry asks for a step that has nowhere to go.
    announcements.stepFlag = 1;
    // The tape is still asked to move in both directions. Only the fare step is dropped, so the
    // log holds the two tape calls and no refresh, and the index stays 0.
    console.cmdTapeNext_Click();
    console.cmdTapeBack_Click();
    EXPECT_EQ(log,
              (std::vector<QString>{QStringLiteral("tape next"), QStringLiteral("tape back")}));
    EXPECT_EQ(console.route().position.CurrentIndex, 0);

    writeRoute(QStringLiteral("12"), sampleRoute(3));
    load(QStringLiteral("12"), QStringLiteral("1"));
    log.clear();
    console.cmdTapeNext_Click();
    EXPECT_EQ(log.front(), QStringLiteral("tape next"));
    EXPECT_EQ(shownName(), QStringLiteral("停留所2"));
    // An entry without the flag moves the tape but must leave the fares at the stop they show.
    announcements.stepFlag = 0;
    console.cmdTapeNext_Click();
    EXPECT_EQ(shownName(), QStringLiteral("停留所2"));

    // A refused file of 20 records leaves the three stops held, N = 3 with them.
    writeFile(QStringLiteral("13.hy3"), encodeRouteFile(sampleRoute(20)).left(4000));
    load(QStringLiteral("13"), QStringLiteral("1"));
    // The count has to stay with the records it describes. Had it become 20 while three stops are
    // held, the steps below could run past the end of the records.
    ASSERT_EQ(console.route().position.StopCount, 3);
    announcements.stepFlag = 1;
    // Five steps are more than three stops allow from any position, so the index must come to rest
    // at 2, the last stop.
    for (int i = 0; i < 5; ++i) console.cmdTapeNext_Click();
    EXPECT_EQ(console.route().position.CurrentIndex, 2);
    EXPECT_EQ(shownName(), QStringLiteral("停留所3"));
}

// Check1 clears the display while it is down. The name goes first and then cells 1 to 23, and the
// clock is switched off; releasing it draws the current stop again from the route still held,
// without a new load.
TEST_F(Console, ClearBlanksThePanelAndRestoreBringsTheStopBack) {
    writeRoute(QStringLiteral("12"), sampleRoute(5));
    load(QStringLiteral("12"), QStringLiteral("3"));
    log.clear();
    recorder.window.clear();
    control<QPushButton>(console, "Check1").setChecked(true);
    std::vector<QString> cleared = {QStringLiteral("name ")};
    for (int i = 1; i <= 23; ++i) cleared.push_back(QStringLiteral("blank %1").arg(i));
    EXPECT_EQ(log, cleared);
    EXPECT_EQ(recorder.window, std::vector<QString>{QStringLiteral("clock off")});
    // Entry, stepping and tape are locked while the panel is blank. Check1 itself must stay
    // enabled, as the next lines check, because it is the way back.
    for (const char* name :
         {"Frame1(0)", "Frame1(1)", "Command2(0)", "Command2(1)", "grpKv_Tape", "Frame6"})
        EXPECT_FALSE(control<QWidget>(console, name).isEnabled()) << name;
    EXPECT_TRUE(control<QPushButton>(console, "Check1").isEnabled());
    EXPECT_EQ(panel.TimeDegit(0)->Value().toString(), QString());

    log.clear();
    recorder.window.clear();
    control<QPushButton>(console, "Check1").setChecked(false);
    EXPECT_EQ(recorder.window, std::vector<QString>{QStringLiteral("clock on")});
    // Only cells from the starting section on are written again; 1 and 2 stay blank.
    ASSERT_FALSE(log.empty());
    // In the sample route a fare is 10 * (cell + stop), so cell 3 at stop 3 shows 60.
    EXPECT_EQ(log.front(), QStringLiteral("cell 3 = 60"));
    EXPECT_EQ(log.back(), QStringLiteral("name 停留所3"));
    EXPECT_TRUE(control<QPushButton>(console, "Command2(1)").isEnabled());
    EXPECT_TRUE(control<QGroupBox>(console, "grpKv_Tape").isEnabled());  // speech is available here
    EXPECT_FALSE(panel.Timer1()->isActive());
}

TEST_F(Console, SlidersSetTheScrollOnlyAtTheEndOfADrag) {
    ChimeiCtl_DX* display = panel.ChimeiCtl();
    // The display's own speed is kept for comparison, because it need not equal the 1 that the
    // label shows until the sliders first pass their values on.
    const std::int16_t speed = display->Speed();
    EXPECT_EQ(control<QLabel>(console, "Label1(0)").text(), QStringLiteral("1"));
    EXPECT_EQ(control<QLabel>(console, "Label1(1)").text(), QStringLiteral("0"));
    QSlider* wait = &control<QSlider>(console, "HScroll1(1)");
    // Imitates a drag: the handle moves while held down, but label and display must wait for the
    // release below, when the value takes effect.
    wait->setSliderDown(true);
    wait->setSliderPosition(1200);
    EXPECT_EQ(control<QLabel>(console, "Label1(1)").text(), QStringLiteral("0"));
    EXPECT_EQ(display->Speed(), speed);
    wait->setSliderDown(false);
    EXPECT_EQ(control<QLabel>(console, "Label1(1)").text(), QStringLiteral("1200"));
    EXPECT_EQ(display->ScrollStartWait(), 1200);
    EXPECT_EQ(display->Speed(), 1);  // both values go to the display every time
    control<QSlider>(console, "HScroll1(0)").setValue(40);
    EXPECT_EQ(control<QLabel>(console, "Label1(0)").text(), QStringLiteral("40"));
    EXPECT_EQ(display->Speed(), 40);
    EXPECT_EQ(display->ScrollStartWait(), 1200);
    // The bar falls from left to right: its left end is the slowest value.
    control<QSlider>(console, "HScroll1(0)").triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(control<QSlider>(console, "HScroll1(0)").value(), 1);
}

// The callback runs while the options dialog is open, the only time at which both windows can be
// seen disabled. Afterwards the name is blanked and written again, so that it is redrawn even
// though its text is the same.
TEST_F(Console, SettingsDisableBothWindowsAndRedrawTheName) {
    writeRoute(QStringLiteral("12"), sampleRoute(5));
    load(QStringLiteral("12"), QStringLiteral("2"));
    bool bothDisabled = false;
    optionsDialog.whileOpen = [&] {
        bothDisabled = !console.isEnabled() && !panel.isEnabled();
        log.push_back(QStringLiteral("options"));
    };
    log.clear();
    console.Command4_Click();
    EXPECT_TRUE(bothDisabled);
    EXPECT_EQ(recorder.window.back(), QStringLiteral("enabled 1"));
    EXPECT_TRUE(console.isEnabled());
    EXPECT_TRUE(panel.isEnabled());
    EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("options"), QStringLiteral("name "),
                                         QStringLiteral("name 停留所2")}));
}

// The model name is the last part of the program's path, here kv4000. It differs from the fareunit
// of the plain text test, so a fixed name would be noticed. The text reaches the library as code
// page 932 bytes and is decoded for the comparison.
TEST_F(Console, VersionBoxGoesThroughTheLibraryInCodePage932) {
    FakeProcessInfo process(QStringLiteral("/opt/bus/kv4000"));
    Library library;
    // Has to be set before the button is pressed, since the library double calls it inside
    // Call_dlg110.
    library.panelEnabled = [this] { return panel.isEnabled(); };
    console.Command8_Click();
    ASSERT_EQ(library.calls.size(), 1u);
    EXPECT_EQ(library.calls[0].owner, &console);
    EXPECT_EQ(library.calls[0].kind, 1);
    EXPECT_FALSE(library.calls[0].panelEnabled);
    EXPECT_EQ(cp932::decode(library.calls[0].text), versionText(QStringLiteral("kv4000"), 2026));
    EXPECT_TRUE(panel.isEnabled());
}

// The saved values differ from the starting ones checked elsewhere, speed 1, pause 0 and frame 0
// at the back, so a field that was skipped would show either in a control or in the record read
// back.
TEST_F(Console, StateGoesToTheSettingsAndComesBack) {
    ControlPanelRecord saved{1, 300, 1500, 1, 1, 1500, 900};
    EXPECT_TRUE(console.SetCtrlDataInfo(saved));
    EXPECT_EQ(control<QLabel>(console, "Label1(0)").text(), QStringLiteral("300"));
    EXPECT_EQ(panel.ChimeiCtl()->ScrollStartWait(), 1500);
    // The test does not show the console, so isVisible would be of no use here. isVisibleTo asks
    // whether the frame would appear once the console does.
    EXPECT_TRUE(control<EntryFrame>(console, "Frame1(0)").isVisibleTo(&console));
    EXPECT_FALSE(control<EntryFrame>(console, "Frame1(1)").isVisibleTo(&console));
    EXPECT_EQ(console.width(), 600);  // the preview is open
    EXPECT_EQ(control<QPushButton>(console, "Check4").text(), QStringLiteral("<<"));
    EXPECT_TRUE(control<QCheckBox>(console, "Check2").isChecked());
    ControlPanelRecord back;
    console.GetCtrlDataInfo(back);
    EXPECT_EQ(back, saved);
}

// Together the cases fix the order of a restore: window position, speed, pause, preview, late
// night and last the frame. Each case spoils one field and expects exactly the fields before it to
// be taken over.
TEST_F(Console, ARestoreStopsAtTheFirstValueItsControlRefuses) {
    ControlPanelRecord start;
    console.GetCtrlDataInfo(start);
    // A restore that is refused leaves the values set before the refused one, and the rest as
    // they were; the window is placed first in every case. The frame is sent to the back last,
    // after both switches, so a frame that does not exist leaves the switches restored.
    const ControlPanelRecord wanted{1, 300, 1500, 1, 1, 1500, 900};
    // One bit for each field, so that a case can name the set of fields already restored by
    // joining them with |.
    enum Field { Speed = 1, Pause = 2, Frame = 4, Preview = 8, Night = 16 };
    // Builds the expected record from the starting one. Left and top are taken over without a
    // condition because the window is placed before any value can be refused.
    const auto partly = [&](int fieldsSet) {
        ControlPanelRecord r = start;
        r.left = wanted.left;
        r.top = wanted.top;
        if (fieldsSet & Speed) r.scrollSpeed = wanted.scrollSpeed;
        if (fieldsSet & Pause) r.scrollWait = wanted.scrollWait;
        if (fieldsSet & Frame) r.BackFrameIndex = wanted.BackFrameIndex;
        if (fieldsSet & Preview) r.previewOpen = wanted.previewOpen;
        if (fieldsSet & Night) r.lateNight = wanted.lateNight;
        return r;
    };
    // Speeds 0 and 2001 lie just outside the range. A pause of 70000 would turn into 4464 if it
    // were cut to 16 bits, so it must be refused before any such narrowing. The lambdas capture
    // nothing and can therefore be stored as plain function pointers.
    const struct {
        const char* what;
        void (*breakIt)(ControlPanelRecord&);
        int fieldsSet;
    } cases[] = {
        {"speed below its range", [](ControlPanelRecord& r) { r.scrollSpeed = 0; }, 0},
        {"speed above its range", [](ControlPanelRecord& r) { r.scrollSpeed = 2001; }, 0},
        {"pause below its range", [](ControlPanelRecord& r) { r.scrollWait = -1; }, Speed},
        {"pause beyond 16 bits", [](ControlPanelRecord& r) { r.scrollWait = 70000; }, Speed},
        {"preview switch 2", [](ControlPanelRecord& r) { r.previewOpen = 2; }, Speed | Pause},
        {"late-night switch -1", [](ControlPanelRecord& r) { r.lateNight = -1; },
         Speed | Pause | Preview},
        {"no such frame", [](ControlPanelRecord& r) { r.BackFrameIndex = 2; },
         Speed | Pause | Preview | Night},
    };
    for (const auto& c : cases) {
        // Goes back to the starting values each time; otherwise fields left over from the previous
        // case would look as if this one had set them.
        EXPECT_TRUE(console.SetCtrlDataInfo(start));
        ControlPanelRecord broken = wanted;
        c.breakIt(broken);
        EXPECT_FALSE(console.SetCtrlDataInfo(broken)) << c.what;
        ControlPanelRecord now;
        console.GetCtrlDataInfo(now);
        EXPECT_EQ(now, partly(c.fieldsSet)) << c.what;
    }
}

// Assistive technology finds the controls by role and caption and presses them.
TEST_F(Console, EveryControlIsReachableByRoleAndCaption) {
    writeRoute(QStringLiteral("12"), sampleRoute(5));
    console.show();
    const auto find = [&](const QString& name, QAccessible::Role role) {
        return accessible::find(console, name, role);
    };
    const auto press = accessible::press;
    // Types route 12 and section 1 by caption alone, pressing the key "1" twice.
    for (const char* caption : {"系統", "1", "2", "区間", "1"}) {
        QAccessibleInterface* key = find(QString::fromUtf8(caption), QAccessible::Button);
        ASSERT_NE(key, nullptr) << caption;
        press(key);
    }
    EXPECT_EQ(control<QLabel>(console, "Label2(0)").text(), QStringLiteral("12"));
    QAccessibleInterface* reset = find(QStringLiteral("リセット"), QAccessible::Button);
    ASSERT_NE(reset, nullptr);
    EXPECT_FALSE(reset->state().invisible);
    // The reset key loads the route that was typed, which is why the route file is written at the
    // top of the test.
    press(reset);
    EXPECT_EQ(shownName(), QStringLiteral("停留所1"));
    QAccessibleInterface* forward = find(QStringLiteral("データ送り"), QAccessible::Button);
    ASSERT_NE(forward, nullptr);
    press(forward);
    EXPECT_EQ(shownName(), QStringLiteral("停留所2"));
    // Check1 is a checkable push button, and Qt reports such a button under the role of a check
    // box.
    QAccessibleInterface* clear = find(QStringLiteral("表示消去"), QAccessible::CheckBox);
    ASSERT_NE(clear, nullptr);
    press(clear);
    EXPECT_TRUE(control<QPushButton>(console, "Check1").isChecked());
    // The display is still cleared at this point, so the step and tape keys are disabled. They
    // must be found all the same.
    for (auto [name, role] : {std::pair{"深夜料金", QAccessible::CheckBox},
                              {"設定...", QAccessible::Button},
                              {"ﾊﾞｰｼﾞｮﾝ", QAccessible::Button},
                              {"ｽｸﾛｰﾙ速度", QAccessible::Slider},
                              {"ｽｸﾛｰﾙ間隔", QAccessible::Slider},
                              {"送り", QAccessible::Button},
                              {"停止", QAccessible::Button},
                              {"整理券プレビュー", QAccessible::CheckBox},
                              {"データ戻し", QAccessible::Button}})
        EXPECT_NE(find(QString::fromUtf8(name), role), nullptr) << name;
    // The digit lists are reached once their frame is in front.
    EXPECT_EQ(find(QStringLiteral("系統 1桁目"), QAccessible::List), nullptr);
    console.Frame1_DblClick(1);
    EXPECT_NE(find(QStringLiteral("系統 1桁目"), QAccessible::List), nullptr);
}

TEST_F(Console, TabWalksTheListsFirstAndTheRestInTheirPlaces) {
    // The focusable controls in the order Tab reaches them, from the window on, the digit lists
    // brought in front (and so made) after everything else.
    console.Frame1_DblClick(1);
    QStringList order;
    // The focus chain is a ring, so the walk ends when it returns to the console. Only the focus
    // policy is asked, which means that controls disabled for want of a route are listed too.
    for (QWidget* w = console.nextInFocusChain(); w != &console; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) order << w->objectName();
    const QString expected = QStringLiteral(
        "List2(0) List2(1) List2(2) List2(3) List2(4) List3(0) List3(1) List3(2) Command1(0) "
        "CommandButton1(0) CommandButton1(1) CommandButton1(2) CommandButton1(3) "
        "CommandButton1(4) CommandButton1(5) CommandButton1(6) CommandButton1(7) "
        "CommandButton1(8) CommandButton1(9) CommandButton1(10) CommandButton1(11) Command1(1) "
        "Command2(0) Command2(1) Check1 Option4(0) Option4(1) Option4(2) Check2 HScroll1(0) "
        "HScroll1(1) cmdTapeBack cmdTapeNext cmdTapeStop cmdTapeSet Command4 Command8 Check4 "
        "Combo1");
    EXPECT_EQ(order.join(QLatin1Char(' ')), expected);
}

// The console as it is drawn: black, grey keys, yellow function and step keys, green tape keys.
TEST_F(Console, ControlsKeepTheDeviceColours) {
    writeRoute(QStringLiteral("12"), sampleRoute(5));
    load(QStringLiteral("12"), QStringLiteral("1"));
    console.show();
    const QImage shot = console.grab().toImage();
    // Reads from the picture taken above, so later changes do not show in it. That is why the
    // focused key is read from a second picture further down.
    const auto at = [&](QWidget* w, QPoint inside) {
        return QColor(shot.pixel(w->mapTo(&console, inside)));
    };
    QPushButton* five = &control<QPushButton>(console, "CommandButton1(5)");
    EXPECT_EQ(QColor(shot.pixel(2, 170)), QColor(Qt::black));
    EXPECT_EQ(at(five, QPoint(5, 5)), QColor(0xc0, 0xc0, 0xc0));
    EXPECT_EQ(at(&control<QPushButton>(console, "CommandButton1(10)"), QPoint(5, 5)),
              QColor(0xff, 0xff, 0x00));
    EXPECT_EQ(at(&control<QPushButton>(console, "Command2(1)"), QPoint(4, 4)),
              QColor(0xff, 0xff, 0x00));
    EXPECT_EQ(at(five, QPoint(0, 0)), QColor(Qt::black));  // rounded region
    // A widget has the keyboard focus only in the active window, so the console is made active
    // first.
    QApplication::setActiveWindow(&console);
    five->setFocus();
    ASSERT_TRUE(five->hasFocus());
    const QImage focused = console.grab().toImage();
    // The focus shows as a light rim; the caption's face stays grey, never the platform's blue.
    EXPECT_EQ(QColor(focused.pixel(five->mapTo(&console, QPoint(2, 12)))), QColor(Qt::white));
    EXPECT_EQ(QColor(focused.pixel(five->mapTo(&console, QPoint(5, 5)))), QColor(0xc0, 0xc0, 0xc0));
}

// While "表示消去" disables the keypad, every key looks disabled, the yellow ones too.
TEST_F(Console, ADisabledKeyLooksDisabled) {
    writeRoute(QStringLiteral("12"), sampleRoute(5));
    load(QStringLiteral("12"), QStringLiteral("1"));
    console.show();
    // Takes a new picture at every call, so the same helper shows the key's face both while it is
    // disabled and after it is enabled again.
    const auto face = [&](int index) {
        const auto& key = control<QPushButton>(console, "CommandButton1", index);
        return QColor(console.grab().toImage().pixel(key.mapTo(&console, QPoint(5, 5))));
    };
    control<QPushButton>(console, "Check1").setChecked(true);
    ASSERT_FALSE(control<QPushButton>(console, "CommandButton1(10)").isEnabled());
    const QColor dimGrey = face(5);
    EXPECT_NE(dimGrey, QColor(0xc0, 0xc0, 0xc0));
    for (int key : {10, 11}) {
        const QColor dim = face(key);
        EXPECT_NE(dim, QColor(0xff, 0xff, 0x00)) << key;
        // Being different from yellow is not enough; the key has to be clearly darker. qGray gives
        // 215 for full yellow, so the dimmed face must lie below 107.
        EXPECT_LT(qGray(dim.rgb()), qGray(qRgb(0xff, 0xff, 0x00)) / 2) << key;
    }
    control<QPushButton>(console, "Check1").setChecked(false);
    EXPECT_EQ(face(10), QColor(0xff, 0xff, 0x00));
}

class ConsoleLoad : public ConsoleTest {};

// No file exists for route 44, so one message appears, the panel is not touched, and the step key
// and Check1 stay disabled. The load of route 12 then enables stepping, and section 4 becomes
// index 3.
TEST_F(ConsoleLoad, AMessageEndsARefusedLoadAndOnlyALoadedRouteCanBeStepped) {
    writeRoute(QStringLiteral("12"), sampleRoute(5));
    load(QStringLiteral("44"), QStringLiteral("1"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("指定した系統のデータがありません..."));
    EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(boxes.shown[0].title, QCoreApplication::applicationName());
    EXPECT_TRUE(log.empty());  // no selection, no refresh
    EXPECT_FALSE(control<QPushButton>(console, "Command2(1)").isEnabled());
    EXPECT_FALSE(control<QPushButton>(console, "Check1").isEnabled());

    boxes.shown.clear();
    load(QStringLiteral("12"), QStringLiteral("4"));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(console.route().position.CurrentIndex, 3);
    EXPECT_EQ(shownName(), QStringLiteral("停留所4"));
    EXPECT_TRUE(control<QPushButton>(console, "Command2(1)").isEnabled());
}

// Each file prepared here fails in its own way, and the details must suit the failure: the path
// and folder searched, the sections that can be chosen, or the command that checks the file.
TEST_F(ConsoleLoad, ARefusedLoadSaysInItsDetailsWhereItLookedAndWhatWouldDo) {
    // With 20 records the highest section that can be chosen is 19, since the last record cannot
    // be a start. By the same rule route 1, with its single record, has no section to offer.
    writeRoute(QStringLiteral("12"), sampleRoute(20));
    writeRoute(QStringLiteral("1"), sampleRoute(1));
    writeFile(QStringLiteral("9.hy3"), encodeRouteFile({}, 0));
    // Nine bytes are left of the file, so the length of a stop name read there points beyond the
    // end.
    writeFile(QStringLiteral("7.hy3"), encodeRouteFile(sampleRoute(3)).left(9));
    QDir(folder.path()).mkdir(QStringLiteral("5.hy3"));
    // The messages give the folder in its tidy form with one slash at the end, so the expected
    // path is built in the same way.
    const QString at = QDir::cleanPath(folder.path()) + u'/';
    const QString fileAt = QStringLiteral("ファイル：") + at;
    const QString check = QStringLiteral("内容を調べるには：fareunit-tool route check ") + at;
    const auto looked = [](const QString& file, const QString& folder) {
        return QStringLiteral("探したファイル：") + file +
               QStringLiteral("\n運賃データのフォルダー：") + folder;
    };
    const struct {
        const char *route, *section;
        QString text, details;
    } cases[] = {
        {"44", "1", QStringLiteral("指定した系統のデータがありません..."),
         looked(at + QStringLiteral("44.hy3"), at)},
        {"5", "1", QStringLiteral("指定した系統のデータはファイルではなくフォルダーです。"),
         looked(at + QStringLiteral("5.hy3"), at)},
        {"12", "20",
         QStringLiteral("指定した区間はデータの数よりも多いです...\r\n"
                        "  解決法：正しい区間を入力して下さい."),
         QStringLiteral("この系統で指定できる区間は 1〜19 です（データの数 20）。\n") + fileAt +
             QStringLiteral("12.hy3")},
        {"1", "1",
         QStringLiteral("指定した区間はデータの数よりも多いです...\r\n"
                        "  解決法：正しい区間を入力して下さい."),
         QStringLiteral("この系統には指定できる区間がありません（データの数 1）。\n") + fileAt +
             QStringLiteral("1.hy3")},
        {"9", "1", QStringLiteral("指定した系統はデータの数が0(未登録)の可能性があります..."),
         fileAt + QStringLiteral("9.hy3\n") + check + QStringLiteral("9.hy3")},
        {"7", "1", QStringLiteral("停留所名の長さがファイルの終わりを超えています。"),
         fileAt + QStringLiteral("7.hy3\n") + check + QStringLiteral("7.hy3")},
    };
    for (const auto& c : cases) {
        boxes.shown.clear();
        load(QString::fromUtf8(c.route), QString::fromUtf8(c.section));
        ASSERT_EQ(boxes.shown.size(), 1u) << c.route;
        EXPECT_EQ(boxes.shown[0].text, c.text) << c.route;
        EXPECT_EQ(boxes.shown[0].details, c.details) << c.route;
    }
    // A missing folder, given relative to the working folder, is named absolute.
    options.setText(ids::Text2_0, QStringLiteral("no such/運賃"));
    boxes.shown.clear();
    load(QStringLiteral("12"), QStringLiteral("1"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    const QString missing = QDir::currentPath() + QStringLiteral("/no such/運賃/");
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("運賃データのフォルダーが見つかりません。"));
    EXPECT_EQ(boxes.shown[0].details, looked(missing + QStringLiteral("12.hy3"), missing));
}

TEST_F(ConsoleLoad, TheListsAreJoinedLeftToRight) {
    writeRoute(QStringLiteral("120"), sampleRoute(30));
    console.Frame1_DblClick(1);  // the list frame in front
    // Route lists 0 1 2 0 with List2(0) left empty; section lists 0 1 2 give 12.
    const int route[] = {-1, 0, 1, 2, 0};
    // The row number is the digit itself, and row -1 means that nothing is chosen, which adds no
    // digit.
    for (int i = 0; i < 5; ++i) control<QListWidget>(console, "List2", i).setCurrentRow(route[i]);
    const int section[] = {0, 1, 2};
    for (int i = 0; i < 3; ++i) control<QListWidget>(console, "List3", i).setCurrentRow(section[i]);
    console.LoadRoute(0);
    EXPECT_TRUE(boxes.shown.empty());
    // The text keeps the leading zero as chosen, yet the file found is the one written for route
    // 120.
    EXPECT_EQ(console.route().RouteText, QStringLiteral("0120"));
    EXPECT_EQ(console.route().StartSection, 12);
    EXPECT_EQ(shownName(), QStringLiteral("停留所12"));
}

// The exact log fixes the whole sequence. The selection text is shown under mode 0 and the mode
// set before, 2, is put back; all lamps light, the program waits, and every cell is set to 0. Only
// then is the starting stop drawn.
TEST_F(ConsoleLoad, RouteSelectionLampTestsEveryCellThenShowsTheStartingStop) {
    writeRoute(QStringLiteral("12"), sampleRoute(5));
    options.setText(ids::txtSelectSound_0, QStringLiteral("/s/route.wav"));
    options.setValue(ids::Combo6, 1);
    panel.ChimeiCtl()->setTsugiwaMode(2);
    load(QStringLiteral("12"), QStringLiteral("2"));
    ASSERT_TRUE(boxes.shown.empty());
    EXPECT_EQ(
        sounds,
        (std::vector<PlayedSound>{{QStringLiteral("/s/route.wav"), QStringLiteral("S1"), false}}));
    EXPECT_EQ(tapeLoads, std::vector<QString>{QStringLiteral("|12")});  // no announcement folder
    tapeLoads.clear();

    std::vector<QString> expected = {QStringLiteral("mode 0"), QStringLiteral("name 系統選別中"),
                                     QStringLiteral("mode 2")};
    for (int i = 1; i <= 23; ++i) expected.push_back(QStringLiteral("lamp %1").arg(i));
    expected.push_back(QStringLiteral("sleep 3000"));
    // This zeroing is what leaves cell 1 at 0 in the end, because the refresh begins at section 2.
    // There cell 2 gets 10 * (2 + 2) = 40 and cell 23 gets 250.
    for (int i = 1; i <= 23; ++i) expected.push_back(QStringLiteral("cell %1 = 0").arg(i));
    expected.push_back(QStringLiteral("mode 2"));
    // The refresh of record 2: fares from section 2 on, then the name with the chosen prefix.
    for (int i = 2; i <= 23; ++i)
        expected.push_back(QStringLiteral("cell %1 = %2").arg(i).arg(10 * (i + 2)));
    expected.push_back(QStringLiteral("mode 1"));
    expected.push_back(QStringLiteral("name 停留所2"));
    EXPECT_EQ(log, expected);
    EXPECT_EQ(cell(1), 0);
    EXPECT_TRUE(control<QPushButton>(console, "Check1").isEnabled());
    EXPECT_EQ(console.RouteSetDate(), QStringLiteral("03-05-2026"));
}

// The tape is asked for by number, so 0012 becomes 12, and the folder gets its closing slash. The
// test itself writes no route file, and the announcements are requested all the same.
TEST_F(ConsoleLoad, TheAnnouncementsLoadFromTheirFolderByRouteNumber) {
    options.setText(ids::Text2_1, QStringLiteral("/ann"));
    load(QStringLiteral("0012"), QStringLiteral("1"));
    EXPECT_EQ(tapeLoads, std::vector<QString>{QStringLiteral("/ann/|12")});
    EXPECT_TRUE(control<QPushButton>(console, "cmdTapeNext").isEnabled());
    // A tape that fails to load disables its frame; the route load goes on regardless.
    announcements.loaded = false;
    load(QStringLiteral("12"), QStringLiteral("1"));
    EXPECT_FALSE(control<QGroupBox>(console, "grpKv_Tape").isEnabled());
}

// Late-night fares are doubled, and 2 * 20000 = 40000 does not fit into 16 bits, whose largest
// value is 32767. The failure has to end in a message, not in a wrong fare or a stopped program.
TEST_F(ConsoleLoad, AFailedRefreshDuringAStepIsShownAndTheProgramGoesOn) {
    std::vector<StopRecord> stops = sampleRoute(3);
    stops[1].values[4] = 20000;  // at the second stop, under ticket number 5
    writeRoute(QStringLiteral("12"), stops);
    load(QStringLiteral("12"), QStringLiteral("1"));
    ASSERT_TRUE(boxes.shown.empty());
    // Late-night fares from the next step on.
    control<QCheckBox>(console, "Check2").setChecked(true);
    // Cells are written in ascending order, so the failure at cell 5 comes after cell 4 has its
    // new fare. The old value is kept here to prove that cell 5 was left alone.
    const int fifthBefore = cell(5);
    console.Command2_Click(1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("深夜料金の計算でオーバーフローしました。"));
    EXPECT_EQ(cell(4), 2 * stops[1].values[3]);  // written before the failure
    EXPECT_EQ(cell(5), fifthBefore);             // not reached
    // The position moves on before the refresh and is not taken back when the refresh fails, so
    // the next step leads to the third stop.
    EXPECT_EQ(console.route().position.CurrentIndex, 1);
    // The next step works again.
    boxes.shown.clear();
    console.Command2_Click(1);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(cell(5), 2 * stops[2].values[4]);
    EXPECT_EQ(shownName(), stops[2].StopName);
}

}  // namespace
