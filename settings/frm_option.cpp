/*
 * Runs the options dialog on top of the options store. The constructor has layOutOptionDialog
 * build the pages, with a bound control for each option it asks for, and then joins the buttons,
 * the enabling rules, the preview cell and the plug-in page to their signals. Bound controls and
 * pickers write the store at once, so OK has no pending values to collect, and the store's changed
 * signal brings dependent frames and the preview up to date. The number and numbering lists get
 * their items later, from Load, which also sets start values.
 */
#include "settings/frm_option.h"
#include "options/option_ids.h"

#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <algorithm>

#include "controls/kv_degit.h"
#include "options/fare_cells.h"
#include "options/option_rules.h"
#include "options/options_store.h"
#include "panel/digit_colours.h"
#include "panel/numbering_styles.h"
#include "platform/clock.h"
#include "platform/file_browser.h"
#include "platform/message_boxes.h"
#include "preview/loaded_plugin.h"
#include "preview/plugin_properties.h"
#include "reslib/resource_library.h"
#include "settings/bound_controls.h"
#include "settings/option_pickers.h"
#include "settings/path_refusal.h"

namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Item p reads p + 1, so numbers(150) runs from "1" to "150" and a stored position of 29 shows as
// 30.
QStringList numbers(int last) {
    QStringList items;
    for (int i = 1; i <= last; ++i) items << QString::number(i);
    return items;
}

// The position in this array is the index passed to Command3_Click and Command10_Click, so its
// order has to match the numbered buttons.
constexpr std::array kDataFolders{ids::Text2_0, ids::Text2_1};
constexpr qsizetype kCustomColourBytes = std::tuple_size_v<VelkP4Res::CustomColourTable>;

}  // namespace

frmOption::frmOption(OptionsStore& store, LoadedPlugin& plugin, QWidget* parent)
    : QDialog(parent), store_(store), plugin_(plugin), customColours_(kCustomColourBytes, '\0') {
    setModal(true);
    // Each control is entered in controls_ under its option's index as it is made. The steps below
    // rely on that and must come after the layout: connectActions reaches the colour buttons
    // through controls_, and findChild looks widgets up by object name.
    parts_ = layOutOptionDialog(*this, [this](OptionId id, QWidget* frame) {
        BoundControl* bound = makeBoundControl(store_, id, frame);
        controls_[id.index()] = bound;
        // Told once the change that brought it has ended (a key press, an accessibility call,
        // which then does not wait for the box).
        connect(
            bound, &BoundControl::refused, this,
            [this](const QString& path) { refusePath(this, path); }, Qt::QueuedConnection);
        return bound->widget();
    });
    List1_ = findChild<QListWidget*>(QStringLiteral("List1"));
    txtPlginComment_ = findChild<QPlainTextEdit*>(QStringLiteral("txtPlginComment"));
    connectActions();

    // The frames and lists that depend on a switch follow it, whoever sets it.
    connect(&store_, &OptionsStore::changed, this, &frmOption::applyRules);
    // The changed signal tells only of later changes, so the present state is applied once here. A
    // source with several rules is worked through several times, with the same result.
    for (const OptionRule& rule : optionRules()) applyRules(rule.source);
    // The preview cell shows the three digit colours as they are chosen or restored.
    connect(&store_, &OptionsStore::changed, this, [this](OptionId id) {
        if (std::find(kDigitColourOptions.begin(), kDigitColourOptions.end(), id) !=
            kDigitColourOptions.end())
            showPreviewColours();
    });
    showPreviewColours();
    // The plug-in page follows the plug-in loaded; a dialog made after a load shows it at once.
    connect(&plugin_, &LoadedPlugin::changed, this, &frmOption::showPlugin);
    if (plugin_.isLoaded()) showPlugin();
}

