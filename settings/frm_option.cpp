#include "settings/frm_option.h"

#include <QPushButton>
#include <QStackedLayout>
#include <algorithm>

#include "controls/kv_degit.h"
#include "options/option_rules.h"
#include "options/options_store.h"
#include "panel/numbering_styles.h"
#include "platform/clock.h"
#include "settings/bound_controls.h"

namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

QStringList numbers(int last) {
    QStringList items;
    for (int i = 1; i <= last; ++i) items << QString::number(i);
    return items;
}

constexpr std::array kDigitColours{opt("Command8(0)"), opt("Command8(1)"), opt("Command8(2)")};

}  // namespace

frmOption::frmOption(OptionsStore& store, QWidget* parent) : QDialog(parent), store_(store) {
    setModal(true);
    parts_ = layOutOptionDialog(*this, [this](OptionId id, QWidget* frame) {
        BoundControl* bound = makeBoundControl(store_, id, frame);
        controls_[id.index()] = bound;
        return bound->widget();
    });
    connectActions();

    // The frames and lists that depend on a switch follow it, whoever sets it.
    connect(&store_, &OptionsStore::changed, this, &frmOption::applyRules);
    for (const OptionRule& rule : optionRules()) applyRules(rule.source);
    // The preview cell shows the three digit colours as they are chosen or restored.
    connect(&store_, &OptionsStore::changed, this, [this](OptionId id) {
        if (std::find(kDigitColours.begin(), kDigitColours.end(), id) != kDigitColours.end())
            showPreviewColours();
    });
}

void frmOption::connectActions() {
    for (int i = 0; i < 6; ++i)
        connect(parts_.pageButtons[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { Option1_Click(i); });
    for (int i = 0; i < 2; ++i)
        connect(parts_.soundButtons[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { Option5_Click(i); });
    connect(parts_.ok, &QPushButton::clicked, this, &QDialog::accept);
}

void frmOption::Option1_Click(int index) { parts_.pages->setCurrentIndex(index); }

void frmOption::Option5_Click(int index) { parts_.soundFrames->setCurrentIndex(index); }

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
    parts_.preview->setBackColor(store_.value(kDigitColours[0]));
    parts_.preview->setBaseForeColor(store_.value(kDigitColours[1]));
    parts_.preview->setDegitForeColor(store_.value(kDigitColours[2]));
}

void frmOption::Load() {
    // The preview cell shows the smallest size class.
    parts_.preview->setDegitSize(0);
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
