#include "settings/frm_option.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "controls/kv_degit.h"
#include "options/option_rules.h"
#include "options/options_store.h"
#include "panel/numbering_styles.h"
#include "platform/clock.h"
#include "platform/twips.h"
#include "settings/bound_controls.h"

namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

QString pageName(int page) { return QStringLiteral("Frame1(%1)").arg(page); }

QStringList numbers(int last) {
    QStringList items;
    for (int i = 1; i <= last; ++i) items << QString::number(i);
    return items;
}

constexpr std::array kDigitColours{opt("Command8(0)"), opt("Command8(1)"), opt("Command8(2)")};

}  // namespace

frmOption::frmOption(OptionsStore& store, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), store_(store) {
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
    std::array<QGroupBox*, 6> pages{};
    for (int i = 0; i < 6; ++i) {
        auto* page = new QGroupBox(qs(optionPages()[i].caption), this);
        page->setObjectName(pageName(i));
        page->setGeometry(twips::rectToPixels(1455, 75, 8000, 5000));
        buildPage(i, page);
        page->setVisible(i == 0);
        pages[i] = page;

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
    connect(pageButtons, &QButtonGroup::idClicked, this, [pages](int id) {
        for (int i = 0; i < 6; ++i) pages[i]->setVisible(i == id);
        pages[id]->raise();
    });

    Command4 = new QPushButton(QStringLiteral("OK"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setGeometry(twips::rectToPixels(7995, 5145, 1380, 375));
    connect(Command4, &QPushButton::clicked, this, &QDialog::accept);

    // The frames and lists that depend on a switch follow it, whoever sets it.
    connect(&store_, &OptionsStore::changed, this, &frmOption::applyRules);
    for (const OptionRule& rule : optionRules()) applyRules(rule.source);
}

QGridLayout* frmOption::frameGrid(std::string_view name) {
    if (auto it = grids_.find(name); it != grids_.end()) return it->second;
    // A frame is made where its first control goes, inside its own parent frame.
    const FrameRow* row = findFrame(name);
    QGridLayout* parent = frameGrid(row->parent);
    auto* box = new QGroupBox(qs(row->caption), parent->parentWidget());
    box->setObjectName(qs(name));
    parent->addWidget(box, parent->rowCount(), 0, 1, 3);
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(1, 1);
    grids_.emplace(name, grid);
    return grid;
}

void frmOption::buildPage(int page, QGroupBox* pageFrame) {
    auto* outer = new QVBoxLayout(pageFrame);
    outer->setContentsMargins(4, 4, 4, 4);
    auto* scroll = new QScrollArea(pageFrame);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(scroll);
    auto* grid = new QGridLayout(content);
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(1, 1);
    grids_.emplace(optionFrames()[static_cast<std::size_t>(page)].name, grid);

    for (OptionId id : OptionId::all())
        if (id.row().page == page) addRow(id, frameGrid(id.row().frame));
    if (page == 2) {
        QGridLayout* colours = frameGrid("Frame5(0)");
        QWidget* box = colours->parentWidget();
        Kv_Degit1 = new Kv_Degit(box);
        Kv_Degit1->setObjectName(QStringLiteral("Kv_Degit1"));
        Kv_Degit1->ReadProperties(PropertyBag{{QStringLiteral("Value"), QStringLiteral("123")},
                                              {QStringLiteral("UserSet"), false}});
        Kv_Degit1->setValue(QStringLiteral("123"));
        const int line = colours->rowCount();
        colours->addWidget(new QLabel(QStringLiteral("プレビュー"), box), line, 0);
        colours->addWidget(Kv_Degit1, line, 1, Qt::AlignLeft);
        // The preview cell shows the three digit colours as they are chosen.
        connect(&store_, &OptionsStore::changed, this, [this](OptionId id) {
            if (std::find(kDigitColours.begin(), kDigitColours.end(), id) != kDigitColours.end())
                showPreviewColours();
        });
    }
    grid->setRowStretch(grid->rowCount(), 1);
    scroll->setWidget(content);
    outer->addWidget(scroll);
}

void frmOption::addRow(OptionId id, QGridLayout* grid) {
    const OptionRow& row = id.row();
    QWidget* parent = grid->parentWidget();
    BoundControl* control = makeBoundControl(store_, id, parent);
    controls_[id.index()] = control;
    QWidget* widget = control->widget();
    const int line = grid->rowCount();
    switch (row.kind) {
        case OptionKind::Check:
        case OptionKind::Choice:
            grid->addWidget(widget, line, 0, 1, 3);
            return;
        case OptionKind::Text:
            grid->addWidget(widget, line, 1, Qt::AlignLeft);
            return;
        case OptionKind::Position:
        case OptionKind::Colour:
            grid->addWidget(new QLabel(qs(row.label), parent), line, 0);
            grid->addWidget(widget, line, 1, 1, row.kind == OptionKind::Colour ? 1 : 2,
                            Qt::AlignLeft);
            return;
        case OptionKind::Path:
            grid->addWidget(new QLabel(qs(row.label), parent), line, 0);
            grid->addWidget(widget, line, 1);
            if (!row.picker.button.empty()) {
                auto* button = new QPushButton(QStringLiteral("..."), parent);
                button->setObjectName(qs(row.picker.button));
                button->setFixedWidth(28);
                grid->addWidget(button, line, 2);
            }
            return;
    }
}

void frmOption::applyRules(OptionId changed) {
    for (const OptionRule& rule : optionRules()) {
        if (rule.source != changed) continue;
        auto* target = findChild<QWidget*>(qs(rule.target));
        if (!target) continue;
        const TargetState state = targetState(store_, rule.target);
        target->setEnabled(state.enabled);
        if (rule.effect == RuleEffect::EnableAndShow) target->setVisible(state.visible);
    }
}

void frmOption::showPreviewColours() {
    Kv_Degit1->setBackColor(store_.value(kDigitColours[0]));
    Kv_Degit1->setBaseForeColor(store_.value(kDigitColours[1]));
    Kv_Degit1->setDegitForeColor(store_.value(kDigitColours[2]));
}

void frmOption::Load() {
    // The preview cell shows the smallest size class.
    Kv_Degit1->setDegitSize(0);
    for (OptionId id : {opt("Combo4(0)"), opt("Combo4(1)"), opt("Combo4(2)"), opt("Combo4(3)")}) {
        fillList(*controls_[id.index()], numbers(23));
        store_.setValue(id, 0);
    }
    for (OptionId id : {opt("Combo1"), opt("Combo4(4)")}) {
        fillList(*controls_[id.index()], numbers(150));
        store_.setValue(id, 0);
    }
    AddComboItem();
    store_.setText(opt("Label10"),
                   systemClock().now().date().toString(QStringLiteral("yyyy/MM/dd")));
}

void frmOption::AddComboItem() {
    fillList(*controls_[opt("Combo2").index()], numberingStyleItems());
    store_.setValue(opt("Combo2"), 0);
}

QWidget* frmOption::control(OptionId id) const { return controls_[id.index()]->widget(); }
