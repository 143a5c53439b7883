// The pages of the options dialog about the panel's look: the ticket-number labels and panel
// pictures, the digit colours and information digits, the stop-name display. Each page is
// 533 x 333 pixels (8000 x 5000 twips); everything is laid out to fit it in the dialog's face.

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/kv_degit.h"
#include "options/option_ids.h"
#include "panel/digit_colours.h"
#include "settings/frm_option_pages.h"
#include "settings/option_page_builder.h"

namespace {

// Holds a control that sizes itself (the preview cell follows its digit count and size class)
// in a layout, always at the control's own size: the layout never resizes the control.
class OwnSizeHolder : public QWidget {
public:
    // With a fixed policy in both directions the layout gives the holder exactly its sizeHint,
    // which is the control's current size.
    explicit OwnSizeHolder(QWidget* parent) : QWidget(parent) {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    // Takes a control that must not be null and makes it a child, so the holder deletes it with
    // itself. The event filter is what lets the holder notice later size changes, and
    // updateGeometry makes the layout drop the empty size hint it may have read before.
    void hold(QWidget* control) {
        control_ = control;
        control->setParent(this);
        control->move(0, 0);
        control->installEventFilter(this);
        updateGeometry();
    }
    // Read from the control at each call rather than stored, so it cannot go stale. Before hold()
    // it is an invalid size, which a layout takes as no preference.
    QSize sizeHint() const override { return control_ ? control_->size() : QSize(); }

protected:
    // When the control resizes itself, the layout is told to ask for sizeHint again; otherwise the
    // holder would keep the old size and cut off a control that grew. Returning false lets the
    // event go on to the control.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == control_ && event->type() == QEvent::Resize) updateGeometry();
        return false;
    }

private:
    // Null until hold() is called, which is why sizeHint checks it.
    QWidget* control_ = nullptr;
};

}  // namespace

// Builds a grid of two columns, labels left and panel pictures right, with the note strip across
// both in the row below.
void layOutLabelsPage(OptionPageBuilder& b) {
    QGroupBox* page = b.frame("Frame1(1)");
    auto* grid = frameLayout<QGridLayout>(page);
    grid->setHorizontalSpacing(6);

    // The ticket-number labels on the left.
    auto* left = new QVBoxLayout;
    left->addWidget(b.control(ids::Check1));
    QGroupBox* labels = b.frame("Frame3");
    // The frame has no caption: it is announced as the group of what the check box above it
    // switches on.
    labels->setAccessibleName(QString::fromUtf8(ids::Check1.row().label.data(),
                                                qsizetype(ids::Check1.row().label.size())));
    auto* inLabels = frameLayout<QVBoxLayout>(labels);
    inLabels->setContentsMargins(6, 4, 6, 6);
    inLabels->addWidget(b.note("Label15",
                               QStringLiteral("※ユーザーパネルに直接番号をデザインしている場合に"
                                              "は上記チェックをOFFにしてください。"),
                               labels));
    inLabels->addSpacing(4);
    inLabels->addWidget(
        OptionPageBuilder::heading("整理券番号のバックライトカラー(文字色)", labels));
    auto* colours = new QHBoxLayout;
    for (OptionId id : {ids::Command5_0, ids::Command5_1, ids::Command5_2}) {
        colours->addWidget(b.caption(id));
        colours->addWidget(b.control(id));
        colours->addSpacing(10);
    }
    colours->addStretch(1);
    inLabels->addLayout(colours);
    inLabels->addSpacing(4);
    inLabels->addWidget(b.caption(ids::Combo2));
    inLabels->addWidget(b.control(ids::Combo2), 0, Qt::AlignLeft);
    inLabels->addWidget(b.control(ids::Check2));
    inLabels->addStretch(1);
    left->addWidget(labels, 1);
    grid->addLayout(left, 0, 0);

    // The panel pictures on the right.
    QGroupBox* panel = b.frame("Frame4");
    auto* inPanel = frameLayout<QVBoxLayout>(panel);
    inPanel->setSpacing(1);
    inPanel->addWidget(b.control(ids::Option3_0));
    inPanel->addWidget(b.control(ids::Option3_1));
    // The option numbers follow no pattern that could be computed from the row: the built-in
    // choice is 7, 3 and 4, the user's choice 6, 2 and 5. Each row therefore spells out its ids,
    // and swapping two of them would put the choices in the wrong places.
    const struct {
        const char* frame;
        OptionId builtIn, user, path;
    } pictures[] = {
        {"Frame6(0)", ids::Option3_7, ids::Option3_6, ids::txtSelectPanel_0},
        {"Frame6(1)", ids::Option3_3, ids::Option3_2, ids::txtSelectPanel_1},
        {"Frame6(2)", ids::Option3_4, ids::Option3_5, ids::txtSelectPanel_2},
    };
    for (const auto& p : pictures) {
        QGroupBox* frame = b.frame(p.frame);
        auto* inFrame = frameLayout<QVBoxLayout>(frame);
        inFrame->setSpacing(1);
        auto* choice = new QHBoxLayout;
        choice->addWidget(b.control(p.builtIn));
        choice->addSpacing(12);
        choice->addWidget(b.control(p.user));
        choice->addStretch(1);
        inFrame->addLayout(choice);
        inFrame->addLayout(b.pathRow(p.path));
        inPanel->addWidget(frame);
    }
    inPanel->addStretch(1);
    grid->addWidget(panel, 0, 1);
    // The columns share the width 10 to 11 as far as their minimum sizes allow: of 420 pixels the
    // labels get 200 and the pictures 220.
    grid->setColumnStretch(0, 10);
    grid->setColumnStretch(1, 11);

    // Across the bottom, the note on a yellow strip.
    auto* strip = new QLabel(page);
    strip->setObjectName(QStringLiteral("Label12"));
    // Without this the label would not paint its own background and the yellow set below would not
    // show.
    strip->setAutoFillBackground(true);
    // Works on a copy of the label's palette and changes the one role, so the text colours stay as
    // they were.
    QPalette yellow = strip->palette();
    yellow.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0x00));
    strip->setPalette(yellow);
    auto* onStrip = new QVBoxLayout(strip);
    onStrip->setContentsMargins(4, 2, 4, 2);
    onStrip->addWidget(OptionPageBuilder::note(
        "Label5(1)",
        QStringLiteral("※ユーザーパネルには、現在の機種に対応の画像をご使用ください。大きいパネルの"
                       "場合、はみ出た部分（右・下）が切り取られます。逆に小さいパネルの場合は左上"
                       "から表示され、余白部分はグレーになりますのでご注意ください。"),
        strip));
    grid->addWidget(strip, 1, 0, 1, 2);
    // Only the upper row grows with spare height; the strip stays as tall as its note needs.
    grid->setRowStretch(0, 1);
}

