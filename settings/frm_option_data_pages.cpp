// The pages of the options dialog about data: the data folders, the sounds and the ticket
// preview. Each page is 533 x 333 pixels (8000 x 5000 twips); everything is laid out to fit it in
// the dialog's face.

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "options/option_ids.h"
#include "settings/frm_option_pages.h"
#include "settings/option_page_builder.h"

// Fills the folders, sound and ticket preview pages. The page functions ask the OptionPageBuilder
// for frames by name and for captions, path rows and bound controls by option id, then place them
// in Qt layouts. The sound page sends both sound frames through one shared helper and stacks them
// so that one is in front at a time. It hands the stack and its two switching buttons back in
// OptionDialogParts, while the other two pages hand nothing back. No button is connected here, so
// a plain button carries just its object name, such as Command7, for later wiring.
void layOutFoldersPage(OptionPageBuilder& b) {
    QGroupBox* page = b.frame("Frame1(0)");
    auto* column = frameLayout<QVBoxLayout>(page);
    column->setContentsMargins(10, 8, 10, 8);
    const char* opens[] = {"上記運賃データの場所をエクスプローラで開く",
                           "上記放送用データの場所をエクスプローラで開く"};
    const OptionId folders[] = {ids::Text2_0, ids::Text2_1};
    // The index ties three things together: with i = 1 the row shows Text2_1, the second text of
    // opens and a button named Command10(1). Both arrays must keep the same order.
    for (int i = 0; i < 2; ++i) {
        column->addWidget(b.caption(folders[i]));
        column->addLayout(b.pathRow(folders[i]));
        column->addWidget(
            b.button(QStringLiteral("Command10(%1)").arg(i), QString::fromUtf8(opens[i]), page), 0,
            Qt::AlignRight);
        if (i == 0) column->addSpacing(16);
    }
    column->addStretch(1);
}

namespace {

// Room for the text of an option button across a frame inside a page.
constexpr int kFrameTextWidth = 488;

// One of the two sound frames: its playing mode, the one sound always played, or the choice of
// sound by a flag with the sounds for "1" to "3". `flagRule` is what stands left of those three.
void layOutSoundFrame(OptionPageBuilder& b, const char* name, const char* modeFrame,
                      std::array<OptionId, 2> modes, std::array<OptionId, 2> choices,
                      std::array<OptionId, 4> sounds, QLayout* flagRule) {
    // The grid has three columns: the flag rule or an indent on the left, the sounds' captions in
    // the middle and their path rows on the right. Rows 0 to 2 hold the playing mode, the one
    // fixed sound and the choice by flag.
    QGroupBox* frame = b.frame(name);
    auto* inFrame = frameLayout<QGridLayout>(frame);
    inFrame->setVerticalSpacing(1);
    QGroupBox* how = b.frame(modeFrame);
    auto* inHow = frameLayout<QVBoxLayout>(how);
    inHow->setSpacing(1);
    for (OptionId id : modes) inHow->addWidget(b.control(id));
    inFrame->addWidget(how, 0, 0, 1, 3);
    inFrame->addWidget(b.control(choices[0]), 1, 0, 1, 2);
    inFrame->addLayout(b.pathRow(sounds[0]), 1, 2);
    b.wrapCaption(choices[1], kFrameTextWidth);
    inFrame->addWidget(b.control(choices[1]), 2, 0, 1, 3);
    auto* rule = new QHBoxLayout;
    // The 20 pixels indent whatever stands under the second choice. With a null flagRule this
    // indent is all the left cell holds.
    rule->addSpacing(20);
    if (flagRule) rule->addLayout(flagRule);
    // Spans rows 3 to 5, the same rows the three flag sounds take below, so the rule stands beside
    // them without pushing them apart.
    inFrame->addLayout(rule, 3, 0, 3, 1, Qt::AlignTop);
    // Starts at 1 because sounds[0] already sits in row 1 beside the first choice. Sound 1 lands
    // in row 3 and sound 3 in row 5.
    for (int i = 1; i <= 3; ++i) {
        inFrame->addWidget(b.caption(sounds[i]), 2 + i, 1);
        inFrame->addLayout(b.pathRow(sounds[i]), 2 + i, 2);
    }
    inFrame->setColumnStretch(2, 1);
    // Row 6 holds nothing and takes the spare height, which keeps the rows above packed together.
    inFrame->setRowStretch(6, 1);
}

}  // namespace

