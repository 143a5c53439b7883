// The options dialog as the user sees it: the window, its pages and frames, the notes, captions
// that are not cut, and every button and option reachable through accessibility.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include "options/option_ids.h"
#include "options/options_store.h"
#include "preview/loaded_plugin.h"
#include "settings/frm_option.h"
#include "tests/support/accessible.h"
#include "tests/support/fakes.h"

namespace {

// A string_view need not end in a zero, so the length is passed along with the pointer. The bytes
// are read as UTF-8, which the Japanese captions need.
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Members are built in the order written and destroyed in reverse. The dialog is constructed from
// the store and the plugin, so it has to stay declared after them.
class FrmOptionLayout : public ::testing::Test {
protected:
    FixedClock clock{QDateTime(QDate(2026, 3, 5), QTime(9, 30))};
    OptionsStore store;
    LoadedPlugin plugin;
    frmOption dialog{store, plugin};
    // The dialog is shown for real, because isVisible() is false for a widget whose window is not
    // shown. A failed wait is fatal in SetUp, so the test body then does not run.
    void SetUp() override {
        dialog.Load();
        dialog.setModal(false);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    // Gives null when no child has both this name and this type. click() uses the result
    // unchecked, so a mistyped button name crashes the test instead of failing it.
    template <class W = QWidget>
    W* find(const QString& name) {
        return dialog.findChild<W*>(name);
    }
    // Object names carry their index in brackets: page 2 is "Frame1(2)", and its button is
    // "Option1(2)".
    QWidget* page(int i) { return find(QStringLiteral("Frame1(%1)").arg(i)); }
    // Pending events are handled before returning, so that work the click has posted is done when
    // the caller looks at the dialog. QAbstractButton::click() does nothing on a disabled button.
    void click(const QString& button) {
        find<QPushButton>(button)->click();
        QApplication::processEvents();
    }
    void showPage(int i) { click(QStringLiteral("Option1(%1)").arg(i)); }
    // The nearest frame holding the widget.
    static QString frameOf(const QWidget* w) {
        // The walk starts at the parent, so a frame reports the frame around it and not itself.
        // Widgets in between are passed over: Label5(1) lies in the strip Label12, yet the answer
        // is "Frame1(1)". With no frame above, the name is empty.
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (qobject_cast<QGroupBox*>(p)) return p->objectName();
        return {};
    }
};

TEST_F(FrmOptionLayout, TheWindowAndItsPagesStandWhereTheDeviceHasThem) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("オプション"));
    EXPECT_EQ(dialog.size(), QSize(638, 374));
    // Equal minimum and maximum sizes keep the user from resizing the window, which the fixed
    // positions below depend on.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    // The window type and the button hints share one set of flags, so the type is masked out
    // before it is compared. The next check fails if even one of the close, minimise or maximise
    // hints is set.
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        showPage(i);
        // A widget's own position is relative to its parent, so the page's corner is mapped to the
        // dialog first. The page ends at y = 5 + 333 = 338, which leaves 5 free above Command4 at
        // 343.
        EXPECT_EQ(QRect(page(i)->mapTo(&dialog, QPoint()), page(i)->size()),
                  QRect(97, 5, 533, 333));
        // Listed and not computed, because the steps differ: 57 from the first button to the
        // second, then 56. With a height of 55 that leaves a gap of 2 once and of 1 after that.
        const int tops[] = {3, 60, 116, 172, 228, 284};
        EXPECT_EQ(find(QStringLiteral("Option1(%1)").arg(i))->geometry(),
                  QRect(6, tops[i], 83, 55));
    }
    EXPECT_EQ(find(QStringLiteral("Command4"))->geometry(), QRect(533, 343, 92, 25));

    // The point (3, 370) lies below the pages and left of Command4, so it shows the dialog's own
    // background. Image coordinates equal widget coordinates only at a display scale of 1.
    const QImage window = dialog.grab().toImage();
    EXPECT_EQ(window.pixelColor(3, 370), QColor(0xC0, 0xC0, 0xC0));
    showPage(1);
    auto* strip = find(QStringLiteral("Label12"));
    EXPECT_EQ(strip->grab().toImage().pixelColor(1, 1), QColor(0xFF, 0xFF, 0x00));
    EXPECT_EQ(find(QStringLiteral("Label5(1)"))->parentWidget(), strip);
}

