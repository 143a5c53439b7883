// Paths through every way the options dialog takes one (a file picker, a folder picker, the
// plug-in picker, a box set as the keyboard or the accessibility bus sets it): a path the
// settings file keeps is taken unchanged, one it cannot keep is refused with a message naming
// its characters, and the option keeps its earlier value. A file with a kept name is found.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "options/option_ids.h"
#include "options/options_store.h"
#include "panel/picture_file.h"
#include "platform/cp932.h"
#include "preview/loaded_plugin.h"
#include "settings/frm_option.h"
#include "settings/path_refusal.h"
#include "tests/support/fakes.h"
#include "tests/support/picker_fake.h"

namespace {

const QString kExamples = QStringLiteral(FAREUNIT_SOURCE_DIR "/examples/");

QString refusal(const char* characters) {
    return QStringLiteral(
               "このパスには設定ファイルに保存できない文字があるため、使えません。\n"
               "使えない文字：%1\n"
               "設定は前のままです。")
        .arg(QString::fromUtf8(characters));
}

// Names of the world's files; `refused` names what the settings file cannot keep.
const struct NameCase {
    const char* name;
    const char* refused;  // nullptr: kept
} kNames[] = {
    {"bell", nullptr},
    {"発車ベル", nullptr},
    {"運転士～夜", nullptr},  // "～" U+FF5E is in the code page
    {"café", "U+00E9「é」"},
    {"波〜ダッシュ", "U+301C「〜」"},
    {"マイナス−1", "U+2212「−」"},
    {"bus🚌é🚌", "U+1F68C「🚌」、U+00E9「é」"},
};

class PathRefusal : public ::testing::Test {
protected:
    void SetUp() override {
        dialog.Load();
        store.setValue(ids::Option3_1, -1);  // the panel pictures' frame enabled
        store.setValue(ids::chkUseSeiriPrev, 1);
    }
    QPushButton* button(const QString& name) { return dialog.findChild<QPushButton*>(name); }
    QLineEdit* box(PathId id) { return qobject_cast<QLineEdit*>(dialog.control(id)); }

    FixedClock clock{QDateTime(QDate(2026, 12, 20), QTime(9, 30))};
    RecordingMessageBoxes boxes;
    ScriptedPickers pickers;
    OptionsStore store;
    LoadedPlugin plugin;
    frmOption dialog{store, plugin};
    QTemporaryDir folder;
};

TEST(PathRefusalText, NamesEachCharacterOnceAndOnlyForPathsTheFileCannotKeep) {
    for (const NameCase& c : kNames) {
        const QString path = QStringLiteral("/home/%1/%1.wav").arg(QString::fromUtf8(c.name));
        EXPECT_EQ(pathRefusalText(path), c.refused ? refusal(c.refused) : QString()) << c.name;
        EXPECT_EQ(cp932::unheldCharacters(path).isEmpty(), c.refused == nullptr) << c.name;
    }
}

TEST_F(PathRefusal, EachWayOfGivingAPathKeepsItWholeOrRefusesIt) {
    enum class Way { Picker, Typed };
    const struct {
        const char* how;
        Way way;
        const char* button;  // the picker's button, or the box's name when typed
        PathId target;
        const char* suffix;
    } ways[] = {
        {"sound picker", Way::Picker, "cmdSelectSound(0)", ids::txtSelectSound_0, ".wav"},
        {"picture picker", Way::Picker, "Command6(0)", ids::txtSelectPanel_0, ".bmp"},
        {"folder picker", Way::Picker, "Command3(0)", ids::Text2_0, ""},
        {"plug-in picker", Way::Picker, "Command1", ids::txtSeiriPlgDir, ".4SP"},
        {"sound box set", Way::Typed, nullptr, ids::txtSelectSound_7, ".wav"},
        {"data folder box set", Way::Typed, nullptr, ids::Text2_1, ""},
    };
    const QString before = kExamples + QStringLiteral("plugins/plain.4SP");
    for (const auto& w : ways) {
        for (const NameCase& c : kNames) {
            const QString name = QString::fromUtf8(c.name);
            SCOPED_TRACE(std::string(w.how) + " " + c.name);
            const QString path = folder.filePath(name + QString::fromUtf8(w.suffix));
            // The plug-in picker loads what it takes: the file is a real plug-in.
            if (w.target == ids::txtSeiriPlgDir)
                QFile::copy(kExamples + QStringLiteral("plugins/full.4SP"), path);
            store.setText(w.target, before);
            boxes.shown.clear();
            if (w.way == Way::Picker) {
                pickers.path = path;
                button(QString::fromUtf8(w.button))->click();
            } else {
                box(w.target)->setText(path);
            }
            QCoreApplication::processEvents();  // a refusal is told once the change has ended
            if (!c.refused) {
                EXPECT_EQ(store.text(w.target), path);
                EXPECT_EQ(box(w.target)->text(), path);
                EXPECT_TRUE(boxes.shown.empty());
                continue;
            }
            EXPECT_EQ(store.text(w.target), before);
            EXPECT_EQ(box(w.target)->text(), before);
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text, refusal(c.refused));
            EXPECT_EQ(boxes.shown[0].title, QStringLiteral("使えないパス"));
            EXPECT_EQ(boxes.shown[0].icon, MsgIcon::Exclamation);
            EXPECT_EQ(boxes.shown[0].details, path);
        }
    }
}

TEST_F(PathRefusal, AKeyOfACharacterTheFileCannotKeepLeavesTheTypedPathAsItWas) {
    QLineEdit* sound = box(ids::txtSelectSound_0);
    sound->setFocus();
    sound->setText(QStringLiteral("/音/a"));
    QTest::keyClicks(sound, QStringLiteral("b"));
    // A key whose character no key code names, as an input method or a compose key gives it.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("é"));
    QCoreApplication::sendEvent(sound, &key);
    QCoreApplication::processEvents();
    EXPECT_EQ(sound->text(), QStringLiteral("/音/ab"));
    EXPECT_EQ(store.text(ids::txtSelectSound_0), QStringLiteral("/音/ab"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, refusal("U+00E9「é」"));
    EXPECT_EQ(boxes.shown[0].details, QStringLiteral("/音/abé"));
}

TEST_F(PathRefusal, FilesWithKeptNamesAreFound) {
    for (const NameCase& c : kNames) {
        if (c.refused) continue;
        const QString name = QString::fromUtf8(c.name);
        SCOPED_TRACE(c.name);
        QDir(folder.path()).mkdir(name);
        const QString picture = folder.filePath(name + QStringLiteral("/") + name + ".jpg");
        const QString plug = folder.filePath(name + QStringLiteral("/") + name + ".4SP");
        ASSERT_TRUE(QFile::copy(kExamples + QStringLiteral("pictures/on1-night.jpg"), picture));
        ASSERT_TRUE(QFile::copy(kExamples + QStringLiteral("plugins/full.4SP"), plug));

        EXPECT_EQ(readPanelPicture(picture).error, kNoPictureError);
        pickers.path = plug;
        button(QStringLiteral("Command1"))->click();
        EXPECT_TRUE(plugin.isLoaded());
        EXPECT_EQ(plugin.path(), plug);
        EXPECT_GT(dialog.List1()->count(), 0);
        EXPECT_FALSE(plugin.companies().isEmpty());
    }
    EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
