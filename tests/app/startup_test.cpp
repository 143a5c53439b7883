/*
 * Runs whole starts and shutdowns of the application with message boxes, process information and
 * outward services replaced by fakes. The fixture hands its recorder to the FareUnitApp under
 * test, which calls it to load or save settings, release sound and speech, or end the process;
 * each call adds a word to steps, so the order can be compared. Tests build the app, call start(),
 * then act and look at the windows, steps and recorded boxes. Shutdown tests clear steps after the
 * start, which has already added loadSettings.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <csignal>

#include "app/fareunit_app.h"
#include "app/form1.h"
#include "console/frm_ctl.h"
#include "controls/chimei_ctl_dx.h"
#include "controls/kv_degit.h"
#include "options/option_ids.h"
#include "options/options_store.h"
#include "settings/frm_option.h"
#include "tests/support/fakes.h"
#include "tests/support/find_control.h"

namespace {

// Start-up and shutdown with every step that reaches outside recorded.
class StartupTest : public ::testing::Test {
protected:
    std::vector<std::string> steps;
    // Holds a lambda that does nothing, because the recorder calls it at each load and an empty
    // std::function would throw.
    std::function<void()> atLoadSettings = [] {};
    RecordingMessageBoxes boxes;
    FakeProcessInfo process{QStringLiteral("/opt/bus/fareunit")};

    class Recorder : public AppServices {
    public:
        explicit Recorder(StartupTest& test) : test_(test) {}
        void loadSettings(FareUnitApp&) override {
            test_.steps.push_back("loadSettings");
            test_.atLoadSettings();
        }
        void saveSettings(FareUnitApp&) override { test_.steps.push_back("saveSettings"); }
        void closeSoundChannels() override { test_.steps.push_back("closeSoundChannels"); }
        void releaseSpeech(FareUnitApp&) override { test_.steps.push_back("releaseSpeech"); }
        // Returns to the caller, so a test goes on after a complete shutdown.
        void endProcess() override { test_.steps.push_back("endProcess"); }

    private:
        StartupTest& test_;
    };
    Recorder recorder{*this};
};

TEST_F(StartupTest, WindowsArePlacedAndShapedBeforeTheSettingsAreRead) {
    FareUnitApp app(recorder);
    bool checked = false;
    // The checks run inside start(), while the windows are already placed and the settings not yet
    // loaded.
    atLoadSettings = [&] {
        checked = true;
        // The control panel is on screen before the panel.
        EXPECT_TRUE(app.controlPanel().isVisible());
        EXPECT_FALSE(app.panel().isVisible());
        EXPECT_FALSE(app.options().isVisible());
        EXPECT_EQ(app.panel().pos(), QPoint(0, 0));
        const QRect screen = app.panel().screen()->geometry();
        EXPECT_EQ(app.controlPanel().frameGeometry().bottomRight(), screen.bottomRight());
        EXPECT_FALSE(app.panel().mask().isEmpty());
        for (int i = 1; i <= 23; ++i) EXPECT_EQ(app.panel().Degit(i)->Value().toInt(), 0);
        // The options' label defaults are in place.
        EXPECT_TRUE(app.store().checked(ids::Check1));
        EXPECT_EQ(app.store().value(ids::Command5_0), 0x00FFFFFF);
        EXPECT_EQ(app.store().value(ids::Command5_1), 0x00C0FFC0);
        EXPECT_EQ(app.store().value(ids::Command5_2), 0x00C0FFC0);
    };
    app.start();
    // Without this the test would pass even if the hook had not been called.
    EXPECT_TRUE(checked);
    EXPECT_TRUE(app.panel().isVisible());
    EXPECT_EQ(steps, std::vector<std::string>{"loadSettings"});
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(StartupTest, PanelWindowIsTheBorderlessFaceOfTheUnit) {
    FareUnitApp app(recorder);
    app.start();
    Form1& panel = app.panel();
    EXPECT_EQ(panel.size(), QSize(545, 283));
    EXPECT_TRUE(panel.windowFlags() & Qt::FramelessWindowHint);
    const QRegion region = panel.mask();
    EXPECT_FALSE(region.contains(QPoint(0, 0)));
    EXPECT_FALSE(region.contains(QPoint(544, 282)));
    // The corner cut is small: one pixel to the right of the excluded (0, 0) already belongs to
    // the window.
    EXPECT_TRUE(region.contains(QPoint(1, 0)));
    EXPECT_EQ(region.boundingRect(), QRect(0, 0, 545, 283));
    // Three pictures of the backlight modes hold the built-in picture, which is on the panel.
    EXPECT_EQ(panel.picture().size(), QSize(544, 282));
    // Compared as images, since QImage compares pixel by pixel and QPixmap has no such operator.
    EXPECT_EQ(panel.imgRes(1).toImage(), panel.imgRes(0).toImage());
    EXPECT_EQ(panel.imgRes(2).toImage(), panel.imgRes(0).toImage());
    EXPECT_EQ(panel.picture().toImage(), panel.imgRes(0).toImage());
    // Cells, labels and the stop-name display where the face has them.
    EXPECT_EQ(panel.Degit(1)->geometry(), QRect(35, 121, 76, 29));
    EXPECT_EQ(panel.Degit(23)->geometry(), QRect(472, 225, 57, 29));
    EXPECT_EQ(panel.lblSeiriNum(16)->geometry(), QRect(37, 206, 52, 16));
    EXPECT_EQ(panel.lblSeiriNum(23)->text(), QStringLiteral("２３"));
    EXPECT_EQ(panel.ChimeiCtl()->geometry(), QRect(80, 19, 432, 56));
    EXPECT_FALSE(panel.Degit(0)->isVisible());
    EXPECT_FALSE(panel.TimeDegit(0)->isVisible());
    EXPECT_FALSE(panel.TimeDegit(1)->isVisible());
    EXPECT_FALSE(panel.Timer1()->isActive());
}

TEST_F(StartupTest, CaptionsNameTheExecutable) {
    // This fake is made after the fixture's and is the one in force. Its path loses the folder and
    // the extension, so /home/me/kv4000.bin becomes kv4000 in the title.
    FakeProcessInfo renamed(QStringLiteral("/home/me/kv4000.bin"));
    FareUnitApp app(recorder);
    app.start();
    EXPECT_EQ(app.panel().windowTitle(), QStringLiteral("トワリム - 型番:kv4000"));
    EXPECT_EQ(app.controlPanel().windowTitle(), QStringLiteral("集中操作盤"));
}

TEST_F(StartupTest, ASecondStartBringsBackHiddenAndMinimisedWindows) {
    FareUnitApp app(recorder);
    app.start();
    app.panel().showMinimized();
    app.controlPanel().hide();
    app.raiseWindows();
    for (QWidget* window :
         {static_cast<QWidget*>(&app.panel()), static_cast<QWidget*>(&app.controlPanel())}) {
        // Qt counts a minimised window as visible, so visibility alone would not show that the
        // panel was restored.
        EXPECT_TRUE(window->isVisible()) << window->objectName().toStdString();
        EXPECT_FALSE(window->isMinimized()) << window->objectName().toStdString();
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(StartupTest, KeypadButtonsHaveRoundedRegions) {
    FareUnitApp app(recorder);
    app.start();
    for (int i = 0; i < 12; ++i) {
        QPushButton* key = &control<QPushButton>(app.controlPanel(), "CommandButton1", i);
        // The mask spans 26 by 23 pixels from (2, 2), yet that corner point itself lies outside:
        // this is the rounding.
        EXPECT_EQ(key->mask().boundingRect(), QRect(2, 2, 26, 23)) << i;
        EXPECT_FALSE(key->mask().contains(QPoint(2, 2))) << i;
    }
}

// The panel window takes the console's keys: typed on either, digits go to the entry display.
TEST_F(StartupTest, TheConsolesKeysWorkOnBothWindows) {
    FareUnitApp app(recorder);
    app.start();
    QTest::keyClick(&app.panel(), Qt::Key_R);
    QTest::keyClick(&app.panel(), Qt::Key_4);
    // The 4 comes from the panel and the 2 from the console's number pad; they join into 42
    // because both windows feed one entry.
    QTest::keyClick(&app.controlPanel(), Qt::Key_2, Qt::KeypadModifier);
    EXPECT_EQ(control<QLabel>(app.controlPanel(), "Label2(0)").text(), QStringLiteral("42"));
}

TEST_F(StartupTest, AnsweringNoKeepsEverythingRunning) {
    FareUnitApp app(recorder);
    app.start();
    // The text acts as a marker: a confirmed shutdown blanks the display, so finding it there
    // later shows that none was begun.
    app.panel().ChimeiCtl()->SetChimei(QStringLiteral("駅前"));
    steps.clear();
    // The answer has to be ready before close(), as the question is asked and answered within that
    // call.
    boxes.answers = {MsgResult::No};
    EXPECT_FALSE(app.controlPanel().close());
    ASSERT_EQ(boxes.shown.size(), 1u);
    const MessageRequest& q = boxes.shown[0];
    EXPECT_EQ(q.text, QStringLiteral("トワリムを終了しますか？"));
    EXPECT_EQ(q.title, QStringLiteral("トワリムの終了確認"));
    EXPECT_EQ(q.icon, MsgIcon::Question);
    EXPECT_EQ(q.buttons, MsgButtons::YesNo);
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(app.controlPanel().isVisible());
    EXPECT_EQ(app.panel().ChimeiCtl()->text(), QStringLiteral("駅前"));
}

TEST_F(StartupTest, ThePanelCannotBeClosedOnItsOwn) {
    FareUnitApp app(recorder);
    app.start();
    EXPECT_FALSE(app.panel().close());
    EXPECT_TRUE(app.panel().isVisible());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(steps.empty() || steps == std::vector<std::string>{"loadSettings"});
}

TEST_F(StartupTest, AnsweringYesRunsTheShutdownInOrder) {
    FareUnitApp app(recorder);
    app.start();
    app.panel().ChimeiCtl()->SetChimei(QStringLiteral("駅前"));
    steps.clear();
    boxes.answers = {MsgResult::Yes};
    EXPECT_TRUE(app.controlPanel().close());
    // Blanking the display is part of the shutdown but passes through no recorded service, so it
    // is checked on its own.
    EXPECT_EQ(app.panel().ChimeiCtl()->text(), QString());
    EXPECT_EQ(steps, (std::vector<std::string>{"closeSoundChannels", "releaseSpeech",
                                               "saveSettings", "endProcess"}));
}

// A logout (SIGHUP) or a service manager (SIGTERM) ends the run as "はい" does, without the
// question; each signal once, however many come. Before the start has loaded the settings, the
// signals are not the application's.
TEST_F(StartupTest, TerminationSignalsEndTheRunAsTheConfirmedCloseDoes) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        // With a null new action sigaction only reads: this keeps the handling that was in force
        // before the application exists.
        struct sigaction before {};
        ::sigaction(signal, nullptr, &before);
        {
            FareUnitApp app(recorder);
            app.start();
            app.panel().ChimeiCtl()->SetChimei(QStringLiteral("駅前"));
            steps.clear();
            std::raise(signal);
            std::raise(signal);
            // The steps are waited for because the shutdown may follow from the event loop and not
            // inside raise().
            QTRY_COMPARE_WITH_TIMEOUT(steps.size(), 4u, 5000);
            // Gives a second shutdown time to show itself: it would raise the count above four
            // steps.
            QTest::qWait(50);
            EXPECT_TRUE(boxes.shown.empty());
            EXPECT_EQ(app.panel().ChimeiCtl()->text(), QString());
            EXPECT_EQ(steps, (std::vector<std::string>{"closeSoundChannels", "releaseSpeech",
                                                       "saveSettings", "endProcess"}));
        }
        struct sigaction after {};
        ::sigaction(signal, nullptr, &after);
        // The application went out of scope with the block above and has to put back the handler
        // it found; otherwise the next test would start from a changed one.
        EXPECT_EQ(after.sa_handler, before.sa_handler);
    }
}

TEST_F(StartupTest, ClockTickWritesHoursAndMinutesIntoTheHiddenClockCells) {
    FixedClock clock(QDateTime(QDate(2026, 12, 20), QTime(9, 5, 42)));
    FareUnitApp app(recorder);
    app.start();
    // Timer1 is idle after the start, so the handler is called by hand. 09:05:42 is written as the
    // plain numbers 9 and 5.
    app.panel().Timer1_Timer();
    EXPECT_EQ(app.panel().TimeDegit(0)->Value().toInt(), 9);
    EXPECT_EQ(app.panel().TimeDegit(1)->Value().toInt(), 5);
    EXPECT_FALSE(app.panel().TimeDegit(0)->isVisible());
}

TEST(Translation, QtsOwnButtonsSpeakJapanese) {
    installJapaneseTranslation(*qApp);
    QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
    // Just the beginning is compared, because Qt's Japanese texts may end in a mnemonic such as
    // (&Y).
    EXPECT_TRUE(box.button(QDialogButtonBox::Yes)->text().startsWith(QStringLiteral("はい")));
    EXPECT_TRUE(box.button(QDialogButtonBox::No)->text().startsWith(QStringLiteral("いいえ")));
    EXPECT_TRUE(
        box.button(QDialogButtonBox::Cancel)->text().startsWith(QStringLiteral("キャンセル")));
}

}  // namespace
