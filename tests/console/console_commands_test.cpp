// The console's command table and its commands run by id.

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QRegularExpression>
#include <set>

#include "console/command_table.h"
#include "console/entry_frame.h"
#include "options/option_ids.h"
#include "tests/console/console_fixture.h"
#include "tests/support/find_control.h"

namespace {

TEST(CommandTable, IdsControlsAndKeysAreEachTakenOnce) {
    std::set<std::string_view> ids, controls, keys;
    const QRegularExpression idShape(QStringLiteral("^[a-z]+\\.[a-zA-Z0-9]+$"));
    for (const ConsoleCommand& c : kConsoleCommands) {
        SCOPED_TRACE(std::string(c.id));
        EXPECT_TRUE(ids.insert(c.id).second);
        EXPECT_TRUE(idShape.match(c.idText()).hasMatch());
        EXPECT_TRUE(controls.insert(c.control).second);
        for (std::string_view k : c.keys) {
            if (k.empty()) continue;
            EXPECT_TRUE(keys.insert(k).second) << k;
            // A key as QKeySequence writes it: one key, read back to the same text, and found.
            const QKeySequence key(QString::fromLatin1(k.data(), qsizetype(k.size())),
                                   QKeySequence::PortableText);
            EXPECT_EQ(key.count(), 1);
            EXPECT_EQ(key.toString(QKeySequence::PortableText).toStdString(), std::string(k));
            EXPECT_EQ(commandOfKey(key[0]), &c) << k;
        }
    }
}

TEST(CommandTable, KeypadKeysAreFoundByTheirHandlersIndex) {
    for (int i = 0; i < 10; ++i) EXPECT_EQ(keypadCommand(i).id, "keypad." + std::to_string(i));
    EXPECT_EQ(keypadCommand(10).id, "keypad.route");
    EXPECT_EQ(keypadCommand(11).id, "keypad.section");
    EXPECT_EQ(findConsoleCommand(u"step.next"), &consoleCommand("step.next"));
    EXPECT_EQ(findConsoleCommand("step.next"), &consoleCommand("step.next"));
    for (const char* unknown : {"", "step", "step.next ", "STEP.NEXT", "系統"})
        EXPECT_EQ(findConsoleCommand(unknown), nullptr) << unknown;
}

class ConsoleCommandsTest : public ConsoleTest {};

// Every command's control is on the console and shows the command's caption: a button or a menu
// item its text, any other control (the entry frames) none.
TEST_F(ConsoleCommandsTest, EveryControlIsOnTheConsoleWithItsCaption) {
    EXPECT_TRUE(console.unboundCommands().isEmpty())
        << console.unboundCommands().join(u' ').toStdString();
    for (const ConsoleCommand& c : kConsoleCommands) {
        SCOPED_TRACE(std::string(c.id));
        const QString name = c.controlName();
        if (auto* action = console.findChild<QAction*>(name)) {
            EXPECT_EQ(action->text(), c.captionText());
        } else if (auto* button = console.findChild<QAbstractButton*>(name)) {
            EXPECT_EQ(button->text(), c.captionText());
        } else {
            // An array of frames, double-clicked on the one in front.
            EXPECT_NE(console.findChild<EntryFrame*>(name + QStringLiteral("(0)")), nullptr);
            EXPECT_NE(console.findChild<EntryFrame*>(name + QStringLiteral("(1)")), nullptr);
            EXPECT_TRUE(c.caption.empty());
        }
    }
}

TEST_F(ConsoleCommandsTest, AnUnknownIdIsRefusedAndChangesNothing) {
    writeRoute(QStringLiteral("12"), sampleRoute(5));
    load(QStringLiteral("12"), QStringLiteral("2"));
    log.clear();
    sounds.clear();
    for (const char* unknown : {"", "step", "step.next.", "Step.Next", "keypad.10", "データ送り"})
        EXPECT_FALSE(console.run(unknown)) << unknown;
    EXPECT_FALSE(console.run(QString()));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(console.route().position.CurrentIndex, 1);
}

TEST_F(ConsoleCommandsTest, CommandsDoWhatTheirControlsDo) {
    writeRoute(QStringLiteral("12"), sampleRoute(5));
    options.setText(ids::txtSelectSound_1, QStringLiteral("/s/key.wav"));
    for (const char* key : {"keypad.route", "keypad.1", "keypad.2", "keypad.section", "keypad.3"})
        EXPECT_TRUE(console.run(key)) << key;
    EXPECT_EQ(control<QLabel>(console, "Label2(0)").text(), QStringLiteral("12"));
    EXPECT_EQ(control<QLabel>(console, "Label2(2)").text(), QStringLiteral("3"));
    EXPECT_EQ(sounds.size(), 5u);
    EXPECT_TRUE(console.run("route.load"));
    EXPECT_EQ(shownName(), QStringLiteral("停留所3"));
    EXPECT_TRUE(console.run("step.next"));
    EXPECT_EQ(shownName(), QStringLiteral("停留所4"));
    EXPECT_TRUE(console.run("step.back"));
    EXPECT_EQ(shownName(), QStringLiteral("停留所3"));

    // A switch goes down and comes up again, as when it is clicked.
    auto& clear = control<QAbstractButton>(console, "Check1");
    EXPECT_TRUE(console.run("display.clear"));
    EXPECT_TRUE(clear.isChecked());
    EXPECT_EQ(shownName(), QString());
    EXPECT_TRUE(console.run("display.clear"));
    EXPECT_FALSE(clear.isChecked());
    EXPECT_EQ(shownName(), QStringLiteral("停留所3"));
    EXPECT_TRUE(console.run("fare.night"));
    EXPECT_TRUE(control<QAbstractButton>(console, "Check2").isChecked());

    EXPECT_TRUE(console.run("backlight.on2"));
    EXPECT_EQ(backlight.mode(), 2);
    EXPECT_TRUE(console.run("backlight.on2"));  // the button down stays down
    EXPECT_EQ(backlight.mode(), 2);

    EXPECT_TRUE(console.run("preview.toggle"));
    EXPECT_EQ(console.width(), 600);
    EXPECT_TRUE(console.run("preview.toggle"));
    EXPECT_EQ(console.width(), 359);
}

TEST_F(ConsoleCommandsTest, AControlThatCannotBePressedRefusesItsCommand) {
    // No route yet: the steps, the clear and the tape are disabled.
    for (const char* id : {"step.next", "step.back", "display.clear", "tape.next", "tape.stop"})
        EXPECT_FALSE(console.run(id)) << id;
    EXPECT_FALSE(control<QAbstractButton>(console, "Check1").isChecked());
    EXPECT_TRUE(log.empty());
    // The keypad's keys are out of reach while the lists stand in front.
    EXPECT_TRUE(console.run("entry.switch"));
    EXPECT_EQ(console.BackFrameIndex(), 1);
    EXPECT_FALSE(console.run("keypad.1"));
    EXPECT_FALSE(console.run("route.load"));
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(control<QLabel>(console, "Label2(0)").text(), QString());
    EXPECT_TRUE(console.run("entry.switch"));
    EXPECT_EQ(console.BackFrameIndex(), 0);
    EXPECT_TRUE(console.run("keypad.1"));
    // While "表示消去" is down, the entry frames and the steps refuse.
    writeRoute(QStringLiteral("12"), sampleRoute(5));
    load(QStringLiteral("12"), QStringLiteral("1"));
    ASSERT_TRUE(console.run("display.clear"));
    for (const char* id : {"step.next", "entry.switch", "keypad.1", "route.load", "tape.next"})
        EXPECT_FALSE(console.run(id)) << id;
    EXPECT_TRUE(console.run("backlight.on1"));
}

}  // namespace
