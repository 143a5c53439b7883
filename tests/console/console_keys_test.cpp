// The console's keys: each runs its command as a press of its control does, on the console and on
// the panel window, and none while a modal dialog is open.

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

#include "console/command_table.h"
#include "options/option_ids.h"
#include "reslib/resource_library.h"
#include "tests/console/console_fixture.h"
#include "tests/support/find_control.h"

namespace {

// Presses a key of the table, a key of the keypad with the keypad's modifier, on a widget.
void press(QWidget& widget, QKeyCombination key) {
    QTest::keyClick(&widget, key.key(), key.keyboardModifiers());
}
QKeyCombination keyOf(std::string_view text) {
    return QKeySequence(QString::fromLatin1(text.data(), qsizetype(text.size())),
                        QKeySequence::PortableText)[0];
}

// The version box, answered at once and counted.
class CountingLibrary : public ResourceLibrary {
public:
    ScopedReplacement<ResourceLibrarySeam> installed_{this};
    std::int32_t Call_dlg110(QWidget*, std::int32_t, const QByteArray&) override {
        ++versionBoxes;
        return 0;
    }
    int versionBoxes = 0;
};

// A console with a route loaded at its second stop, the preview open; what it does is read as one
// text.
class KeyedConsole : public ConsoleTest {
public:
    // The command's control can be pressed: the lists stand in front for theirs, another
    // backlight mode is on for the backlight's OFF.
    explicit KeyedConsole(std::string_view id = {}) {
        writeRoute(QStringLiteral("12"), sampleRoute(5));
        options.setText(ids::txtSelectSound_1, QStringLiteral("/s/key.wav"));
        load(QStringLiteral("12"), QStringLiteral("2"));
        optionsDialog.whileOpen = [this] { ++optionsOpened; };
        control<QAbstractButton>(console, "Check4").click();
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        if (id == "route.loadLists") console.run("entry.switch");
        if (id == "backlight.off") console.run("backlight.on2");
    }
    void TestBody() override {}
    using ConsoleTest::console;

    QStringList seen() {
        QStringList s;
        s << control<QLabel>(console, "Label2(0)").text()
          << control<QLabel>(console, "Label2(2)").text()
          << QString::number(console.KeyEntryTarget()) << QString::number(console.BackFrameIndex())
          << QString::number(console.route().position.CurrentIndex) << shownName()
          << QString::number(backlight.mode()) << QString::number(console.width())
          << QString::number(voice.stops) << QString::number(voice.adjustments)
          << QString::number(optionsOpened) << QString::number(library.versionBoxes)
          << QGuiApplication::clipboard()->text();
        for (const char* name : {"Check1", "Check2", "Check4"})
            s << QString::number(control<QAbstractButton>(console, name).isChecked());
        for (const PlayedSound& p : sounds) s << p.file + u' ' + p.channel;
        for (const QString& line : log) s << line;
        for (const QString& line : tapeLoads) s << line;
        return s;
    }

