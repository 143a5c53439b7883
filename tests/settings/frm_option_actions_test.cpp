// The options dialog's buttons: the file and folder pickers, the colour picker with its custom
// colours, opening a data folder in the file browser, and "OK".
#include <gtest/gtest.h>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include "controls/kv_degit.h"
#include "options/option_ids.h"
#include "options/options_store.h"
#include "platform/cp932.h"
#include "platform/file_browser.h"
#include "preview/loaded_plugin.h"
#include "settings/bound_controls.h"
#include "settings/frm_option.h"
#include "tests/support/cell_pixels.h"
#include "tests/support/fakes.h"
#include "tests/support/picker_fake.h"

namespace {

QByteArray sjis(const char* utf8) { return cp932::encode(QString::fromUtf8(utf8)); }

// Description and pattern pairs, each text ended by a NUL, the list by one more.
QByteArray filterOf(std::initializer_list<const char*> texts) {
    // Each NUL is appended as a character and counts towards the length. The texts "a" and "*.b"
    // become a, NUL, *.b, NUL, NUL.
    QByteArray bytes;
    for (const char* t : texts) bytes += sjis(t) + '\0';
    return bytes + '\0';
}

// Takes the place of the real file browser, so a click on a folder button leaves a URL here and
// starts no program.
class RecordingFileBrowser : public FileBrowser {
public:
    // Handing over this object at construction means a test only has to own one; it makes no call
    // to install it.
    ScopedReplacement<FileBrowserSeam> installed_{this};
    RecordingFileBrowser() {}
    bool openUrl(const QUrl& url) override {
        opened.push_back(url);
        return false;  // as when nothing can open it
    }
    std::vector<QUrl> opened;
};

// Members are built in the order written, so the clock, message boxes, pickers and browser are
// replaced before the dialog exists. The dialog takes the store and the plugin and must stay below
// both; it is also destroyed before them.
class FrmOptionActions : public ::testing::Test {
protected:
    FixedClock clock{QDateTime(QDate(2026, 3, 5), QTime(9, 30))};
    RecordingMessageBoxes boxes;
    ScriptedPickers pickers;
    RecordingFileBrowser browser;
    OptionsStore store;
    LoadedPlugin plugin;
    frmOption dialog{store, plugin};
    void SetUp() override { dialog.Load(); }
    // Finds a button through the option it edits; the result is null if that option's control is
    // not a push button.
    QPushButton* button(OptionId colour) {
        return qobject_cast<QPushButton*>(dialog.control(colour));
    }
    // Finds a button by its object name, index included, as in "Command3(0)"; null if there is
    // none.
    QPushButton* button(const char* name) {
        return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    }
};

// Each case clicks twice: once with a path chosen, once cancelled. The first click also checks
// everything the picker was handed.
TEST_F(FrmOptionActions, EachPathButtonRunsItsPickerAndOnlyAChosenPathReplacesTheText) {
    const QByteArray sounds =
        filterOf({"Waveサウンド(*.wav)", "*.wav", "MIDIサウンド(*.mid)", "*.mid"});
    const QByteArray pictures = filterOf(
        {"ビットマップ(*.bmp)", "*.bmp", "GIF画像(*.gif)", "*.gif", "JPEG画像(*.jpg)", "*.jpg"});
    const char* soundTitle = "サウンドの選択";
    const char* pictureTitle = "パネル画像の選択";
    const char* folderPrompt = "フォルダーを選択してください";
    using K = ScriptedPickers::Kind;
    const struct {
        const char* button;
        OptionId target;
        K kind;
        QByteArray filter;
        const char* title;
    } cases[] = {
        {"Command3(0)", ids::Text2_0, K::Folder, {}, folderPrompt},
        {"Command3(1)", ids::Text2_1, K::Folder, {}, folderPrompt},
        {"cmdSelectSound(0)", ids::txtSelectSound_0, K::File, sounds, soundTitle},
        {"cmdSelectSound(1)", ids::txtSelectSound_1, K::File, sounds, soundTitle},
        {"cmdSelectSound(3)", ids::txtSelectSound_3, K::File, sounds, soundTitle},
        {"cmdSelectSound(4)", ids::txtSelectSound_4, K::File, sounds, soundTitle},
        {"cmdSelectSound(5)", ids::txtSelectSound_5, K::File, sounds, soundTitle},
        {"cmdSelectSound(6)", ids::txtSelectSound_6, K::File, sounds, soundTitle},
        {"cmdSelectSound(7)", ids::txtSelectSound_7, K::File, sounds, soundTitle},
        {"cmdSelectSound(8)", ids::txtSelectSound_8, K::File, sounds, soundTitle},
        {"cmdSelectSound(9)", ids::txtSelectSound_9, K::File, sounds, soundTitle},
        {"cmdSelectSound(10)", ids::txtSelectSound_10, K::File, sounds, soundTitle},
        {"Command6(0)", ids::txtSelectPanel_0, K::File, pictures, pictureTitle},
        {"Command6(1)", ids::txtSelectPanel_1, K::File, pictures, pictureTitle},
        {"Command6(2)", ids::txtSelectPanel_2, K::File, pictures, pictureTitle},
    };
    // The panel pictures' buttons work while their frames are enabled.
    store.setValue(ids::Option3_1, -1);
    // The two paths share no folder, so text that was appended or only partly replaced cannot pass
    // for the chosen path.
    const QString before = QStringLiteral("/前の/選択");
    const QString chosen = QStringLiteral("/home/運転士/発車ベル～1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        store.setText(c.target, before);
        pickers.calls.clear();
        pickers.path = chosen;
        // Stops the test at a wrong name in the table, before the click would go through a null
        // pointer.
        ASSERT_NE(button(c.button), nullptr);
        button(c.button)->click();
        ASSERT_EQ(pickers.calls.size(), 1u);
        // This reference is used only until the second click, which records another call and may
        // move the stored ones.
        const ScriptedPickers::Call& call = pickers.calls[0];
        EXPECT_EQ(call.kind, c.kind);
        EXPECT_EQ(call.owner, &dialog);
        EXPECT_EQ(call.flags, 0);
        EXPECT_TRUE(call.initialName.isEmpty());
        EXPECT_EQ(call.filter, c.filter);
        EXPECT_EQ(call.title, sjis(c.title));
        // The chosen path replaces the text completely, in the store and in the box.
        EXPECT_EQ(store.text(c.target), chosen);
        EXPECT_EQ(qobject_cast<QLineEdit*>(dialog.control(c.target))->text(), chosen);

        pickers.path.clear();  // cancelled
        store.setText(c.target, before);
        button(c.button)->click();
        // The count of two shows the picker did run the second time, so the unchanged text is due
        // to the cancelling and not to a dead button.
        EXPECT_EQ(pickers.calls.size(), 2u);
        EXPECT_EQ(store.text(c.target), before);
    }
    // The texts reach the library in code page 932.
    EXPECT_EQ(sounds.left(20), QByteArray("Wave\x83\x54\x83\x45\x83\x93\x83\x68(*.wav)\0", 20));
    EXPECT_EQ(sjis(soundTitle),
              QByteArray("\x83\x54\x83\x45\x83\x93\x83\x68\x82\xcc\x91\x49\x91\xf0"));
}

// The picker's result decides, not the colour it leaves behind: with 0 the changed colour is
// ignored, with 1 it goes into the store and onto the button.
TEST_F(FrmOptionActions, EachColourButtonStartsFromItsColourAndOnlyAChosenColourSticks) {
    for (OptionId id :
         {ids::Command5_0, ids::Command5_1, ids::Command5_2, ids::Command8_0, ids::Command8_1,
          ids::Command8_2, ids::Command9_0, ids::Command9_1, ids::Command9_2}) {
        SCOPED_TRACE(id.row().control);
        // Read before the click, as it is both the colour the picker must open with and the one
        // that must survive cancelling.
        const std::int32_t start = store.value(id);
        pickers.calls.clear();
        pickers.colourLeft = 0x00ABCDEF;  // a cancelled picker may leave anything behind
        pickers.colourResult = 0;
        button(id)->click();
        ASSERT_EQ(pickers.calls.size(), 1u);
        EXPECT_EQ(pickers.calls[0].kind, ScriptedPickers::Kind::Colour);
        EXPECT_EQ(pickers.calls[0].owner, &dialog);
        EXPECT_EQ(pickers.calls[0].colour, start);
        EXPECT_EQ(store.value(id), start);

        pickers.colourLeft = 0x00123456;
        pickers.colourResult = 1;
        button(id)->click();
        EXPECT_EQ(store.value(id), 0x00123456);
        EXPECT_EQ(buttonColour(button(id)), 0x00123456);
    }
}

// One table of 68 bytes serves all the colour buttons. It goes in with each call and is taken back
// even when the picker is cancelled, unlike the colour itself.
TEST_F(FrmOptionActions, TheCustomColoursGoToEveryPickerAndComeBackFromIt) {
    EXPECT_EQ(dialog.customColourTable(), QByteArray(68, '\0'));
    QByteArray stored(68, '\0');
    // The values run from 0 to 201 in steps of 3, so all 68 bytes differ and a shifted or
    // shortened copy is noticed.
    for (int i = 0; i < 68; ++i) stored[i] = char(i * 3);
    dialog.setCustomColourTable(stored);

    VelkP4Res::CustomColourTable edited{};
    edited[0] = 0x11;  // the user made a custom colour, then cancelled
    pickers.customColoursLeft = edited;
    button(ids::Command9_1)->click();
    ASSERT_EQ(pickers.calls.size(), 1u);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(pickers.calls[0].customColours.data()), 68),
              stored);
    const QByteArray kept = dialog.customColourTable();
    EXPECT_EQ(kept, QByteArray(reinterpret_cast<const char*>(edited.data()), 68));

    // The second picker no longer edits the table. It is opened from a different button, so seeing
    // the kept bytes there shows that the table belongs to the dialog and not to one button.
    pickers.customColoursLeft.reset();
    button(ids::Command5_0)->click();
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(pickers.calls[1].customColours.data()), 68),
              kept);

    // A stored table of another length is made 68 bytes.
    dialog.setCustomColourTable(QByteArray("\x01\x02", 2));
    // A short table is filled up with zeros at the end; the 80 bytes below are cut to 68.
    EXPECT_EQ(dialog.customColourTable(), QByteArray("\x01\x02", 2) + QByteArray(66, '\0'));
    dialog.setCustomColourTable(QByteArray(80, '\x07'));
    EXPECT_EQ(dialog.customColourTable(), QByteArray(68, '\x07'));
}