// Besides filling the page it creates the preview cell and hands it back in out.preview, for the
// dialog to recolour later. The cell is no bound option control, so it is made here directly and
// not through the builder.
void layOutDigitsPage(OptionPageBuilder& b, OptionDialogParts& out) {
    QGroupBox* page = b.frame("Frame1(2)");
    auto* column = frameLayout<QVBoxLayout>(page);
    column->setSpacing(6);

    // The three digit colours and the preview cell that shows them.
    QGroupBox* colours = b.frame("Frame5(0)");
    auto* inColours = frameLayout<QHBoxLayout>(colours);
    auto* buttons = new QGridLayout;
    buttons->setVerticalSpacing(3);
    int line = 0;
    for (OptionId id : kDigitColourOptions) {
        buttons->addWidget(b.caption(id), line, 0, Qt::AlignRight);
        // The line number advances only after the control is placed, so a caption and its control
        // share a row: the three colours take rows 0, 1 and 2.
        buttons->addWidget(b.control(id), line++, 1);
    }
    inColours->addLayout(buttons);
    inColours->addSpacing(40);
    auto* preview = new QVBoxLayout;
    // This stretch and the equal one after the holder centre the heading and the cell vertically
    // beside the colour buttons.
    preview->addStretch(1);
    preview->addWidget(OptionPageBuilder::heading("プレビュー", colours));
    out.preview = new Kv_Degit(colours);
    out.preview->setObjectName(QStringLiteral("Kv_Degit1"));
    out.preview->ReadProperties(PropertyBag{{QStringLiteral("Value"), QStringLiteral("123")},
                                            {QStringLiteral("UserSet"), false}});
    out.preview->setValue(QStringLiteral("123"));
    auto* holder = new OwnSizeHolder(colours);
    // Moves the cell from the frame into the holder, so from here on the layout places the holder
    // and never the cell itself.
    holder->hold(out.preview);
    preview->addWidget(holder, 0, Qt::AlignLeft);
    preview->addStretch(1);
    inColours->addLayout(preview);
    inColours->addStretch(1);
    column->addWidget(colours);

    // The information digits, each check box with the lists in its caption.
    QGroupBox* digits = b.frame("Frame5(1)");
    auto* inDigits = frameLayout<QVBoxLayout>(digits);
    // "0から数える" follows the stop order's row, before the row's closing stretch.
    QHBoxLayout* order = b.captionWithLists(ids::Check3_0, {ids::Combo4_0});
    // The closing stretch is always at count() - 1, and inserting there pushes it back by one. In
    // a row of 5 items the spacing goes in at 4; the count is then 6, so the check box goes in at
    // 5 and the stretch ends up at 6.
    order->insertSpacing(order->count() - 1, 16);
    order->insertWidget(order->count() - 1, b.control(ids::Check3_4));
    inDigits->addLayout(order);
    inDigits->addLayout(b.captionWithLists(ids::Check3_1, {ids::Combo4_1}));
    inDigits->addLayout(b.captionWithLists(ids::Check3_2, {ids::Combo4_2}));
    // Combo4_4 is passed ahead of Combo4_3; the order is deliberate input to the row and not a
    // sort by number.
    inDigits->addLayout(b.captionWithLists(ids::Check3_3, {ids::Combo4_4, ids::Combo4_3}));
    inDigits->addSpacing(4);
    inDigits->addWidget(
        b.note("Label7",
               QStringLiteral("デジタル数字の桁ずらし、ゼロ埋めの設定は各部品をダブル"
                              "クリックして設定してください。また、これら情報用数字"
                              "は運賃の表示よりも優先されます。"),
               digits));
    column->addWidget(digits);
    column->addStretch(1);
}

