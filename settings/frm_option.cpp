#include "settings/frm_option.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <stdexcept>

#include "controls/kv_degit.h"
#include "platform/clock.h"
#include "platform/colour.h"
#include "platform/twips.h"

namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The picker button beside a path box, named as the dialog names it.
QString pickerButtonName(std::string_view control) {
    const QString name = qs(control);
    if (name.startsWith(QLatin1String("Text2("))) return QStringLiteral("Command3") + name.mid(5);
    if (name.startsWith(QLatin1String("txtSelectPanel(")))
        return QStringLiteral("Command6") + name.mid(14);
    if (name.startsWith(QLatin1String("txtSelectSound(")))
        return QStringLiteral("cmdSelectSound") + name.mid(14);
    if (name == QLatin1String("txtSeiriPlgDir")) return QStringLiteral("Command1");
    return {};
}

constexpr std::array<std::pair<std::string_view, int>, 12> kNumberingStyles{{
    {"1,2,3...", 23},
    {"0,1,2...", 22},
    {"「なし」、1,2...", 22},
    {"「なし」、2,3...", 23},
    {"「無券」、1,2...", 22},
    {"「無券」、2,3...", 23},
    {"「券なし」、1,2...", 22},
    {"「券なし」、2,3...", 23},
    {"「券無し」、1,2...", 22},
    {"「券無し」、2,3...", 23},
    {"(無地)、1,2...", 22},
    {"(無地)、2,3...", 23},
}};

}  // namespace

std::int32_t buttonColour(const QPushButton* button) { return button->property("bgr").toInt(); }

void setButtonColour(QPushButton* button, std::int32_t bgr) {
    button->setProperty("bgr", bgr);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; border: 1px solid #404040; }")
            .arg(colourFromBgr(bgr).name()));
}