void layOutSoundPage(OptionPageBuilder& b, OptionDialogParts& out) {
    QGroupBox* page = b.frame("Frame1(4)");
    auto* column = frameLayout<QVBoxLayout>(page);
    column->setSpacing(2);

    auto* always = new QGridLayout;
    always->setVerticalSpacing(2);
    for (int i = 0; i < 2; ++i) {
        const OptionId id = i == 0 ? ids::txtSelectSound_0 : ids::txtSelectSound_1;
        always->addWidget(b.caption(id), i, 0);
        always->addLayout(b.pathRow(id), i, 1);
    }
    column->addLayout(always);

    // Two push-like option buttons bring their frame to the front.
    auto* which = new QHBoxLayout;
    // A button group is exclusive by default, so pressing one of the two releases the other.
    auto* group = new QButtonGroup(page);
    const char* captions[] = {"放送前のサウンド...", "送り・戻し時のサウンド..."};
    // Visiting 1 before 0 puts Option5(1) on the left, yet each button is stored under its own
    // number: soundButtons[1] is the left one.
    for (int i : {1, 0}) {
        QPushButton* button = OptionPageBuilder::pushLike(QStringLiteral("Option5(%1)").arg(i),
                                                          QString::fromUtf8(captions[i]), page);
        button->setFixedHeight(OptionPageBuilder::kRowHeight);
        group->addButton(button);
        which->addWidget(button);
        out.soundButtons[static_cast<std::size_t>(i)] = button;
    }
    which->addStretch(1);
    column->addLayout(which);

    auto* flagRule = b.captionWithLists(ids::Combo1, {ids::Combo1});
    // takeAt only detaches the item from the layout and passes its ownership to the caller, hence
    // the delete. It relies on the row ending in its stretch.
    delete flagRule->takeAt(flagRule->count() - 1);  // no stretch: it sits left of the sounds
    layOutSoundFrame(b, "Frame2(1)", "Frame8", {ids::Option6_0, ids::Option6_1},
                     {ids::Option2_0, ids::Option2_1},
                     {ids::txtSelectSound_7, ids::txtSelectSound_8, ids::txtSelectSound_9,
                      ids::txtSelectSound_10},
                     flagRule);
    layOutSoundFrame(b, "Frame2(0)", "Frame9", {ids::Option7_0, ids::Option7_1},
                     {ids::Option2_2, ids::Option2_3},
                     {ids::txtSelectSound_3, ids::txtSelectSound_4, ids::txtSelectSound_5,
                      ids::txtSelectSound_6},
                     nullptr);
    // Frame2(0) goes in first so that a frame's number, its index in the stack and its button's
    // index in soundButtons are all the same. The stack has no parent until addLayout below places
    // it in the column.
    out.soundFrames = new QStackedLayout;
    out.soundFrames->addWidget(b.frame("Frame2(0)"));
    out.soundFrames->addWidget(b.frame("Frame2(1)"));
    // The front frame and the pressed button are set separately, since nothing links them yet.
    // Changing one start value means changing the other.
    out.soundFrames->setCurrentIndex(1);
    out.soundButtons[1]->setChecked(true);
    column->addLayout(out.soundFrames, 1);

    column->addWidget(
        b.note("Label1(7)",
               QStringLiteral("「放送前のサウンド」再生時は、停名のスクロールが停止する"
                              "ことがありますので、あらかじめご了承ください。"),
               page));
}

void layOutPreviewPage(OptionPageBuilder& b) {
    QGroupBox* page = b.frame("Frame1(5)");
    auto* column = frameLayout<QVBoxLayout>(page);
    column->setSpacing(4);
    column->addWidget(b.control(ids::chkUseSeiriPrev));

    // The plug-in: its file, what it can print and its notes.
    QGroupBox* plugin = b.frame("Frame10");
    auto* inPlugin = frameLayout<QGridLayout>(plugin);
    inPlugin->setVerticalSpacing(2);
    inPlugin->addWidget(b.caption(ids::txtSeiriPlgDir), 0, 0, 1, 2);
    QHBoxLayout* file = b.pathRow(ids::txtSeiriPlgDir);
    QPushButton* remove =
        OptionPageBuilder::button(QStringLiteral("Command11"), QStringLiteral("×"), plugin);
    remove->setFixedSize(OptionPageBuilder::smallButtonWidth(remove),
                         OptionPageBuilder::kRowHeight);
    // Appended after what pathRow has already put in the row, so the remove button comes last.
    file->addWidget(remove);
    inPlugin->addLayout(file, 1, 0, 1, 2);
    inPlugin->addWidget(OptionPageBuilder::heading("上記プラグインのプロパティ：", plugin), 2, 0);
    inPlugin->addWidget(OptionPageBuilder::heading("上記プラグインの特記事項：", plugin), 2, 1);
    auto* properties = new QListWidget(plugin);
    // This function has no OptionDialogParts to fill, so the object names of the list and the
    // notes box are what identifies them outside.
    properties->setObjectName(QStringLiteral("List1"));
    auto* notes = new QPlainTextEdit(plugin);
    notes->setObjectName(QStringLiteral("txtPlginComment"));
    notes->setReadOnly(true);
    // The casts give the braced list a single element type; with two different pointer types the
    // loop would not compile.
    for (QWidget* w : {static_cast<QWidget*>(properties), static_cast<QWidget*>(notes)})
        w->setFixedHeight(84);
    inPlugin->addWidget(properties, 3, 0);
    inPlugin->addWidget(notes, 3, 1);
    column->addWidget(plugin);

    // The date printed on the ticket.
    QGroupBox* date = b.frame("Frame7");
    auto* inDate = frameLayout<QVBoxLayout>(date);
    inDate->setSpacing(1);
    inDate->addWidget(b.control(ids::Option4_0));
    inDate->addWidget(b.control(ids::Option4_1));
    auto* fixed = new QHBoxLayout;
    fixed->addWidget(b.control(ids::Option4_2));
    QWidget* day = b.control(ids::Label10);
    // Measured in the label's own font, so a full ten-character date fits with 20 pixels to spare
    // and the button beside it does not move when the text gets shorter.
    day->setMinimumWidth(day->fontMetrics().horizontalAdvance(QStringLiteral("0000/00/00")) + 20);
    fixed->addWidget(day);
    fixed->addWidget(
        OptionPageBuilder::button(QStringLiteral("Command7"), QStringLiteral("日付選択..."), date));
    fixed->addStretch(1);
    inDate->addLayout(fixed);
    inDate->addWidget(b.note("Label14",
                             QStringLiteral("※「右記の日付に固定」では、「日付選択...」で選んだ日付"
                                            "を印字します。"),
                             date));
    column->addWidget(date);
    column->addStretch(1);
}