TEST_F(FrmOptionLayout, PageAndSoundButtonsBringTheirFrameToTheFront) {
    // Collects all visible pages, so comparing with a list of one number proves both that the
    // right page is shown and that the other five are not.
    const auto shownPages = [&] {
        std::vector<int> shown;
        for (int i = 0; i < 6; ++i)
            if (page(i)->isVisible()) shown.push_back(i);
        return shown;
    };
    EXPECT_EQ(shownPages(), std::vector<int>{0});
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("Option1(0)"))->isChecked());
    // The order jumps forwards and backwards, so a page is not just uncovered by its neighbour. It
    // has to end on 4: the sound frames checked next lie on that page, and isVisible() is false
    // while their page is hidden.
    for (int i : {3, 5, 1, 0, 4}) {
        showPage(i);
        EXPECT_EQ(shownPages(), std::vector<int>{i});
        for (int b = 0; b < 6; ++b)
            EXPECT_EQ(find<QPushButton>(QStringLiteral("Option1(%1)").arg(b))->isChecked(), b == i);
    }
    auto* stepSounds = find(QStringLiteral("Frame2(1)"));
    auto* announcementSounds = find(QStringLiteral("Frame2(0)"));
    EXPECT_TRUE(stepSounds->isVisible());
    EXPECT_FALSE(announcementSounds->isVisible());
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("Option5(1)"))->isChecked());
    click(QStringLiteral("Option5(0)"));
    EXPECT_TRUE(announcementSounds->isVisible());
    EXPECT_FALSE(stepSounds->isVisible());
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("Option5(1)"))->isChecked());
    // The two frames lie on top of each other.
    EXPECT_EQ(announcementSounds->geometry(), stepSounds->geometry());
    click(QStringLiteral("Option5(1)"));
    EXPECT_TRUE(stepSounds->isVisible());
}

