// The preview page of the options dialog: choosing and removing a ticket plug-in with the real
// library over real plug-in files, its property list and notes, the console's company list and
// preview size, and the fixed date.
#include <gtest/gtest.h>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "options/option_ids.h"
#include "platform/cp932.h"
#include "tests/settings/plugin_page_fixture.h"
#include "tests/support/fakes.h"

namespace {

const QString kExamples = QStringLiteral(FAREUNIT_SOURCE_DIR "/examples/plugins/");

class PluginPage : public PluginPageFixture {
protected:
    // Puts a name into the console's list before a plug-in is chosen, so that a test can tell a
    // list left alone from one emptied or filled anew.
    void SetUp() override {
        openPage();
        console.companies << QStringLiteral("前の社名");
    }
    QStringList companies() const { return console.companies; }
    // The QFile closes, and so flushes, as it goes out of scope, before the dialog reads the path.
    // The open is checked with EXPECT because ASSERT needs a function returning void.
    QString file(const char* name, const QByteArray& bytes) {
        const QString path = folder.filePath(QString::fromUtf8(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
};

TEST_F(PluginPage, APluginWithoutBarcodeListsSixLines) {
    EXPECT_EQ(dialog.SetPlgin(kExamples + QStringLiteral("plain.4SP")), 2);
    // The four barcode details listed in the next test, from the number of barcodes to the range
    // of stops, are left out when barcodes cannot be printed: ten lines less four.
    EXPECT_EQ(
        properties(),
        (QStringList{
            QStringLiteral("日付の印字 ---> 可能"), QStringLiteral("時刻の印字 ---> 不可"),
            QStringLiteral("系統番号の印字 ---> 不可"), QStringLiteral("停名の印字 ---> 不可"),
            QStringLiteral("バーコード印字 ---> 不可"), QStringLiteral("社名切り替え:---> 不可")}));
    EXPECT_TRUE(
        dialog.txtPlginComment()->toPlainText().startsWith(QStringLiteral("整理券番号と日付")));
    // Without company names the list is left alone.
    EXPECT_EQ(companies(), QStringList{QStringLiteral("前の社名")});
}

TEST_F(PluginPage, APluginWithBarcodesListsTenLinesAndItsCompanies) {
    choose(kExamples + QStringLiteral("full.4SP"));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(store.text(ids::txtSeiriPlgDir), kExamples + QStringLiteral("full.4SP"));
    EXPECT_EQ(
        properties(),
        (QStringList{
            QStringLiteral("日付の印字 ---> 可能"), QStringLiteral("時刻の印字 ---> 可能"),
            QStringLiteral("系統番号の印字 ---> 可能"), QStringLiteral("停名の印字 ---> 可能"),
            QStringLiteral("バーコード印字 ---> 可能"), QStringLiteral("バーコード本数 ---> 2"),
            QStringLiteral("バーコード系統方式 ---> 系統番号＋往復フラグ"),
            QStringLiteral("設定可能な系統範囲 ---> 1 ～ 999"),
            QStringLiteral("停留所認識範囲 ---> 1 ～ 99"),
            QStringLiteral("社名切り替え:---> 可能")}));
    // The list was cleared before the plug-in's names went in.
    EXPECT_EQ(companies(),
              (QStringList{QStringLiteral("トワリム交通"), QStringLiteral("トワリム観光バス"),
                           QStringLiteral("市営バス")}));
    // FakeConsole appends the names each time the plug-in changes, so equal lists also show that
    // one choice announced one change: two without a clearing between them would give six names.
    EXPECT_EQ(loaded.companies(), companies());
    // FakeConsole starts at 220 by 93 as well, so it is the step to 150 by 60 below that shows a
    // size arriving.
    EXPECT_EQ(console.previewSize, QSize(220, 93));

    // A second plug-in with other names replaces them, and its size goes to the preview.
    QByteArray second = R"({"format":"fareunit-ticket-plugin","version":1,"companies":["市営バス"],
                            "ticket":{"width":150,"height":60}})";
    choose(file("second.4SP", second));
    EXPECT_EQ(companies(), QStringList{QStringLiteral("市営バス")});
    EXPECT_EQ(console.previewSize, QSize(150, 60));
    ASSERT_EQ(library.calls.size(), 2u);
    // A description and a pattern, each ended by a NUL, and one more NUL to end the list, as
    // Windows file dialogs take a filter. The NULs are added as single characters because a "\0"
    // literal would append nothing.
    EXPECT_EQ(library.calls[0].filter, cp932::encode(QStringLiteral("整理券プラグイン(*.4SP)")) +
                                           '\0' + "*.4SP" + '\0' + '\0');
    EXPECT_EQ(library.calls[0].title, cp932::encode(QStringLiteral("プラグインの選択")));
    EXPECT_EQ(library.calls[0].initialName, QString());
}

TEST_F(PluginPage, ACancelledPickerOrARefusedFileKeepsThePreviousPlugin) {
    choose(kExamples + QStringLiteral("full.4SP"));
    const QStringList lines = properties();
    const QString notes = dialog.txtPlginComment()->toPlainText();

    choose(QString());  // cancelled
    EXPECT_EQ(properties(), lines);
    EXPECT_EQ(dialog.txtPlginComment()->toPlainText(), notes);
    EXPECT_EQ(companies().size(), 3);
    EXPECT_TRUE(boxes.shown.empty());

    // Three ways to fail with the same message: JSON of another version, text that is no JSON, and
    // a path with no file.
    for (const QString& refused :
         {file("wrong.4SP", R"({"format":"fareunit-ticket-plugin","version":2})"),
          file("script.4SP", "#!/bin/sh\nrm -rf ~\n"),
          folder.filePath(QStringLiteral("none.4SP"))}) {
        boxes.shown.clear();
        choose(refused);
        ASSERT_EQ(boxes.shown.size(), 1u) << refused.toStdString();
        EXPECT_EQ(boxes.shown[0].text,
                  QStringLiteral("指定したファイルはプラグインでないか、内容が不正です"));
        EXPECT_EQ(boxes.shown[0].title, QStringLiteral("プラグインロードエラー"));
        EXPECT_EQ(boxes.shown[0].icon, MsgIcon::Critical);
        EXPECT_EQ(boxes.shown[0].details, QStringLiteral("プラグインのファイル：") + refused);
        EXPECT_EQ(store.text(ids::txtSeiriPlgDir), kExamples + QStringLiteral("full.4SP"));
        EXPECT_EQ(properties(), lines);
        EXPECT_EQ(dialog.txtPlginComment()->toPlainText(), notes);
        // The console drops its three names when a load is tried and gets none back from a failed
        // one, although the page and the stored path still belong to full.4SP.
        EXPECT_TRUE(companies().isEmpty());
    }
    EXPECT_EQ(dialog.SetPlgin(QString()), 0);
}

TEST_F(PluginPage, RemovingThePluginClearsThePageButNotTheConsole) {
    choose(kExamples + QStringLiteral("full.4SP"));
    // A size no plug-in here has: if the removal announced a change, FakeConsole would overwrite
    // it with the plug-in's size.
    console.previewSize = QSize(1, 1);
    dialog.findChild<QPushButton*>(QStringLiteral("Command11"))->click();
    EXPECT_EQ(store.text(ids::txtSeiriPlgDir), QString());
    EXPECT_EQ(dialog.List1()->count(), 0);
    EXPECT_TRUE(dialog.txtPlginComment()->toPlainText().isEmpty());
    EXPECT_EQ(companies().size(), 3);
    EXPECT_EQ(console.previewSize, QSize(1, 1));
}

TEST_F(PluginPage, TheDatePickerSetsTheFixedDateOnlyWhenADateIsChosen) {
    auto* choose = dialog.findChild<QPushButton*>(QStringLiteral("Command7"));
    choose->click();
    EXPECT_EQ(library.datePickers, 1);
    // No date is set in the picker yet, so it answers 0 and the label keeps the day of the
    // fixture's clock.
    EXPECT_EQ(store.text(ids::Label10), QStringLiteral("2026/03/05"));
    // The day is the fourth field, not the third: as in a Windows SYSTEMTIME the third is the
    // weekday, and 5 March 2008 was a Wednesday, 3 when Sunday is 0.
    library.chosenDate = VelkP4Res::DateRecord{2008, 3, 3, 5, 0, 0, 0, 0};
    choose->click();
    EXPECT_EQ(store.text(ids::Label10), QStringLiteral("2008/03/05"));
    EXPECT_EQ(qobject_cast<QLabel*>(dialog.control(ids::Label10))->text(),
              QStringLiteral("2008/03/05"));
    // The fixed date is not chosen by this.
    EXPECT_TRUE(store.selected(ids::Option4_0));
    EXPECT_FALSE(store.selected(ids::Option4_2));
}

}  // namespace