    CountingLibrary library;
    int optionsOpened = 0;
};

TEST(ConsoleKeys, EachKeyDoesWhatOnePressOfItsCommandsControlDoes) {
    for (const ConsoleCommand& c : kConsoleCommands) {
        for (std::string_view key : c.keys) {
            if (key.empty()) continue;
            SCOPED_TRACE(std::string(c.id) + " " + std::string(key));
            QStringList before, byKey, byControl;
            {
                KeyedConsole keyed(c.id);
                before = keyed.seen();
                press(keyed.console, keyOf(key));
                byKey = keyed.seen();
            }
            {
                KeyedConsole pressed(c.id);
                EXPECT_TRUE(pressed.console.run(c.id));
                byControl = pressed.seen();
            }
            EXPECT_NE(byControl, before);
            EXPECT_EQ(byKey, byControl);
        }
    }
}

class ConsoleKeysTest : public KeyedConsole {};

TEST_F(ConsoleKeysTest, DigitsOfBothRowsTypeAsTheKeypadDoes) {
    sounds.clear();
    for (Qt::Key k : {Qt::Key_R, Qt::Key_4, Qt::Key_2, Qt::Key_S}) QTest::keyClick(&console, k);
    QTest::keyClick(&console, Qt::Key_7, Qt::KeypadModifier);
    QTest::keyClick(&console, Qt::Key_0, Qt::KeypadModifier);
    EXPECT_EQ(control<QLabel>(console, "Label2(0)").text(), QStringLiteral("42"));
    EXPECT_EQ(control<QLabel>(console, "Label2(2)").text(), QStringLiteral("70"));
    EXPECT_EQ(sounds.size(), 6u);
    // A key no command has does nothing, nor does a command's key with another modifier.
    const QStringList typed = seen();
    QTest::keyClick(&console, Qt::Key_Q);
    QTest::keyClick(&console, Qt::Key_4, Qt::AltModifier);
    QTest::keyClick(&console, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(seen(), typed);
}

TEST_F(ConsoleKeysTest, TheKeysOfTheWindowsServedRunCommandsAndNoOthers) {
    QWidget other;
    QTest::keyClick(&other, Qt::Key_Right);
    QTest::keyClick(&panel, Qt::Key_Right);
    EXPECT_EQ(console.route().position.CurrentIndex, 1);
    console.takeKeysOf(panel);
    QTest::keyClick(&panel, Qt::Key_Right);
    EXPECT_EQ(console.route().position.CurrentIndex, 2);
    QTest::keyClick(panel.ChimeiCtl(), Qt::Key_Space);  // a control of the panel
    EXPECT_EQ(console.route().position.CurrentIndex, 3);
}

// A key runs nothing its control could not: held down it presses once, and with the control
// disabled or hidden not at all.
TEST_F(ConsoleKeysTest, AKeyPressesOnlyWhatCanBePressed) {
    QTest::keyClick(&console, Qt::Key_Right);
    QTest::keyPress(&console, Qt::Key_Right);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&console, &repeat);
    EXPECT_EQ(console.route().position.CurrentIndex, 3);
    QTest::keyClick(&console, Qt::Key_Delete);
    ASSERT_TRUE(control<QAbstractButton>(console, "Check1").isChecked());
    sounds.clear();
    const QStringList cleared = seen();
    for (Qt::Key k : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Return, Qt::Key_5, Qt::Key_F2})
        QTest::keyClick(&console, k);
    EXPECT_EQ(seen(), cleared);
    QTest::keyClick(&console, Qt::Key_Delete);
    // With the digit lists in front the keypad is hidden: its digits type nothing.
    QTest::keyClick(&console, Qt::Key_F2);
    ASSERT_EQ(console.BackFrameIndex(), 1);
    const QStringList lists = seen();
    QTest::keyClick(&console, Qt::Key_3);
    QTest::keyClick(&console, Qt::Key_R);
    EXPECT_EQ(seen(), lists);
}

