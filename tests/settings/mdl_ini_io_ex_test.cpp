/*
 * Runs the settings save and load against real files in a temporary folder, with fakes for the
 * forms, the clock, the process and the message boxes. Each Windows object plays one run of the
 * program: one saves, the next loads, and the file carries the values between them. The load tests
 * check the order of the restore, what reaches the panel and the forms, and what a missing, short,
 * refused or unreadable file changes. A refused value stops the load with a message, while a short
 * file lets it go on in silence; both leave a .bak copy. The last tests cover saves that fail and
 * a save over an older file.
 */
#include "settings/mdl_ini_io_ex.h"
#include "options/option_ids.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QTemporaryDir>
#include <functional>

#include "controls/chimei_ctl_dx.h"
#include "controls/kv_degit.h"
#include "options/option_rules.h"
#include "platform/cp932.h"
#include "settings/frm_option.h"
#include "settings/settings_forms.h"
#include "tests/settings/settings_samples.h"
#include "tests/settings/settings_windows.h"
#include "tests/support/fake_panel.h"
#include "tests/support/fakes.h"
#include "tests/support/le_bytes.h"

namespace {

// The process fake takes its path from folder, so folder must be declared first. All runs of a
// test share the one message recorder, so messages of a save and of a later load add up in it.
class SettingsLoadSave : public ::testing::Test {
protected:
    QTemporaryDir folder;
    FakeProcessInfo process{folder.filePath(QStringLiteral("fareunit"))};
    FixedClock clock{QDateTime(QDate(2026, 3, 5), QTime(9, 30))};
    RecordingMessageBoxes boxes;

