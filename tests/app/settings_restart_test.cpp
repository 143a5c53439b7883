#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>

#include "app/fareunit_app.h"
#include "app/form1.h"
#include "console/console_names.h"
#include "console/entry_frame.h"
#include "console/frm_ctl.h"
#include "controls/chimei_ctl_dx.h"
#include "controls/kv_degit.h"
#include "options/option_ids.h"
#include "options/options_store.h"
#include "reslib/velkp4res.h"
#include "route/route_file.h"
#include "settings/first_start.h"
#include "settings/frm_option.h"
#include "settings/settings_file.h"
#include "tests/support/fakes.h"
#include "tests/support/find_control.h"
#include "tests/support/installed_tree.h"
#include "tests/support/le_bytes.h"

namespace {

// Runs of the simulator from an executable in a folder of its own, with the settings file read
// and written for real; only the end of the process and the sound and speech engines are left
// out.
class SettingsAcrossRuns : public ::testing::Test {
protected:
    QTemporaryDir folder;
    FakeProcessInfo process{folder.filePath(QStringLiteral("fareunit"))};
    FixedClock clock{QDateTime(QDate(2026, 3, 5), QTime(9, 30))};
    RecordingMessageBoxes boxes;
    RecordingWaits waits;
    int ends = 0;

    // The settings file for real; the process's end counted.
    class Services : public SystemAppServices {
    public:
        explicit Services(int& ends) : ends_(ends) {}
        void closeSoundChannels() override {}
        void releaseSpeech(FareUnitApp&) override {}
        void endProcess() override { ++ends_; }