// The focused control keeps the keys it uses itself; the other keys run their commands.
TEST_F(ConsoleKeysTest, AFocusedControlKeepsTheKeysItUses) {
    auto& speed = control<QSlider>(console, "HScroll1(0)");
    const int value = speed.value();
    QTest::keyClick(&speed, Qt::Key_Left);  // the bar falls from left to right
    EXPECT_EQ(std::abs(speed.value() - value), speed.singleStep());
    EXPECT_EQ(console.route().position.CurrentIndex, 1);
    QTest::keyClick(&speed, Qt::Key_Space);  // a slider takes no Space: the step does
    EXPECT_EQ(console.route().position.CurrentIndex, 2);

    // Space presses the focused button, the arrows are the commands'.
    auto& night = control<QAbstractButton>(console, "Check2");
    QTest::keyClick(&night, Qt::Key_Space);
    EXPECT_TRUE(night.isChecked());
    EXPECT_EQ(console.route().position.CurrentIndex, 2);
    QTest::keyClick(&night, Qt::Key_Left);
    EXPECT_EQ(console.route().position.CurrentIndex, 1);

    // A digit list with the focus moves by the arrows and selects by a digit typed; an arrow it
    // cannot move by stays its own too.
    QTest::keyClick(&console, Qt::Key_F2);
    auto& list = control<QListWidget>(console, "List2(0)");
    console.show();
    console.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&console));
    list.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &list);
    QTest::keyClick(&list, Qt::Key_3);
    EXPECT_EQ(list.currentItem()->text(), QStringLiteral("3"));
    for (Qt::Key k : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_End, Qt::Key_Down})
        QTest::keyClick(&list, k);
    EXPECT_EQ(list.currentRow(), list.count() - 1);
    EXPECT_EQ(console.route().position.CurrentIndex, 1);
    EXPECT_TRUE(std::find(log.begin(), log.end(), QStringLiteral("tape next")) == log.end());
    // The keys a list does not use still run their commands.
    QTest::keyClick(&list, Qt::Key_Delete);
    EXPECT_TRUE(control<QAbstractButton>(console, "Check1").isChecked());
}

// While a modal dialog is open no key runs a command, on the console nor on the panel.
TEST_F(ConsoleKeysTest, NoKeyRunsACommandWhileAModalDialogIsOpen) {
    console.takeKeysOf(panel);
    QDialog dialog;
    dialog.setModal(true);
    QTimer::singleShot(0, &dialog, [&] {
        for (QWidget* window : {static_cast<QWidget*>(&console), static_cast<QWidget*>(&panel)})
            for (Qt::Key k : {Qt::Key_Right, Qt::Key_Delete, Qt::Key_P, Qt::Key_F1})
                QTest::keyClick(window, k);
        dialog.accept();
    });
    const QStringList before = seen();
    dialog.exec();
    EXPECT_EQ(seen(), before);
    QTest::keyClick(&console, Qt::Key_Right);
    EXPECT_EQ(console.route().position.CurrentIndex, 2);
}

// The options dialog's keys open no second one inside it, nor run anything else meanwhile.
TEST_F(ConsoleKeysTest, KeysWhileTheOptionsAreOpenRunNothing) {
    console.takeKeysOf(panel);
    QStringList whileOpen;
    optionsDialog.whileOpen = [&] {
        ++optionsOpened;
        const QStringList before = seen();
        for (QWidget* window : {static_cast<QWidget*>(&console), static_cast<QWidget*>(&panel)}) {
            QTest::keyClick(window, Qt::Key_Comma, Qt::ControlModifier);
            QTest::keyClick(window, Qt::Key_Right);
            QTest::keyClick(window, Qt::Key_1);
        }
        EXPECT_EQ(seen(), before);
    };
    QTest::keyClick(&console, Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_EQ(optionsOpened, 1);
}

// Each command button tells its keys after what its tooltip said, or after its caption.
TEST_F(ConsoleKeysTest, CommandButtonsTellTheirKeys) {
    EXPECT_EQ(control<QAbstractButton>(console, "Command2(1)").toolTip(),
              QStringLiteral("データ送り (Right / Space)"));
    EXPECT_EQ(control<QAbstractButton>(console, "CommandButton1(3)").toolTip(),
              QStringLiteral("3 (3 / Num+3)"));
    EXPECT_EQ(control<QAbstractButton>(console, "cmdTapeStop").toolTip(),
              QStringLiteral("■ (Esc)"));
    EXPECT_EQ(control<QAbstractButton>(console, "Check4").toolTip(),
              QStringLiteral("整理券プレビューを隠します (P)"));
    for (const ConsoleCommand& c : kConsoleCommands) {
        auto* button = console.findChild<QAbstractButton*>(c.controlName());
        if (!button) continue;
        EXPECT_TRUE(button->toolTip().endsWith(keysText(c))) << c.id;
    }
}

}  // namespace
