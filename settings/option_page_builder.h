#pragma once

#include <QString>
#include <initializer_list>
#include <map>
#include <string_view>

#include "options/option_table.h"
#include "settings/frm_option_layout.h"

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;

// The pieces the pages of the options dialog are laid out from: the frames of the frame table,
// each option's control in the frame the option table names, and the captions, notes and
// buttons around them. Frames and controls are made once, on first use.
class OptionPageBuilder {
public:
    OptionPageBuilder(QWidget* pagesParent, OptionControlFactory makeControl);

    // The frame of that name, inside its parent frame (a page inside the pages' parent).
    QGroupBox* frame(std::string_view name);
    // The option's control, inside its frame.
    QWidget* control(OptionId id);
    // A label in the option's frame with the option's caption from the table.
    QLabel* caption(OptionId id);
    // A plain one-line label.
    static QLabel* text(const QString& text, QWidget* parent);
    // A heading over the controls it names.
    static QLabel* heading(const char* utf8, QWidget* parent);
    // A word-wrapped note, named as the device names it.
    static QLabel* note(const char* name, const QString& text, QWidget* parent);
    // A push button named as the device names it.
    static QPushButton* button(const QString& name, const QString& caption, QWidget* parent);

    // A push-like option button, named as the device names it, shown down in a darker grey while
    // selected. The caller puts it in an exclusive button group with the others of its row.
    static QPushButton* pushLike(const QString& name, const QString& caption, QWidget* parent);

    // The height of a path box and its button, a little under the platform's, so that the
    // fullest page holds all its rows.
    static constexpr int kRowHeight = 20;
    // The width of the small buttons beside a path box ("..." and the plug-in's cross).
    static int smallButtonWidth(const QWidget* button);

    // The path box of the option and, when it has one, its "..." picker button after it.
    QHBoxLayout* pathRow(OptionId id);
    // A caption with lists standing in its blank room, as one row: the caption of `holder` (a
    // check box or a list's label) cut at its blanks, with `lists` between the pieces. A check
    // box keeps its whole caption as its accessible name, and clicks on the later pieces toggle
    // it, as clicks anywhere on its caption do.
    QHBoxLayout* captionWithLists(OptionId holder, std::initializer_list<OptionId> lists);
    // Breaks an option button's long caption into lines of at most `width` pixels of text; the
    // accessible name keeps the caption whole.
    void wrapCaption(OptionId id, int width);

private:
    QWidget* pagesParent_;
    OptionControlFactory makeControl_;
    std::map<std::string_view, QGroupBox*> frames_;
    std::map<std::size_t, QWidget*> controls_;
};

// The layout of a frame's contents, with the dialog's narrow margins and spacing.
template <class Layout>
Layout* frameLayout(QWidget* frame) {
    auto* layout = new Layout(frame);
    layout->setContentsMargins(6, 1, 6, 3);
    layout->setSpacing(3);
    return layout;
}

// Gives the widgets the width of the widest, so that they and what follows them line up.
void giveSameWidth(std::initializer_list<QWidget*> widgets);