    private:
        int& ends_;
    };
    Services services{ends};
    QString settingsPath() const { return folder.filePath(QStringLiteral("fareunit.in4")); }
    QByteArray settingsBytes() const {
        QFile f(settingsPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Closes the control panel and answers Yes.
    static void quit(FareUnitApp& app) { EXPECT_TRUE(app.controlPanel().close()); }
};

TEST_F(SettingsAcrossRuns, TheFirstExitWritesEveryDefault) {
    ASSERT_FALSE(QFile::exists(settingsPath()));
    FareUnitApp app(services);
    app.start();
    const QPoint console = app.controlPanel().geometry().topLeft();
    quit(app);
    ASSERT_EQ(ends, 1);
    ASSERT_EQ(boxes.shown.size(), 1u);  // the question alone

    const QByteArray empty;
    LeBytes file;
    // FolderRecord: both data folders empty.
    file.text(empty).text(empty);
    // PanelRecord: labels shown, label colours of OFF, ON1, ON2, numbering style 0, no leading 0,
    // the built-in pictures chosen automatically and built in for each mode, no picture files.
    file.i16(1).i32(0xFFFFFF).i32(0xC0FFC0).i32(0xC0FFC0).i16(0).i16(0);
    file.i16(-1).i16(0).i16(-1).i16(0).i16(-1).i16(0).i16(-1).i16(0);
    file.text(empty).text(empty).text(empty);
    // DigitRecord: the three digit colours, no information digits, every list at its first line.
    file.i32(0x808080).i32(0x969696).i32(0x72D2F8);
    for (int i = 0; i < 10; ++i) file.i16(0);
    // StopNameRecord: colours, no face, not bold, no prefix mode, prefix colour, no face, not bold.
    file.i32(0x808080).i32(0x00FFFF).i16(-1).i16(0).i16(-1).i32(0x00FFFF).i16(-1).i16(0);
    // SoundRecord: no sounds; one step sound, played asynchronously; one pre-announcement sound,
    // played synchronously; column 1.
    file.text(empty).text(empty).i16(-1).i16(0).i16(0).i16(-1).text(empty).i16(0);
    file.text(empty).text(empty).text(empty).i16(-1).i16(0).i16(-1).i16(0);
    file.text(empty).text(empty).text(empty).text(empty);
    // PreviewRecord: no preview, no plug-in, the system date at every print, today as the fixed
    // date.
    file.i16(0).text(empty).i16(-1).i16(0).i16(0).text("2026/03/05");
    // ControlPanelRecord: the keypad in front (the lists sent back), speed 1, pause 0, no
    // late-night fare, no preview, the console where the start put it.
    file.i16(0).i32(1).i32(0).i16(0).i16(0).i32(console.x() * 15).i32(console.y() * 15);
    // PanelPositionRecord: the screen's top-left corner.
    file.i32(0).i32(0);
    // CustomColourTable: never touched.
    file.zeros(68);
    // The cell count, then every cell without shift, zero mode or filling.
    file.i16(23);
    for (int i = 0; i < 23 * 3; ++i) file.i16(0);

    EXPECT_EQ(file.bytes().size(), 386 + 10);
    EXPECT_EQ(settingsBytes().toHex(' '), file.bytes().toHex(' '));
}

TEST_F(SettingsAcrossRuns, TheNextStartBringsTheWindowsAndTheConsoleBack) {
    {
        FareUnitApp app(services);
        app.start();
        QFile route(folder.filePath(QStringLiteral("12.hy3")));
        ASSERT_TRUE(route.open(QIODevice::WriteOnly));
        StopRecord stop;
        stop.StopName = QStringLiteral("駅前");
        route.write(encodeRouteFile(std::vector<StopRecord>(3, stop)));
        route.close();
        app.store().setText(ids::Text2_0, folder.path());
        frmCtl& console = app.controlPanel();
        for (int key : {10, 1, 2, 11, 1}) console.CommandButton1_Click(key);
        console.LoadRoute(1);
        ASSERT_EQ(console.route().position.StopCount, 3);

        app.panel().move(40, 30);
        console.move(200, 150);
        control<QSlider>(console, "HScroll1(0)").setValue(300);
        control<QSlider>(console, "HScroll1(1)").setValue(1500);
        console.Frame1_DblClick(1);  // the lists in front
        control<QPushButton>(console, "Check4").setChecked(true);
        control<QCheckBox>(console, "Check2").setChecked(true);
        quit(app);
    }
    ASSERT_EQ(ends, 1);
    boxes.shown.clear();

    for (int run = 0; run < 2; ++run) {
        FareUnitApp app(services);
        app.start();
        EXPECT_TRUE(boxes.shown.empty());
        frmCtl& console = app.controlPanel();
        EXPECT_EQ(app.panel().pos(), QPoint(40, 30));
        EXPECT_EQ(console.pos(), QPoint(200, 150));
        EXPECT_EQ(control<QSlider>(console, "HScroll1(0)").value(), 300);
        EXPECT_EQ(control<QSlider>(console, "HScroll1(1)").value(), 1500);
        EXPECT_EQ(control<QLabel>(console, "Label1(0)").text(), QStringLiteral("300"));
        EXPECT_EQ(app.panel().ChimeiCtl()->ScrollStartWait(), 1500);
        EXPECT_TRUE(control<EntryFrame>(console, "Frame1(0)").isVisibleTo(&console));
        EXPECT_FALSE(control<EntryFrame>(console, "Frame1(1)").isVisibleTo(&console));
        EXPECT_TRUE(control<QPushButton>(console, "Check4").isChecked());
        EXPECT_EQ(console.width(), 600);
        EXPECT_TRUE(control<QCheckBox>(console, "Check2").isChecked());
        EXPECT_EQ(app.store().text(ids::Text2_0), folder.path());
        // The backlight is not kept: the panel shows the picture of OFF.
        EXPECT_EQ(app.panel().picture().toImage(), app.panel().imgRes(0).toImage());
        // The route, its section and its stop are not kept: no route, every cell blank.
        EXPECT_EQ(console.route().position.StopCount, 0);
        EXPECT_FALSE(control<QPushButton>(console, "Command2(1)").isEnabled());
        EXPECT_EQ(control<QLabel>(console, "Label2(0)").text(), QString());
        for (int i = 1; i <= 23; ++i)
            EXPECT_EQ(app.panel().Degit(i)->drawnText().trimmed(), QString()) << i;
        quit(app);
        boxes.shown.clear();
    }
    EXPECT_EQ(ends, 3);
}

// The options dialog is made when it is first needed, after the settings were restored into the
// store and the console: it shows the restored options, the stored plug-in's page and the custom
// colours, and the next exit writes the file back byte for byte.
TEST_F(SettingsAcrossRuns, AnOptionsDialogMadeAfterTheRestoreShowsTheFile) {
    const QString plugin = QStringLiteral(FAREUNIT_SOURCE_DIR "/examples/plugins/full.4SP");
    VelkP4Res::CustomColourTable colours{};
    colours[0] = 0x12;
    colours[67] = 0x34;
    {
        FareUnitApp app(services);
        app.start();
        frmOption& dialog = app.options();
        ASSERT_EQ(dialog.SetPlgin(plugin), 2);
        app.store().setText(ids::txtSeiriPlgDir, plugin);
        app.store().setValue(ids::Combo1, 5);
        app.store().setValue(ids::Check3_0, 1);
        dialog.setCustomColourTable(
            QByteArray(reinterpret_cast<const char*>(colours.data()), qsizetype(colours.size())));
        quit(app);
    }
    const QByteArray written = settingsBytes();
    boxes.shown.clear();

    FareUnitApp app(services);
    app.start();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(app.optionsMade());
    // The plug-in's part on the console is there from the start.
    QComboBox* companies = &control<QComboBox>(app.controlPanel(), console_names::Combo1);
    ASSERT_EQ(companies->count(), 3);
    EXPECT_EQ(companies->itemText(0), QStringLiteral("トワリム交通"));

    frmOption& dialog = app.options();
    const auto* cells = qobject_cast<QComboBox*>(dialog.control(ids::Combo1));
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->count(), 150);
    EXPECT_EQ(cells->currentIndex(), 5);
    EXPECT_TRUE(dialog.control(ids::Check3_0)->property("checked").toBool());
    EXPECT_EQ(dialog.control(ids::Label10)->property("text").toString(),
              QStringLiteral("2026/03/05"));
    ASSERT_EQ(dialog.List1()->count(), 10);
    EXPECT_EQ(dialog.List1()->item(9)->text(), QStringLiteral("社名切り替え:---> 可能"));
    EXPECT_FALSE(dialog.txtPlginComment()->toPlainText().isEmpty());
    EXPECT_EQ(dialog.customColourTable(),
              QByteArray(reinterpret_cast<const char*>(colours.data()), qsizetype(colours.size())));
    // Making the dialog added nothing to the console.
    EXPECT_EQ(companies->count(), 3);

    quit(app);
    EXPECT_EQ(settingsBytes().toHex(' '), written.toHex(' '));
}

TEST_F(SettingsAcrossRuns, AnExitThatCannotWriteTheFileSaysSoAndStillEnds) {
    // Root may write anywhere; no one can make a file inside a file.
    QFile plain(folder.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    FakeProcessInfo inside(folder.filePath(QStringLiteral("plain/fareunit")));
    FareUnitApp app(services);
    app.start();
    quit(app);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text,
              QStringLiteral(
                  "エラー Code:11\r\n内容:設定ファイルを書き込み用に開けませんでした（フォルダー"
                  "かファイルが書き込み禁止の可能性があります）。"));
    EXPECT_EQ(boxes.shown[1].icon, MsgIcon::None);
    EXPECT_EQ(boxes.shown[1].buttons, MsgButtons::Ok);
    EXPECT_EQ(ends, 1);
}

// An installed simulator, its folder not the user's to write: the first start gives the user a
// copy of the sample world with its settings, route 12 loads from the copy, and the exit keeps
// the settings in the user's settings folder, never beside the executable.
TEST_F(SettingsAcrossRuns, AnInstalledSimulatorKeepsItsSettingsInTheUsersFolder) {
    ASSERT_TRUE(makeInstalledTree(folder.path(), QStringLiteral(FAREUNIT_SOURCE_DIR "/examples")));
    FakeProcessInfo installed(folder.filePath(QStringLiteral("bin/fareunit")));
    installed.folderWritable = false;
    const QString settings = userSettingsFolder() + QStringLiteral("/fareunit.in4");
    const QString routes = userExamplesFolder() + QStringLiteral("/routes");
    {
        FareUnitApp app(services);
        app.start();
        EXPECT_EQ(app.store().text(ids::Text2_0), routes);
        frmCtl& console = app.controlPanel();
        for (int key : {10, 1, 2, 11, 1}) console.CommandButton1_Click(key);
        console.LoadRoute(1);
        EXPECT_EQ(console.route().position.StopCount, 20);
        console.move(200, 150);
        quit(app);
    }
    ASSERT_EQ(ends, 1);
    FareUnitApp app(services);
    app.start();
    EXPECT_EQ(app.controlPanel().pos(), QPoint(200, 150));
    quit(app);
    EXPECT_TRUE(QFileInfo(settings).size() > kSettingsSizeWithoutTexts);
    EXPECT_EQ(QDir(folder.filePath(QStringLiteral("bin"))).entryList(QDir::Files), QStringList());
    QDir(userSettingsFolder()).removeRecursively();
    QDir(userExamplesFolder()).removeRecursively();
}

}  // namespace