void frmOption::connectActions() {
    const auto button = [this](std::string_view name) { return findChild<QPushButton*>(qs(name)); };
    // A page button put down shows its page, whatever put it down.
    for (int i = 0; i < 6; ++i)
        connect(parts_.pageButtons[static_cast<std::size_t>(i)], &QPushButton::toggled, this,
                [this, i](bool down) {
                    if (down) Option1_Click(i);
                });
    for (int i = 0; i < 2; ++i) {
        connect(parts_.soundButtons[static_cast<std::size_t>(i)], &QPushButton::toggled, this,
                [this, i](bool down) {
                    if (down) Option5_Click(i);
                });
        connect(button(kDataFolders[static_cast<std::size_t>(i)].row().picker.button),
                &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
        connect(findChild<QPushButton*>(QStringLiteral("Command10(%1)").arg(i)),
                &QPushButton::clicked, this, [this, i] { Command10_Click(i); });
    }
    // Colour buttons and file pickers are wired from the option table. The picker button must
    // exist under the name in its row, and a row with a file picker has to be a Path option, since
    // its id is converted to one.
    for (OptionId id : OptionId::all()) {
        const OptionRow& row = id.row();
        if (row.kind == OptionKind::Colour) {
            // Command8's preview follows the store, chosen or not.
            connect(qobject_cast<QPushButton*>(control(id)), &QPushButton::clicked, this,
                    [this, id] { GetBtnColor(id); });
        } else if (row.picker.kind == PickerKind::File && id != ids::txtSeiriPlgDir) {
            // The plug-in's picker loads the plug-in as well; it belongs to the preview page.
            connect(button(row.picker.button), &QPushButton::clicked, this,
                    [this, id] { pickFileInto(*id.as<OptionKind::Path>()); });
        }
    }
    connect(button(ids::txtSeiriPlgDir.row().picker.button), &QPushButton::clicked, this,
            &frmOption::Command1_Click);
    connect(button("Command11"), &QPushButton::clicked, this, &frmOption::Command11_Click);
    connect(button("Command7"), &QPushButton::clicked, this, &frmOption::Command7_Click);
    connect(parts_.ok, &QPushButton::clicked, this, &frmOption::Command4_Click);
}

// Loads the plug-in without storing the path in the option. The result is 2 when it loaded and 0
// when it did not.
std::int32_t frmOption::SetPlgin(const QString& path) { return plugin_.load(path) ? 2 : 0; }

void frmOption::showPlugin() {
    resourceLibrary().Velk4_SetPlgComment(plugin_.path(), txtPlginComment_);
    List1_->clear();
    List1_->addItems(pluginPropertyLines(plugin_.info()));
}

// The path is checked before the plug-in is tried, so a file whose name the settings cannot keep
// is never chosen. The option is written only once choose has accepted the file; after a cancel or
// an error it keeps its earlier path.
void frmOption::Command1_Click() {
    const PathId path = ids::txtSeiriPlgDir;
    const QString chosen = pickFile(this, path.row().picker);
    if (chosen.isEmpty()) return;
    if (!pathRefusalText(chosen).isEmpty()) return refusePath(this, chosen);
    if (plugin_.choose(chosen)) {
        store_.setText(path, chosen);
        return;
    }
    messageBox(this, QStringLiteral("指定したファイルはプラグインでないか、内容が不正です"),
               MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("プラグインロードエラー"),
               QStringLiteral("プラグインのファイル：") + QFileInfo(chosen).absoluteFilePath());
}

void frmOption::Command11_Click() {
    store_.setText(ids::txtSeiriPlgDir, QString());
    List1_->clear();
    txtPlginComment_->clear();
}

void frmOption::Command7_Click() {
    VelkP4Res::DateRecord date{};
    if (resourceLibrary().Call_dlg111(this, date) == 0) return;
    // Month and day are padded to two digits, so 5 March 2024 gives "2024/03/05", the same form
    // LoadValues writes for today.
    store_.setText(ids::Label10, QStringLiteral("%1/%2/%3")
                                     .arg(date.year)
                                     .arg(date.month, 2, 10, QLatin1Char('0'))
                                     .arg(date.day, 2, 10, QLatin1Char('0')));
}

void frmOption::Option1_Click(int index) { parts_.pages->setCurrentIndex(index); }

void frmOption::Option5_Click(int index) { parts_.soundFrames->setCurrentIndex(index); }

void frmOption::Command3_Click(int index) {
    takePickedPath(kDataFolders[static_cast<std::size_t>(index)], GetPathString());
}

void frmOption::Command10_Click(int index) {
    openFolderInFileBrowser(store_.text(kDataFolders[static_cast<std::size_t>(index)]));
}

void frmOption::pickFileInto(PathId path) {
    takePickedPath(path, pickFile(this, path.row().picker));
}

// The common end of the folder and file pickers. An empty path means nothing was picked and leaves
// the option alone. The refusal test is needed here as well as in the path box, because setText
// goes straight to the store and the box only checks text that differs from it.
void frmOption::takePickedPath(PathId path, const QString& chosen) {
    if (chosen.isEmpty()) return;
    if (!pathRefusalText(chosen).isEmpty()) return refusePath(this, chosen);
    store_.setText(path, chosen);
}

void frmOption::Command4_Click() {
    // The callback runs before accept, while the dialog is still open.
    SetProp();
    accept();
}

void frmOption::SetProp() {
    if (onSetProp) onSetProp();
}

QString frmOption::GetPathString() { return pickFolder(this, option_rows::kFolderPickerTitle); }

void frmOption::GetBtnColor(OptionId button) {
    std::int32_t colour = store_.value(button);
    VelkP4Res::CustomColourTable table{};
    // The copy needs customColours_ to be no longer than the table; the constructor and
    // setCustomColourTable keep it at exactly kCustomColourBytes.
    std::copy(customColours_.cbegin(), customColours_.cend(), table.begin());
    const bool chosen = resourceLibrary().Velk3ChooseColor(this, colour, table) != 0;
    // The custom colours are taken back even when no colour was chosen, so ones mixed before a
    // cancel are there at the next call; the option itself changes only on a choice.
    customColours_ = QByteArray(reinterpret_cast<const char*>(table.data()), kCustomColourBytes);
    if (chosen) store_.setValue(button, colour);
}

// Brings a table of whatever length to the fixed size GetBtnColor counts on: a longer one is cut,
// a shorter or empty one is filled up with zeros.
void frmOption::setCustomColourTable(const QByteArray& table) {
    customColours_ = table.left(kCustomColourBytes);
    customColours_.resize(kCustomColourBytes, '\0');
}

void frmOption::applyRules(OptionId changed) {
    for (const OptionRule& rule : optionRules()) {
        if (rule.source != changed) continue;
        auto* target = findChild<QWidget*>(qs(rule.target));
        if (!target) continue;
        // The state is worked out for the target as a whole, not from this rule alone, so a target
        // with several sources comes out the same whichever of them changed.
        const TargetState state = targetState(store_, rule.target);
        target->setEnabled(state.enabled);
        // Other effects leave the target's visibility as it was.
        if (rule.effect == RuleEffect::EnableAndShow) target->setVisible(state.visible);
    }
}

void frmOption::showPreviewColours() {
    const DigitColours colours = digitColours(store_);
    parts_.preview->setBackColor(colours.back);
    parts_.preview->setBaseForeColor(colours.unlit);
    parts_.preview->setDegitForeColor(colours.lit);
}

namespace {

// kStopLists offer the numbers up to kFareCellCount, kCellLists the data columns 1 to 150.
// Combo4_4 therefore belongs to the second group despite its name: position 30 in it means data
// column 31.
constexpr std::array kStopLists{ids::Combo4_0, ids::Combo4_1, ids::Combo4_2, ids::Combo4_3};
constexpr std::array kCellLists{ids::Combo1, ids::Combo4_4};

}  // namespace

void frmOption::Load() {
    fillLists();
    LoadValues(store_);
}

// Works on the store it is given and uses nothing of the dialog. Earlier positions and the ticket
// date are overwritten, so values read from a file last only when they are set after this call.
void frmOption::LoadValues(OptionsStore& store) {
    for (PositionId id : kStopLists) store.setValue(id, 0);
    for (PositionId id : kCellLists) store.setValue(id, 0);
    store.setValue(ids::Combo2, 0);
    store.setText(ids::Label10, systemClock().now().date().toString(QStringLiteral("yyyy/MM/dd")));
}

void frmOption::fillLists() {
    // The preview cell shows the smallest size class.
    parts_.preview->setDegitSize(0);
    // fillList blocks the list's signals while it swaps the items, so clearing a list does not
    // write a position to the store; the stored position is then shown again among the new items.
    for (OptionId id : kStopLists) fillList(*controls_[id.index()], numbers(kFareCellCount));
    for (OptionId id : kCellLists) fillList(*controls_[id.index()], numbers(150));
    fillList(*controls_[ids::Combo2.index()], numberingStyleItems());
}

// Rebuilds the numbering list alone and goes back to its first entry, whatever was selected.
void frmOption::AddComboItem() {
    fillList(*controls_[ids::Combo2.index()], numberingStyleItems());
    store_.setValue(ids::Combo2, 0);
}

// Valid only for an option whose control the layout has made, as the entry is followed without a
// test.
QWidget* frmOption::control(OptionId id) const { return controls_[id.index()]->widget(); }