TEST_F(FrmOptionLayout, NotesHeadingsAndButtonsStandInTheirFrames) {
    // Each row names a widget, its nearest frame and its text. An empty text is still compared, as
    // for Label12; only nullptr leaves the text out.
    const struct {
        const char* name;
        const char* frame;
        const char* text;  // nullptr: not checked here
    } parts[] = {
        {"Command3(0)", "Frame1(0)", "..."},
        {"Command10(0)", "Frame1(0)", "上記運賃データの場所をエクスプローラで開く"},
        {"Command10(1)", "Frame1(0)", "上記放送用データの場所をエクスプローラで開く"},
        {"Label15", "Frame3",
         "※ユーザーパネルに直接番号をデザインしている場合には上記チェックをOFFにしてください。"},
        {"Command6(2)", "Frame6(2)", "..."},
        {"Label12", "Frame1(1)", ""},
        {"Label5(1)", "Frame1(1)",
         "※ユーザーパネルには、現在の機種に対応の画像をご使用ください。大きいパネルの場合、はみ出"
         "た部分（右・下）が切り取られます。逆に小さいパネルの場合は左上から表示され、余白部分はグ"
         "レーになりますのでご注意ください。"},
        {"Kv_Degit1", "Frame5(0)", nullptr},
        {"Label7", "Frame5(1)",
         "デジタル数字の桁ずらし、ゼロ埋めの設定は各部品をダブルクリックして設定してください。ま"
         "た、これら情報用数字は運賃の表示よりも優先されます。"},
        {"Option5(1)", "Frame1(4)", "送り・戻し時のサウンド..."},
        {"Option5(0)", "Frame1(4)", "放送前のサウンド..."},
        {"cmdSelectSound(10)", "Frame2(1)", "..."},
        {"cmdSelectSound(3)", "Frame2(0)", "..."},
        {"Label1(7)", "Frame1(4)",
         "「放送前のサウンド」再生時は、停名のスクロールが停止することがありますので、あらかじめ"
         "ご了承ください。"},
        {"Command1", "Frame10", "..."},
        {"Command11", "Frame10", "×"},
        {"List1", "Frame10", nullptr},
        {"txtPlginComment", "Frame10", nullptr},
        {"Command7", "Frame7", "日付選択..."},
        {"Label14", "Frame7", nullptr},
    };
    for (const auto& p : parts) {
        SCOPED_TRACE(p.name);
        QWidget* w = find(QString::fromLatin1(p.name));
        // Fatal, since the lines below use the widget. The first missing part therefore ends the
        // test, and the trace gives its name.
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(frameOf(w), QString::fromLatin1(p.frame));
        if (!p.text) continue;
        // Labels and push buttons have different text() methods and no common base for it, hence
        // the two casts. A part of another class that had a text in the table would be checked for
        // its frame only.
        if (auto* label = qobject_cast<QLabel*>(w)) {
            EXPECT_EQ(label->text(), QString::fromUtf8(p.text));
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            EXPECT_EQ(button->text(), QString::fromUtf8(p.text));
        }
    }
    EXPECT_FALSE(find<QLabel>(QStringLiteral("Label14"))->text().isEmpty());
    // Headings are looked up by text and not by object name. findChildren also searches nested
    // widgets, so a heading may lie deeper than directly in the frame.
    const struct {
        const char* frame;
        const char* text;
    } headings[] = {
        {"Frame3", "整理券番号のバックライトカラー(文字色)"},
        {"Frame3", "整理券番号表示設定"},
        {"Frame5(0)", "プレビュー"},
        {"Frame10", "上記プラグインのプロパティ："},
        {"Frame10", "上記プラグインの特記事項："},
    };
    for (const auto& h : headings) {
        bool found = false;
        for (QLabel* label : find(QString::fromLatin1(h.frame))->findChildren<QLabel*>())
            found = found || label->text() == QString::fromUtf8(h.text);
        EXPECT_TRUE(found) << h.text;
    }
}

TEST_F(FrmOptionLayout, TheListsStandInTheCaptionsAndTheWholeCaptionTogglesItsBox) {
    showPage(2);
    auto* box = qobject_cast<QCheckBox*>(dialog.control(ids::Check3_3));
    auto* column = dialog.control(ids::Combo4_4);
    auto* cell = dialog.control(ids::Combo4_3);
    // Left to right on one line: "データの", the column, "列目の値を、", the cell, "コマ目…".
    QLabel* middle = nullptr;
    QLabel* end = nullptr;
    // Only labels that cross the check box's row are considered, so the same words on another row
    // are not picked up. The width of 1000 is more than the page's 533 and so leaves out nothing
    // sideways.
    for (QLabel* label : find(QStringLiteral("Frame5(1)"))->findChildren<QLabel*>()) {
        if (!label->geometry().intersects(QRect(0, box->y(), 1000, box->height()))) continue;
        if (label->text() == QStringLiteral("列目の値を、")) middle = label;
        if (label->text() == QStringLiteral("コマ目に表示する。")) end = label;
    }
    ASSERT_TRUE(middle && end);
    EXPECT_EQ(box->text(), QStringLiteral("データの"));
    // right() is x + width - 1, so a strict "less than" allows touching but not overlapping: a box
    // at x = 10 with width 50 has right() = 59, and its neighbour may start at 60.
    EXPECT_LT(box->geometry().right(), column->x());
    EXPECT_LT(column->geometry().right(), middle->x());
    EXPECT_LT(middle->geometry().right(), cell->x());
    EXPECT_LT(cell->geometry().right(), end->x());

    // The first click ticks the box through the last piece of the caption, the second unticks it
    // through the middle piece. Both pieces are thus shown to act on the same box.
    QTest::mouseClick(end, Qt::LeftButton);
    EXPECT_TRUE(store.checked(ids::Check3_3));
    EXPECT_TRUE(cell->isEnabled());
    QTest::mouseClick(middle, Qt::LeftButton);
    EXPECT_FALSE(store.checked(ids::Check3_3));
    // The list's own label is only a label.
    showPage(4);
    QLabel* combo1Caption = nullptr;
    for (QLabel* label : find(QStringLiteral("Frame2(1)"))->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("運賃データの")) combo1Caption = label;
    ASSERT_NE(combo1Caption, nullptr);
    EXPECT_EQ(combo1Caption->buddy(), dialog.control(ids::Combo1));
}