    QString path() const { return folder.filePath(QStringLiteral("fareunit.in4")); }
    QString backup() const { return path() + QStringLiteral(".bak"); }
    static QByteArray read(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A run whose every option, cell format, console value and window place differs from a
    // first start's, saved.
    void saveChangedRun() {
        Windows run;
        setEveryOptionOffItsStart(run.store);
        // The formats change from cell to cell, with {1, 2, 3} for cell 1 and {2, 3, 4} for cell
        // 2, so a format read from a neighbour's place would not match.
        for (int i = 1; i <= 23; ++i)
            run.panel.setCellFormat(
                i, {std::int16_t(i % 4), std::int16_t((i + 1) % 4), std::int16_t((i + 2) % 5)});
        run.forms.console = {1, 300, 1500, 1, 1, 4500, 2250};
        run.forms.panel = {600, 45};
        for (std::size_t k = 0; k < run.forms.colours.size(); ++k)
            run.forms.colours[k] = static_cast<std::uint8_t>(k + 7);
        run.settings.SaveSettings();
    }
    // The saved file with one option's field replaced.
    QByteArray fileWith(OptionId id, std::int32_t value) {
        // Needs a file saved beforehand, since it starts from the one at path(). That file stays
        // as it is until the test writes the returned bytes over it.
        SettingsRecords records = decodeSettings(read(path()), {}).records;
        records.options.values[id.index()] = value;
        return encodeSettings(records);
    }
};

void expectSameOptions(const OptionsStore& a, const OptionsStore& b) {
    for (OptionId id : OptionId::all()) {
        EXPECT_EQ(a.value(id), b.value(id)) << id.row().control;
        EXPECT_EQ(a.text(id), b.text(id)) << id.row().control;
    }
}

TEST_F(SettingsLoadSave, EverythingSavedComesBackInTheNextRun) {
    {
        // Both runs live inside this block, so the check for messages behind it comes after they
        // are destroyed and covers anything said at that point too.
        Windows first;
        setEveryOptionOffItsStart(first.store);
        first.forms.console = {1, 300, 1500, 1, 1, 4500, 2250};
        first.forms.panel = {600, 45};
        for (int i = 1; i <= 23; ++i) first.panel.setCellFormat(i, {3, std::int16_t(i % 4), 2});
        first.forms.colours.fill(0x5A);
        first.settings.SaveSettings();

        int textBytes = 0;
        // Texts are counted in encoded bytes, as the file holds them. That makes 386 the size of a
        // file whose texts are all empty, their two-byte counts included, and a field added,
        // dropped or resized would change it.
        for (OptionId id : OptionId::all())
            textBytes += int(cp932::encode(first.store.text(id)).size());
        EXPECT_EQ(read(path()).size(), 386 + textBytes);

        Windows next;
        next.settings.LoadSettings();
        expectSameOptions(next.store, first.store);
        for (int i = 1; i <= 23; ++i)
            EXPECT_EQ(next.panel.cellFormat(i), first.panel.cellFormat(i)) << i;
        EXPECT_EQ(next.forms.console, first.forms.console);
        EXPECT_EQ(next.forms.panel, first.forms.panel);
        EXPECT_EQ(next.forms.colours, first.forms.colours);
        // The restore ran the dialog's rules as clicks would: the label settings are locked with
        // the labels off, the information digits' lists open, the picture frames shown.
        EXPECT_FALSE(next.dialog.findChild<QGroupBox*>(QStringLiteral("Frame3"))->isEnabled());
        EXPECT_TRUE(next.dialog.control(ids::Combo4_3)->isEnabled());
        EXPECT_FALSE(next.dialog.findChild<QGroupBox*>(QStringLiteral("Frame6(1)"))->isHidden());
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SettingsLoadSave, LoadPutsTheFileOnThePanelThenRestoresTheFormsInOrder) {
    saveChangedRun();
    Windows run;
    // Face and boldness are set before the load so that the checks at the end can show it left
    // them alone.
    run.panel.ChimeiCtl()->setFontMode(1);
    run.panel.ChimeiCtl()->setFontBold(false);
    // Runs in the middle of the load, when the backlight is refreshed. The colour still has its
    // default although the file holds another, which pins the refresh between the two records.
    run.forms.atBacklight = [&] {
        // The panel record is restored, the digit record not yet.
        EXPECT_TRUE(run.store.selected(ids::Option3_1));
        EXPECT_EQ(run.store.value(ids::Command8_0), ids::Command8_0.row().defaultValue);
    };
    run.settings.LoadSettings();
    const OptionsStore& o = run.store;
    // The whole list is compared, so an extra, missing or exchanged call fails. SetPlgin carries
    // the restored option, so it must come after that option has been read from the file.
    EXPECT_EQ(run.forms.calls,
              (std::vector<QString>{QStringLiteral("refreshBacklight"),
                                    QStringLiteral("SetPlgin ") + o.text(ids::txtSeiriPlgDir),
                                    QStringLiteral("SetCtrlDataInfo"),
                                    QStringLiteral("SetFormInfo"), QStringLiteral("SetProp")}));

    const std::int32_t back = o.value(ids::Command8_0), unlit = o.value(ids::Command8_1),
                       lit = o.value(ids::Command8_2);
    for (int i = 1; i <= 23; ++i) {
        Kv_Degit* cell = run.panel.Degit(i);
        // A blanked cell holds a single space as its value, not an empty one, while the text it
        // draws must come out empty once trimmed.
        EXPECT_EQ(cell->Value().toString(), QStringLiteral(" ")) << i;
        EXPECT_EQ(cell->drawnText().trimmed(), QString()) << i;
        EXPECT_EQ(cell->BackColor(), back) << i;
        EXPECT_EQ(cell->BaseForeColor(), unlit) << i;
        EXPECT_EQ(cell->DegitForeColor(), lit) << i;
    }
    for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(run.panel.TimeDegit(c)->BackColor(), back);
        EXPECT_EQ(run.panel.TimeDegit(c)->DegitForeColor(), lit);
    }
    ChimeiCtl_DX* display = run.panel.ChimeiCtl();
    EXPECT_EQ(display->BackColor(), o.value(ids::Command9_0));
    EXPECT_EQ(display->ForeColor(), o.value(ids::Command9_1));
    EXPECT_EQ(display->TsugiwaMode(), o.value(ids::Combo6));
    EXPECT_EQ(display->TsugiwaColor(), o.value(ids::Command9_2));
    EXPECT_EQ(display->TsugiwaFontMode(), o.value(ids::Combo5));
    EXPECT_EQ(display->TsugiwaBold(), o.checked(ids::Check5));
    // The name's own face and boldness are the options' to apply.
    EXPECT_EQ(display->FontMode(), 1);
    EXPECT_FALSE(display->FontBold());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SettingsLoadSave, WithoutAFileNothingIsAppliedAndNothingSaid) {
    Windows run;
    // The number in the cell acts as a marker: a load that went ahead would blank it, as it does
    // when there is a file.
    run.panel.Degit(5)->setValue(120);
    run.settings.LoadSettings();
    EXPECT_TRUE(run.forms.calls.empty());
    EXPECT_EQ(run.panel.Degit(5)->Value().toInt(), 120);
    expectSameOptions(run.store, Windows().store);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(QFile::exists(backup()));
}

TEST_F(SettingsLoadSave, AStoredMinusOneLeavesTheListWithoutASelection) {
    saveChangedRun();
    SettingsRecords records = decodeSettings(read(path()), {}).records;
    // For a QComboBox, -1 means that no entry is current. The load must accept it as a value,
    // unlike a position past the end of the list, which it refuses.
    for (OptionId id : {ids::Combo3, ids::Combo6, ids::Combo4_0, ids::Combo1})
        records.options.values[id.index()] = -1;
    write(path(), encodeSettings(records));
    Windows run;
    // One list is given another value first, so the -1 found after the load must have come from
    // the file.
    run.store.setValue(ids::Combo3, 2);
    run.settings.LoadSettings();
    for (OptionId id : {ids::Combo3, ids::Combo6, ids::Combo4_0, ids::Combo1}) {
        EXPECT_EQ(run.store.value(id), -1) << id.row().control;
        EXPECT_EQ(qobject_cast<QComboBox*>(run.dialog.control(id))->currentIndex(), -1)
            << id.row().control;
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SettingsLoadSave, APositionItsListLacksEndsTheLoadThereAndKeepsACopy) {
    saveChangedRun();
    const QByteArray bad = fileWith(ids::Combo4_0, 23);  // cells 1 to 23 are lines 0 to 22
    write(path(), bad);
    // This stands where the new copy goes, so the comparison of the backup with the bad bytes
    // fails if an older copy is spared.
    write(backup(), "an older copy");
    Windows run;
    const Windows fresh;
    run.settings.LoadSettings();

    ASSERT_EQ(boxes.shown.size(), 1u);
    const MessageRequest& box = boxes.shown[0];
    EXPECT_EQ(
        box.text,
        QStringLiteral("エラー Code:2\r\n内容:設定ファイルに、オプションに設定できない値があります"
                       "（Combo4(0) = 23）。読み込めなかった設定ファイルを「") +
            backup() + QStringLiteral("」に控えました。"));
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
    EXPECT_EQ(box.icon, MsgIcon::None);
    EXPECT_EQ(box.title, QCoreApplication::applicationName());
    EXPECT_EQ(read(backup()), bad);

    // What came before the refused field stays; the rest keeps the values of the start.
    const auto order = restoreOrder();
    // The restore order decides what was done before the stop, not the numbering of the options.
    // The comparison with this position is strict, so Combo4(0) itself counts as not restored and
    // must hold the value of the start.
    const auto refused = std::find(order.begin(), order.end(), ids::Combo4_0);
    const SettingsRecords file = decodeSettings(bad, {}).records;
    for (auto it = order.begin(); it != order.end(); ++it) {
        const OptionId id = *it;
        const bool restored = it < refused;
        EXPECT_EQ(run.store.value(id), restored ? file.options.value(id) : fresh.store.value(id))
            << id.row().control;
        EXPECT_EQ(run.store.text(id), restored ? file.options.text(id) : fresh.store.text(id))
            << id.row().control;
    }
    // The backlight is refreshed within the restore of the options, before the refused field is
    // reached. The calls that come after all options are missing.
    EXPECT_EQ(run.forms.calls, std::vector<QString>{QStringLiteral("refreshBacklight")});
    EXPECT_EQ(run.panel.Degit(1)->Value().toString(), QStringLiteral(" "));
}

TEST_F(SettingsLoadSave, AConsoleValueRefusedEndsTheLoadBeforeThePanelsPlace) {
    saveChangedRun();
    Windows run;
    run.forms.refuseConsole = true;
    run.settings.LoadSettings();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral(
                  "エラー Code:3\r\n内容:設定ファイルに、集中操作盤に設定できない値があります。"
                  "読み込めなかった設定ファイルを「") +
                  backup() + QStringLiteral("」に控えました。"));
    // The refused call is the last one recorded. In a full load SetFormInfo and SetProp follow it;
    // here they do not, so the panel's place keeps its default although the file holds {600, 45}.
    EXPECT_EQ(run.forms.calls.back(), QStringLiteral("SetCtrlDataInfo"));
    EXPECT_EQ(run.forms.panel, PanelPositionRecord{});
    EXPECT_TRUE(QFile::exists(backup()));
}

TEST_F(SettingsLoadSave, AFileThatCannotBeReadIsReportedAndNothingApplied) {
    // A folder cannot be read as a file even by root, so this test needs no change of permissions
    // and no skip.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("fareunit.in4")));
    Windows run;
    run.panel.Degit(1)->setValue(120);
    run.settings.LoadSettings();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("エラー Code:1\r\n内容:設定ファイルを読み込めませんでした。"
                             "読み込めなかった設定ファイルの控え「") +
                  backup() + QStringLiteral("」を作れませんでした。"));
    EXPECT_TRUE(run.forms.calls.empty());
    EXPECT_EQ(run.panel.Degit(1)->Value().toInt(), 120);
}

TEST_F(SettingsLoadSave, AFileEndingEarlyKeepsTheCurrentValuesBeyondItsEnd) {
    saveChangedRun();
    const QByteArray full = read(path());
    const SettingsRecords records = decodeSettings(full, {}).records;
    // Cut inside the text of the one step sound, txtSelectSound(7), in the sound record.
    const QByteArray sound =
        LeBytes().text(cp932::encode(records.options.text(ids::txtSelectSound_7)));
    // The field's bytes must occur only once, or the cut could fall in another record. Cutting at
    // soundAt + 5 leaves the two count bytes and three bytes of the text.
    const qsizetype soundAt = full.indexOf(sound);
    ASSERT_EQ(soundAt, full.lastIndexOf(sound));
    write(path(), full.left(soundAt + 5));

    Windows run;
    const Windows fresh;
    // These numbers differ from those in the file, so finding them after the load shows that the
    // console record was not taken from it.
    run.forms.console = {0, 42, 420, 0, 0, 1500, 1500};
    run.settings.LoadSettings();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(run.store.text(ids::Text2_0), records.options.text(ids::Text2_0));
    EXPECT_EQ(run.store.checked(ids::Check5), records.options.value(ids::Check5) == 1);
    EXPECT_TRUE(run.store.selected(ids::Option6_0));  // before the cut in the same record
    // A text that is cut short comes out empty; the three bytes that are still there are not used.
    EXPECT_EQ(run.store.text(ids::txtSelectSound_7), QString());
    EXPECT_EQ(run.store.value(ids::Combo1), fresh.store.value(ids::Combo1));
    EXPECT_EQ(run.store.text(ids::Label10), fresh.store.text(ids::Label10));
    EXPECT_EQ(run.forms.console, (ControlPanelRecord{0, 42, 420, 0, 0, 1500, 1500}));
    // The forms are called to the last one, because a short file does not end the load as a
    // refused value does.
    EXPECT_EQ(run.forms.calls.back(), QStringLiteral("SetProp"));
    // The file is kept as it was before the save at the end replaces it.
    EXPECT_EQ(read(backup()), full.left(soundAt + 5));
    // The save replaces the short file, so from here on the backup is the only place with the
    // user's bytes, and the save must not touch it.
    run.settings.SaveSettings();
    EXPECT_EQ(read(backup()), full.left(soundAt + 5));
    EXPECT_NE(read(path()), full.left(soundAt + 5));
}

// One text's length damaged: the texts and numbers after it are read from the wrong places or
// not at all. The load stays as silent as the device's, and the user's file survives the save
// at the end as the backup, for every damage of that length's two bytes tried.
TEST_F(SettingsLoadSave, ADamagedTextLengthIsKeptBeforeTheExitReplacesTheFile) {
    saveChangedRun();
    const QByteArray full = read(path());
    const SettingsRecords records = decodeSettings(full, {}).records;
    const QByteArray folderField =
        LeBytes().text(cp932::encode(records.options.text(ids::Text2_1))).bytes();
    const qsizetype at = full.indexOf(folderField);
    ASSERT_GT(at, 0);
    // Lengths that run past the end of the file, the shortest by one byte.
    const auto pastTheEnd = static_cast<std::uint16_t>(full.size() - at - 1);
    for (const std::uint16_t length : {std::uint16_t(0xFFFF), std::uint16_t(0x8000), pastTheEnd}) {
        SCOPED_TRACE(length);
        QByteArray damaged = full;
        // The count is stored low byte first, so 0x8000 is written as 00 80. Each round starts
        // from a new copy of the whole file, so the damages do not add up.
        damaged[at] = char(length & 0xff);
        damaged[at + 1] = char(length >> 8);
        write(path(), damaged);
        QFile::remove(backup());
        boxes.shown.clear();
        Windows run;
        run.settings.LoadSettings();
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(read(backup()), damaged);
        run.settings.SaveSettings();
        EXPECT_EQ(read(backup()), damaged);
    }
}

TEST_F(SettingsLoadSave, ASaveThatCannotCreateTheFileSaysSo) {
    // Root may write anywhere; no one can make a file inside a file.
    write(folder.filePath(QStringLiteral("plain")), "a file, not a folder");
    // Must be made before the run, which then saves to a path below a plain file.
    FakeProcessInfo inside(folder.filePath(QStringLiteral("plain/fareunit")));
    Windows run;
    run.settings.SaveSettings();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(
        boxes.shown[0].text,
        QStringLiteral(
            "エラー "
            "Code:11\r\n内容:設定ファイルを書き込み用に開けませんでした（フォルダーかファイルが"
            "書き込み禁止の可能性があります）。"));
    EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(boxes.shown[0].icon, MsgIcon::None);
}

// A folder in the file's place is named as such, not taken for a write-protected folder.
TEST_F(SettingsLoadSave, ASaveOntoAFolderOfTheFilesNameSaysSo) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("fareunit.in4")));
    Windows run;
    run.settings.SaveSettings();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("エラー Code:14\r\n内容:設定ファイルと同じ名前のフォルダーがあるため、"
                             "設定ファイルを書き込めませんでした。"));
    // The folder must survive the failed save. Code 14 sets this case apart from code 11, where
    // the file could not be opened for writing.
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

TEST_F(SettingsLoadSave, ASaveReplacesThePreviousFileWhole) {
    // The old content is one repeated letter, so any of it left around the new bytes would break
    // the comparison.
    write(path(), QByteArray(1000, 'o'));
    Windows run;
    run.settings.SaveSettings();
    EXPECT_EQ(read(path()), encodeSettings(run.settings.records()));
    // Hidden files are listed too, so a temporary file left behind by the save would show up. A
    // backup would as well: in these tests it comes from a load, not from a save.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("fareunit.in4")});
    EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