// The two frames have separate grids, and separate grids do not share column widths. The captions
// are therefore kept in variables while the frames are filled and brought to one width at the end,
// once all of them exist.
void layOutStopNamePage(OptionPageBuilder& b) {
    QGroupBox* page = b.frame("Frame1(3)");
    auto* column = frameLayout<QVBoxLayout>(page);
    column->setSpacing(6);

    QGroupBox* name = b.frame("Frame11");
    auto* inName = frameLayout<QGridLayout>(name);
    QLabel* back = b.caption(ids::Command9_0);
    // The two colours of the name share one row layout inside the second column, so the second
    // caption needs no further grid column and does not disturb the alignment with the list below.
    auto* nameColours = new QHBoxLayout;
    nameColours->addWidget(b.control(ids::Command9_0));
    nameColours->addSpacing(24);
    nameColours->addWidget(b.caption(ids::Command9_1));
    nameColours->addWidget(b.control(ids::Command9_1));
    nameColours->addStretch(1);
    inName->addWidget(back, 0, 0);
    inName->addLayout(nameColours, 0, 1);
    QLabel* nameFont = b.caption(ids::Combo3);
    inName->addWidget(nameFont, 1, 0);
    inName->addWidget(b.control(ids::Combo3), 1, 1, Qt::AlignLeft);
    // Spans both columns, so a long check box text does not widen the caption column.
    inName->addWidget(b.control(ids::Check4), 2, 0, 1, 2);
    inName->setColumnStretch(1, 1);
    column->addWidget(name);

    QGroupBox* prefix = b.frame("Frame12");
    auto* inPrefix = frameLayout<QGridLayout>(prefix);
    QLabel* mode = b.caption(ids::Combo6);
    QLabel* colour = b.caption(ids::Command9_2);
    QLabel* prefixFont = b.caption(ids::Combo5);
    inPrefix->addWidget(mode, 0, 0);
    inPrefix->addWidget(b.control(ids::Combo6), 0, 1, Qt::AlignLeft);
    inPrefix->addWidget(colour, 1, 0);
    inPrefix->addWidget(b.control(ids::Command9_2), 1, 1, Qt::AlignLeft);
    inPrefix->addWidget(prefixFont, 2, 0);
    inPrefix->addWidget(b.control(ids::Combo5), 2, 1, Qt::AlignLeft);
    inPrefix->addWidget(b.control(ids::Check5), 3, 0, 1, 2);
    inPrefix->setColumnStretch(1, 1);
    column->addWidget(prefix);
    column->addStretch(1);
    // The lists and colours of both frames start at one column, the lists of one width.
    giveSameWidth({back, nameFont, mode, colour, prefixFont});
    // Asks again for lists already placed above, which relies on the builder returning the same
    // widget for the same id. A second widget would get the width while the visible one kept its
    // own.
    giveSameWidth({b.control(ids::Combo3), b.control(ids::Combo6), b.control(ids::Combo5)});
}
