#include "settings/bound_controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "options/options_store.h"
#include "platform/colour.h"
#include "settings/path_refusal.h"

namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// A bound control that reads and writes its option as the kind it is.
template <OptionKind K>
class BoundOfKind : public BoundControl {
protected:
    BoundOfKind(OptionsStore& store, TypedOptionId<K> id, QWidget* widget)
        : BoundControl(store, id, widget), option_(id) {}
    const TypedOptionId<K> option_;
};

class BoundCheck : public BoundOfKind<OptionKind::Check> {
public:
    BoundCheck(OptionsStore& store, CheckId id, QWidget* parent)
        : BoundOfKind(store, id, new QCheckBox(qs(id.row().label), parent)) {
        connect(box(), &QCheckBox::toggled, this,
                [this](bool on) { store_.setValue(option_, on); });
    }
    void showValue() override {
        const QSignalBlocker quiet(box());
        box()->setChecked(store_.checked(option_));
    }

private:
    QCheckBox* box() const { return static_cast<QCheckBox*>(widget_); }
};

// The store keeps the group exclusive, so the button does not do it on its own: it stands in a
// button group of its own that excludes nothing. It stays auto-exclusive, which is what makes
// screen readers see an option button rather than a check box. Whatever puts it down (a click,
// a key, the accessibility bus's "Toggle", setChecked) selects its option, and the store lets
// the others of the group go; whatever lets the selected button go finds it down again, as an
// option button is only let go by choosing another.
class BoundChoice : public BoundOfKind<OptionKind::Choice> {
public:
    BoundChoice(OptionsStore& store, ChoiceId id, QWidget* parent)
        : BoundOfKind(store, id, new QRadioButton(qs(id.row().label), parent)) {
        auto* alone = new QButtonGroup(button());
        alone->setExclusive(false);
        alone->addButton(button());
        connect(button(), &QRadioButton::toggled, this, [this](bool down) {
            if (down) store_.setValue(option_, true);
            showValue();
        });
    }
    void showValue() override {
        const QSignalBlocker quiet(button());
        button()->setChecked(store_.selected(option_));
    }

private:
    QRadioButton* button() const { return static_cast<QRadioButton*>(widget_); }
};

class BoundPosition : public BoundOfKind<OptionKind::Position> {
public:
    BoundPosition(OptionsStore& store, PositionId id, QWidget* parent)
        : BoundOfKind(store, id, new QComboBox(parent)) {
        QStringList items;
        for (std::string_view item : id.row().fixedItems) items << qs(item);
        fill(items);
        connect(list(), &QComboBox::currentIndexChanged, this, [this](int index) {
            if (!store_.setValue(option_, index)) showValue();
        });
    }
    void showValue() override {
        const QSignalBlocker quiet(list());
        const int position = store_.value(option_);
        list()->setCurrentIndex(position < list()->count() ? position : -1);
    }
    void fill(const QStringList& items) {
        {
            const QSignalBlocker quiet(list());
            list()->clear();
            list()->addItems(items);
        }
        showValue();
    }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget_); }
};

class BoundColour : public BoundOfKind<OptionKind::Colour> {
public:
    BoundColour(OptionsStore& store, ColourId id, QWidget* parent)
        : BoundOfKind(store, id, new QPushButton(parent)) {
        widget_->setFixedSize(36, 20);
    }
    void showValue() override {
        const std::int32_t bgr = store_.value(option_);
        widget_->setProperty("bgr", bgr);
        widget_->setStyleSheet(
            QStringLiteral("QPushButton { background-color: %1; border: 1px solid #404040; }")
                .arg(colourFromBgr(bgr).name()));
    }
};

class BoundPath : public BoundOfKind<OptionKind::Path> {
public:
    BoundPath(OptionsStore& store, PathId id, QWidget* parent)
        : BoundOfKind(store, id, new QLineEdit(parent)) {
        // Typed, pasted or set through the accessibility bus alike.
        connect(edit(), &QLineEdit::textChanged, this, [this](const QString& text) {
            if (text == store_.text(option_)) return;
            if (!pathRefusalText(text).isEmpty()) {
                showValue();
                emit refused(text);
                return;
            }
            store_.setText(option_, text);
        });
    }
    void showValue() override {
        if (edit()->text() != store_.text(option_)) edit()->setText(store_.text(option_));
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget_); }
};

class BoundText : public BoundOfKind<OptionKind::Text> {
public:
    BoundText(OptionsStore& store, TextId id, QWidget* parent)
        : BoundOfKind(store, id, new QLabel(parent)) {
        label()->setFrameShape(QFrame::Box);
        label()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    void showValue() override { label()->setText(store_.text(option_)); }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget_); }
};

}  // namespace

BoundControl::BoundControl(OptionsStore& store, OptionId id, QWidget* widget)
    : QObject(widget), store_(store), id_(id), widget_(widget) {
    widget_->setObjectName(qs(id.row().control));
    // The option's help line. It is set first, so that a tooltip the dialog's layout gives a
    // control of its own replaces it.
    widget_->setToolTip(qs(id.row().help));
    connect(&store_, &OptionsStore::changed, this, [this](OptionId changed) {
        if (changed == id_) showValue();
    });
}

BoundControl* makeBoundControl(OptionsStore& store, OptionId id, QWidget* parent) {
    BoundControl* control = nullptr;
    switch (id.row().kind) {
        case OptionKind::Check:
            control = new BoundCheck(store, *id.as<OptionKind::Check>(), parent);
            break;
        case OptionKind::Choice:
            control = new BoundChoice(store, *id.as<OptionKind::Choice>(), parent);
            break;
        case OptionKind::Position:
            control = new BoundPosition(store, *id.as<OptionKind::Position>(), parent);
            break;
        case OptionKind::Colour:
            control = new BoundColour(store, *id.as<OptionKind::Colour>(), parent);
            break;
        case OptionKind::Path:
            control = new BoundPath(store, *id.as<OptionKind::Path>(), parent);
            break;
        case OptionKind::Text:
            control = new BoundText(store, *id.as<OptionKind::Text>(), parent);
            break;
    }
    control->showValue();
    return control;
}

void fillList(BoundControl& control, const QStringList& items) {
    if (auto* list = dynamic_cast<BoundPosition*>(&control)) list->fill(items);
}

std::int32_t buttonColour(const QWidget* button) { return button->property("bgr").toInt(); }