// A caption is cut when the room the layout gave its widget is smaller than what it needs.
std::vector<std::string> clippedTexts(QWidget* page) {
    std::vector<std::string> clipped;
    const auto report = [&](const QWidget* w, const QString& text) {
        clipped.push_back(QStringLiteral("%1 \"%2\" %3x%4 in %5x%6")
                              .arg(w->objectName(), text)
                              .arg(w->sizeHint().width())
                              .arg(w->sizeHint().height())
                              .arg(w->width())
                              .arg(w->height())
                              .toStdString());
    };
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        QWidget* parent = w->parentWidget();
        // Only widgets placed directly in a frame or in the strip Label12 are measured.
        const bool placed =
            qobject_cast<QGroupBox*>(parent) || parent->objectName() == QStringLiteral("Label12");
        if (!placed) continue;  // the inner parts of lists and boxes
        if (!parent->rect().contains(w->geometry())) report(w, QStringLiteral("outside its frame"));
        const QFontMetrics fm = w->fontMetrics();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // A wrapping label may use several lines, so it is judged by the height it needs at
            // its present width. A single line is judged by its width and by the height of the
            // font.
            const bool fits =
                label->wordWrap()
                    ? label->heightForWidth(label->width()) <= label->height()
                    : label->sizeHint().width() <= label->width() && fm.height() <= label->height();
            if (!fits) report(w, label->text());
        } else if (auto* push = qobject_cast<QPushButton*>(w)) {
            // Measured by the text and not by sizeHint(), which adds the style's padding. Four
            // units are kept for the edges: a text 60 wide needs a button of 64. This branch must
            // stay before the QAbstractButton one, which would match push buttons too.
            const QSize text = fm.size(Qt::TextShowMnemonic, push->text());
            if (text.width() + 4 > push->width() || text.height() > push->height())
                report(w, push->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            // Here sizeHint() is the right measure, as it includes the box or circle beside the
            // text.
            if (button->sizeHint().width() > button->width() ||
                button->sizeHint().height() > button->height())
                report(w, button->text());
        } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            // A title 100 wide needs a frame of at least 112.
            if (fm.horizontalAdvance(frame->title()) + 12 > frame->width())
                report(w, frame->title());
        }
    }
    return clipped;
}

TEST_F(FrmOptionLayout, NoCaptionIsCutOnAnyPageWithEveryFrameShownOrNot) {
    // The store is not reset between the two rounds, so the round with the default frames has to
    // come first.
    for (bool allShown : {false, true}) {
        if (allShown) {
            store.setValue(ids::Option3_1, -1);
            store.setValue(ids::chkUseSeiriPrev, 1);
        }
        for (int i = 0; i < 6; ++i) {
            showPage(i);
            // The two sound buttons matter on page 4 only; on the other pages the same check
            // simply runs twice.
            for (const char* sounds : {"Option5(1)", "Option5(0)"}) {
                if (i == 4) click(QString::fromLatin1(sounds));
                EXPECT_EQ(clippedTexts(page(i)), std::vector<std::string>{})
                    << "page " << i << (allShown ? ", every frame shown" : "");
            }
        }
    }
    // The page buttons lie outside the pages, so clippedTexts() does not reach them. Line breaks
    // in a caption count here: two lines need twice the height.
    for (int i = 0; i < 6; ++i) {
        auto* button = find<QPushButton>(QStringLiteral("Option1(%1)").arg(i));
        const QSize text = button->fontMetrics().size(0, button->text());
        EXPECT_LE(text.width() + 4, button->width()) << i;
        EXPECT_LE(text.height(), button->height()) << i;
    }
}