frmOption::frmOption(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmOption"));
    setWindowTitle(QStringLiteral("オプション"));
    setModal(true);
    setFixedSize(twips::sizeToPixels(9570, 5610));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);

    auto* pageButtons = new QButtonGroup(this);
    const int buttonY[] = {45, 900, 1740, 2580, 3420, 4260};
    std::array<QGroupBox*, 6> frames{};
    for (int i = 0; i < 6; ++i) {
        auto* frame = new QGroupBox(qs(optionPages()[i].caption), this);
        frame->setObjectName(QStringLiteral("Frame1(%1)").arg(i));
        frame->setGeometry(twips::rectToPixels(1455, 75, 8000, 5000));
        buildPage(i, frame);
        frame->setVisible(i == 0);
        frames[i] = frame;

        auto* button = new QPushButton(qs(optionPages()[i].button), this);
        button->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        button->setCheckable(true);
        button->setGeometry(twips::rectToPixels(90, buttonY[i], 1250, 833));
        button->setStyleSheet(QStringLiteral("QPushButton { text-align: center; }"));
        pageButtons->addButton(button, i);
        // The full-width blanks of the captions break them into lines on the tall buttons.
        QStringList lines = button->text().split(QStringLiteral("　"), Qt::SkipEmptyParts);
        if (lines.size() == 1 && lines[0].size() > 6)
            lines =
                QStringList{lines[0].left(lines[0].size() / 2), lines[0].mid(lines[0].size() / 2)};
        button->setText(lines.join(QLatin1Char('\n')));
    }
    pageButtons->button(0)->setChecked(true);
    connect(pageButtons, &QButtonGroup::idClicked, this, [frames](int id) {
        for (int i = 0; i < 6; ++i) frames[i]->setVisible(i == id);
        frames[id]->raise();
    });

    Command4 = new QPushButton(QStringLiteral("OK"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setGeometry(twips::rectToPixels(7995, 5145, 1380, 375));
    connect(Command4, &QPushButton::clicked, this, &QDialog::accept);
}

void frmOption::buildPage(int page, QGroupBox* frame) {
    auto* outer = new QVBoxLayout(frame);
    outer->setContentsMargins(4, 4, 4, 4);
    auto* scroll = new QScrollArea(frame);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(scroll);
    auto* grid = new QGridLayout(content);
    grid->setVerticalSpacing(3);
    int line = 0;
    for (const OptionRow& row : optionTable())
        if (row.page == page) addRow(row, grid, line);
    if (page == 2) {
        Kv_Degit1 = new Kv_Degit(content);
        Kv_Degit1->setObjectName(QStringLiteral("Kv_Degit1"));
        Kv_Degit1->ReadProperties(PropertyBag{{QStringLiteral("Value"), QStringLiteral("123")},
                                              {QStringLiteral("UserSet"), false}});
        Kv_Degit1->setValue(QStringLiteral("123"));
        grid->addWidget(new QLabel(QStringLiteral("プレビュー"), content), line, 0);
        grid->addWidget(Kv_Degit1, line++, 1, Qt::AlignLeft);
    }
    grid->setRowStretch(line, 1);
    grid->setColumnStretch(1, 1);
    scroll->setWidget(content);
    outer->addWidget(scroll);
}

void frmOption::addRow(const OptionRow& row, QGridLayout* grid, int& line) {
    QWidget* parent = grid->parentWidget();
    const QString name = qs(row.control);
    const QString label = qs(row.label);
    QWidget* widget = nullptr;
    switch (row.kind) {
        case OptionKind::Check: {
            auto* box = new QCheckBox(label, parent);
            box->setChecked(row.designValue.value_or(row.defaultValue) != 0);
            grid->addWidget(box, line++, 0, 1, 3);
            widget = box;
            break;
        }
        case OptionKind::Choice: {
            auto* button = new QRadioButton(label, parent);
            button->setToolTip(label);
            // Long captions are cut at the page's edge rather than widening it; the tip shows all.
            button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            QButtonGroup*& group = groups_[row.group];
            if (!group) group = new QButtonGroup(this);
            group->addButton(button);
            button->setChecked(row.defaultValue != 0);
            grid->addWidget(button, line++, 0, 1, 3);
            widget = button;
            break;
        }
        case OptionKind::Position: {
            auto* list = new QComboBox(parent);
            for (std::string_view item : row.fixedItems) list->addItem(qs(item));
            list->setCurrentIndex(row.defaultValue);
            grid->addWidget(new QLabel(label, parent), line, 0);
            grid->addWidget(list, line++, 1, 1, 2, Qt::AlignLeft);
            widget = list;
            break;
        }
        case OptionKind::Colour: {
            auto* button = new QPushButton(parent);
            button->setFixedSize(48, 20);
            setButtonColour(button, row.designValue.value_or(row.defaultValue));
            grid->addWidget(new QLabel(label, parent), line, 0);
            grid->addWidget(button, line++, 1, Qt::AlignLeft);
            widget = button;
            break;
        }
        case OptionKind::Path: {
            auto* edit = new QLineEdit(parent);
            grid->addWidget(new QLabel(label, parent), line, 0);
            grid->addWidget(edit, line, 1);
            const QString picker = pickerButtonName(row.control);
            if (!picker.isEmpty()) {
                auto* button = new QPushButton(QStringLiteral("..."), parent);
                button->setObjectName(picker);
                button->setFixedWidth(28);
                grid->addWidget(button, line, 2);
            }
            ++line;
            widget = edit;
            break;
        }
        case OptionKind::Text: {
            auto* text = new QLabel(parent);
            text->setFrameShape(QFrame::Box);
            text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(text, line++, 1, Qt::AlignLeft);
            widget = text;
            break;
        }
    }
    widget->setObjectName(name);
    widget->setEnabled(row.startsEnabled);
    controls_.emplace(row.control, Entry{&row, widget});
}

void frmOption::Load() {
    // The preview cell shows the smallest size class.
    Kv_Degit1->setDegitSize(0);
    for (const char* name : {"Combo4(0)", "Combo4(1)", "Combo4(2)", "Combo4(3)"}) {
        auto* list = static_cast<QComboBox*>(control(name));
        for (int i = 1; i <= 23; ++i) list->addItem(QString::number(i));
        list->setCurrentIndex(0);
    }
    for (const char* name : {"Combo1", "Combo4(4)"}) {
        auto* list = static_cast<QComboBox*>(control(name));
        for (int i = 1; i <= 150; ++i) list->addItem(QString::number(i));
        list->setCurrentIndex(0);
    }
    AddComboItem();
    static_cast<QLabel*>(control("Label10"))
        ->setText(systemClock().now().date().toString(QStringLiteral("yyyy/MM/dd")));
}

QStringList frmOption::numberingStyleItems() {
    QStringList items;
    for (std::size_t i = 0; i < kNumberingStyles.size(); ++i) {
        // The number is written with a leading blank reserved for its sign.
        QString item = qs(kNumberingStyles[i].first) + QLatin1Char(' ') +
                       QString::number(kNumberingStyles[i].second);
        if (i == 0) item += QStringLiteral(" （既定の表示）");
        items << item;
    }
    return items;
}

void frmOption::AddComboItem() {
    auto* list = static_cast<QComboBox*>(control("Combo2"));
    list->addItems(numberingStyleItems());
    list->setCurrentIndex(0);
}

QWidget* frmOption::control(std::string_view name) const {
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second.widget;
}

const frmOption::Entry& frmOption::entry(std::string_view control) const {
    auto it = controls_.find(control);
    if (it == controls_.end())
        throw std::invalid_argument("no option control " + std::string(control));
    return it->second;
}

std::int32_t frmOption::option(std::string_view control) const {
    const Entry& e = entry(control);
    switch (e.row->kind) {
        case OptionKind::Check:
            return static_cast<QCheckBox*>(e.widget)->isChecked() ? 1 : 0;
        case OptionKind::Choice:
            return static_cast<QRadioButton*>(e.widget)->isChecked() ? -1 : 0;
        case OptionKind::Position:
            return static_cast<QComboBox*>(e.widget)->currentIndex();
        case OptionKind::Colour:
            return buttonColour(static_cast<QPushButton*>(e.widget));
        case OptionKind::Path:
        case OptionKind::Text:
            break;
    }
    return 0;
}

void frmOption::setOption(std::string_view control, std::int32_t value) {
    const Entry& e = entry(control);
    switch (e.row->kind) {
        case OptionKind::Check:
            static_cast<QCheckBox*>(e.widget)->setChecked(value != 0);
            break;
        case OptionKind::Choice: {
            auto* button = static_cast<QRadioButton*>(e.widget);
            // A stored group may hold no selected button; the group lets go of exclusivity for it.
            if (value != 0) {
                button->setChecked(true);
            } else if (button->isChecked()) {
                QButtonGroup* group = groups_.at(e.row->group);
                group->setExclusive(false);
                button->setChecked(false);
                group->setExclusive(true);
            }
            break;
        }
        case OptionKind::Position: {
            auto* list = static_cast<QComboBox*>(e.widget);
            list->setCurrentIndex(value >= 0 && value < list->count() ? value : -1);
            break;
        }
        case OptionKind::Colour:
            setButtonColour(static_cast<QPushButton*>(e.widget), value);
            break;
        case OptionKind::Path:
        case OptionKind::Text:
            break;
    }
}

QString frmOption::optionText(std::string_view control) const {
    const Entry& e = entry(control);
    if (e.row->kind == OptionKind::Path) return static_cast<QLineEdit*>(e.widget)->text();
    if (e.row->kind == OptionKind::Text) return static_cast<QLabel*>(e.widget)->text();
    return {};
}

void frmOption::setOptionText(std::string_view control, const QString& text) {
    const Entry& e = entry(control);
    if (e.row->kind == OptionKind::Path) static_cast<QLineEdit*>(e.widget)->setText(text);
    if (e.row->kind == OptionKind::Text) static_cast<QLabel*>(e.widget)->setText(text);
}
