/*
 * Makes the options dialog's frames, controls, captions and buttons, and joins them into rows for
 * the pages. Asking for a control makes its frame first, and asking for a frame makes the frames
 * around it, so a page can ask in any order. Two maps remember what was made, and a second request
 * gets the same widget. The row helpers return layouts that have no parent yet, though their
 * widgets already stand in a frame; the caller has to add each row to a layout of its own.
 */
#include "settings/option_page_builder.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "settings/caption_text.h"

namespace {

// The length is passed along because a string_view need not end in a NUL.
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// A click on a later piece of a check box's caption toggles the box.
class ClickToggles : public QObject {
public:
    // The parent is the label being watched, so the filter goes when the label goes; the box is
    // only pointed to.
    ClickToggles(QAbstractButton* box, QObject* parent) : QObject(parent), box_(box) {}

protected:
    // Only the release of the left button acts, and it is consumed even while the box is disabled.
    // click() is used so that the box also emits its clicked signal, as for a direct click.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonRelease) return false;
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
        if (box_->isEnabled()) box_->click();
        return true;
    }

private:
    QAbstractButton* box_;
};

}  // namespace

OptionPageBuilder::OptionPageBuilder(QWidget* pagesParent, OptionControlFactory makeControl)
    : pagesParent_(pagesParent), makeControl_(std::move(makeControl)) {}

// The name must be in the frame table. The call repeats itself for the parent's name until it
// meets a made frame or a row without a parent, which goes into the pages' parent.
QGroupBox* OptionPageBuilder::frame(std::string_view name) {
    if (auto it = frames_.find(name); it != frames_.end()) return it->second;
    const FrameRow* row = findFrame(name);
    Q_ASSERT(row);
    QWidget* parent = row->parent.empty() ? pagesParent_ : frame(row->parent);
    auto* box = new QGroupBox(qs(row->caption), parent);
    box->setObjectName(qs(name));
    // Announced by its own caption: a frame without a name of its own would be announced by the
    // caption of the frame it stands in.
    box->setAccessibleName(qs(row->caption));
    // The map keeps the view, not a copy of the name, so its characters must outlive the builder;
    // literals and names from the tables do.
    frames_.emplace(name, box);
    return box;
}

QWidget* OptionPageBuilder::control(OptionId id) {
    if (auto it = controls_.find(id.index()); it != controls_.end()) return it->second;
    QWidget* widget = makeControl_(id, frame(id.row().frame));
    controls_.emplace(id.index(), widget);
    return widget;
}

// Makes a new label on each call, unlike the control it points to, which is made here only if it
// is not there yet.
QLabel* OptionPageBuilder::caption(OptionId id) {
    QLabel* label = text(qs(id.row().label), frame(id.row().frame));
    label->setBuddy(control(id));
    return label;
}

QLabel* OptionPageBuilder::text(const QString& text, QWidget* parent) {
    return new QLabel(text, parent);
}

QLabel* OptionPageBuilder::heading(const char* utf8, QWidget* parent) {
    return text(QString::fromUtf8(utf8), parent);
}

QLabel* OptionPageBuilder::note(const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

QPushButton* OptionPageBuilder::button(const QString& name, const QString& caption,
                                       QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Inside a dialog a push button is auto-default unless told otherwise, and Enter could then
    // press it.
    b->setAutoDefault(false);
    return b;
}

QPushButton* OptionPageBuilder::pushLike(const QString& name, const QString& caption,
                                         QWidget* parent) {
    QPushButton* b = button(name, caption, parent);
    b->setCheckable(true);
    // Screen readers see an option button. Which buttons go together is said by the button
    // group the caller puts it in: auto-exclusion alone would take in every such button of the
    // parent's children, the page buttons with the sound page's.
    b->setAutoExclusive(true);
    // The shade is worked out from the parent's palette each time, so repeated selecting never
    // darkens it further: a grey of 200 becomes 160 while down and 200 again when released. The
    // button therefore needs a parent widget.
    QObject::connect(b, &QPushButton::toggled, b, [b](bool down) {
        QPalette shade = b->parentWidget()->palette();
        if (down) shade.setColor(QPalette::Button, shade.color(QPalette::Button).darker(125));
        b->setPalette(shade);
    });
    return b;
}

QHBoxLayout* OptionPageBuilder::pathRow(OptionId id) {
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    QWidget* path = control(id);
    path->setFixedHeight(kRowHeight);
    row->addWidget(path, 1);
    const std::string_view picker = id.row().picker.button;
    // An option without a picker has an empty button name, and its row is the path box alone.
    if (!picker.empty()) {
        QPushButton* dots = button(qs(picker), QStringLiteral("..."), frame(id.row().frame));
        dots->setFixedSize(smallButtonWidth(dots), kRowHeight);
        row->addWidget(dots);
    }
    return row;
}

int OptionPageBuilder::smallButtonWidth(const QWidget* button) {
    // Measured with one dot more than the "..." caption, plus 12 pixels. Only the button's font
    // counts, not its text, so buttons of one font come out equally wide.
    return button->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 12;
}

// Pieces and lists alternate, beginning with a piece. The label of Check3(3) has two gaps, so its
// row reads: check box with the first piece, first list, second piece, second list, third piece.
// The lists must be given in the order of the gaps; any beyond the number of pieces are not
// placed.
QHBoxLayout* OptionPageBuilder::captionWithLists(OptionId holder,
                                                 std::initializer_list<OptionId> lists) {
    const QString whole = qs(holder.row().label);
    const QStringList pieces = captionPieces(whole);
    QWidget* parent = frame(holder.row().frame);
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    // Null when the holder is a list; its first piece then becomes a label as well. Such a holder
    // needs at least one entry in `lists`, since the first one becomes that label's buddy.
    auto* box = qobject_cast<QCheckBox*>(holder.row().kind == OptionKind::Check ? control(holder)
                                                                                : nullptr);
    const OptionId* list = lists.begin();
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i == 0 && box) {
            box->setText(pieces[0]);
            // The whole caption, the room left for the lists a plain blank.
            box->setAccessibleName(pieces.join(u' '));
            row->addWidget(box);
        } else {
            QLabel* label = text(pieces[i], parent);
            if (box) label->installEventFilter(new ClickToggles(box, label));
            // Has to come before the list is placed below, which moves `list` on to the next one.
            if (!box && i == 0) label->setBuddy(control(*list));
            row->addWidget(label);
        }
        if (list != lists.end()) row->addWidget(control(*list++));
    }
    row->addStretch(1);
    return row;
}

// The option's control must be a button. `width` covers the whole button: with an indicator of 13
// pixels and a gap of 5, a width of 300 leaves 282 for each line of text.
void OptionPageBuilder::wrapCaption(OptionId id, int width) {
    auto* button = qobject_cast<QAbstractButton*>(control(id));
    const QString whole = qs(id.row().label);
    const QStyle* style = button->style();
    const int indicator = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
                          style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
    button->setText(wrappedCaption(whole, button->font(), width - indicator));
    button->setAccessibleName(whole);
}

// Sets a minimum only, so a layout can still stretch the widgets. The widest is found before any
// is changed.
void giveSameWidth(std::initializer_list<QWidget*> widgets) {
    int widest = 0;
    for (QWidget* w : widgets) widest = std::max(widest, w->sizeHint().width());
    for (QWidget* w : widgets) w->setMinimumWidth(widest);
}