TEST_F(FrmOptionLayout, EveryButtonAndOptionIsReachableByItsCaption) {
    const auto reach = [&](const QString& name, QAccessible::Role role) {
        return accessible::find(dialog, name, role);
    };
    const auto press = accessible::press;
    // Names as they are spoken: the room a caption leaves for its lists is one blank.
    const auto spoken = [](std::string_view label) {
        return qs(label).replace(QRegularExpression(QStringLiteral("\u3000+")),
                                 QStringLiteral(" "));
    };
    const char* pages[] = {"運賃データと放送用データ",
                           "パネルと整理券番号表示",
                           "デジタル部品と情報用数字",
                           "停名の設定",
                           "サウンド",
                           "整理券プレビュー"};
    // Both switches are turned on before the search, as they bring up frames that are hidden at
    // first. Controls in a hidden frame would be passed over below without being checked.
    store.setValue(ids::Option3_1, -1);
    store.setValue(ids::chkUseSeiriPrev, 1);
    for (int i : {5, 2, 0, 3, 1, 4}) {
        SCOPED_TRACE(i);
        // The page buttons are push buttons by class but are looked up as radio buttons, the role
        // that tells a listener that one of several is chosen.
        QAccessibleInterface* button = reach(QString::fromUtf8(pages[i]), QAccessible::RadioButton);
        ASSERT_NE(button, nullptr);
        press(button);
        EXPECT_TRUE(page(i)->isVisible());
        // Every option button and check box of the page, by its whole caption.
        for (const char* sounds : {"送り・戻し時のサウンド...", "放送前のサウンド..."}) {
            if (i == 4) {
                QAccessibleInterface* which =
                    reach(QString::fromUtf8(sounds), QAccessible::RadioButton);
                ASSERT_NE(which, nullptr) << sounds;
                press(which);
            }
            for (OptionId id : OptionId::all()) {
                const OptionRow& row = id.row();
                // On page 4 each round sees only the sound frame in front, so both rounds together
                // cover the two frames.
                if (row.page != i || !dialog.control(id)->isVisible()) continue;
                if (row.kind == OptionKind::Check) {
                    EXPECT_NE(reach(spoken(row.label), QAccessible::CheckBox), nullptr)
                        << row.control;
                } else if (row.kind == OptionKind::Choice) {
                    // Captions of option buttons are expected exactly as the table has them; only
                    // those of check boxes go through spoken().
                    EXPECT_NE(reach(qs(row.label), QAccessible::RadioButton), nullptr)
                        << row.control;
                }
            }
        }
    }
    EXPECT_NE(reach(QStringLiteral("OK"), QAccessible::Button), nullptr);
}

TEST_F(FrmOptionLayout, EachFrameIsAnnouncedByItsOwnCaptionAndNoNameHoldsFullWidthBlanks) {
    for (const FrameRow& frame : optionFrames()) {
        auto* box = find<QGroupBox>(qs(frame.name));
        ASSERT_NE(box, nullptr) << frame.name;
        // Frame3 has no caption; it holds what "整理券番号自動表示機能を使用" switches on.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name),
                  frame.caption.empty() ? QStringLiteral("整理券番号自動表示機能を使用")
                                        : qs(frame.caption))
            << frame.name;
    }
    // Goes over all child widgets and not just those of the table, so the inner parts of lists and
    // the plain labels have to keep to the rule too.
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        const QString name = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        EXPECT_FALSE(name.contains(u'\u3000'))
            << w->objectName().toStdString() << " " << name.toStdString();
    }
}

}  // namespace