TEST_F(FrmOptionActions, APickedUnlitColourShowsInThePreviewCellAtOnce) {
    Kv_Degit& cell = *dialog.previewCell();
    const std::int32_t unlit = 0x00305070;
    // The colour must be absent beforehand, or the pixels counted after the pick would prove
    // nothing.
    EXPECT_EQ(cell_pixels::countColour(cell_pixels::render(cell), cell.rect(), unlit), 0);
    pickers.colourLeft = unlit;
    pickers.colourResult = 1;
    button(ids::Command8_1)->click();
    // The unlit "8" in front of "123" and the unlit segments behind the digits.
    EXPECT_GT(cell_pixels::countColour(cell_pixels::render(cell), cell.rect(), unlit), 20);
}

TEST_F(FrmOptionActions, TheFolderButtonsOpenTheirFolderInTheFileBrowser) {
    store.setText(ids::Text2_0, QStringLiteral("/srv/運賃データ"));
    store.setText(ids::Text2_1, QStringLiteral("/srv/放送 データ"));
    // The buttons are clicked in reverse order, so a button that opened the other one's folder
    // would show up in the recorded sequence.
    button("Command10(1)")->click();
    button("Command10(0)")->click();
    ASSERT_EQ(browser.opened.size(), 2u);
    // Compared both as a URL and as a path, since the space and the Japanese letters must survive
    // the conversion in each direction.
    EXPECT_EQ(browser.opened[0], QUrl::fromLocalFile(QStringLiteral("/srv/放送 データ")));
    EXPECT_EQ(browser.opened[0].toLocalFile(), QStringLiteral("/srv/放送 データ"));
    EXPECT_EQ(browser.opened[1], QUrl::fromLocalFile(QStringLiteral("/srv/運賃データ")));
    // A relative folder is opened where the program finds it, below its working folder; an
    // empty one opens nothing.
    store.setText(ids::Text2_0, QStringLiteral("routes/運賃"));
    store.setText(ids::Text2_1, QString());
    button("Command10(0)")->click();
    button("Command10(1)")->click();
    // Two more clicks but only one more URL: the empty folder never reached the browser.
    ASSERT_EQ(browser.opened.size(), 3u);
    EXPECT_EQ(browser.opened[2].toLocalFile(),
              QDir::currentPath() + QStringLiteral("/routes/運賃"));
    // The browser could not open them: nothing is reported, no picker is involved.
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(pickers.calls.empty());
}

TEST_F(FrmOptionActions, OkAppliesTheOptionsThenHidesTheDialog) {
    std::vector<bool> shownWhileApplying;
    // Records whether the dialog is still visible at the moment the options are applied. A single
    // true means the call came once and before the hiding. The callback refers to a local vector
    // while the dialog belongs to the fixture, so it is cleared further down.
    dialog.onSetProp = [&] { shownWhileApplying.push_back(dialog.isVisible()); };
    dialog.setModal(false);
    dialog.show();
    button("Command4")->click();
    EXPECT_EQ(shownWhileApplying, std::vector<bool>{true});
    EXPECT_FALSE(dialog.isVisible());
    // Unwired, "OK" still hides it.
    dialog.onSetProp = nullptr;
    // Shown again because the first "OK" hid it; without this the last check would pass even if
    // the button did nothing.
    dialog.show();
    button("Command4")->click();
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
