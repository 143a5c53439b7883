#include "console/frm_ctl.h"
#include "options/option_ids.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include "console/command_table.h"
#include "console/console_input.h"
#include "console/entry_frame.h"
#include "options/options_store.h"
#include "panel/backlight_modes.h"
#include "panel/backlight_switch.h"
#include "panel/panel.h"
#include "platform/clock.h"
#include "platform/cp932.h"
#include "platform/message_boxes.h"
#include "platform/process_info.h"
#include "platform/twips.h"
#include "platform/window_region.h"
#include "preview/loaded_plugin.h"
#include "preview/preview_box.h"
#include "reslib/resource_library.h"
#include "settings/control_panel_record.h"

namespace {

constexpr int kDesignWidth = 5295;
constexpr int kDesignHeight = 2595;

}  // namespace

frmCtl::frmCtl(Panel& panel, OptionsStore& options, BacklightSwitch& backlight,
               const LoadedPlugin& plugin, ConsoleServices services, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      panel_(panel),
      options_(options),
      backlight_(backlight),
      plugin_(plugin),
      services_(services),
      session_(options, panel),
      commands_(*this) {
    setObjectName(QStringLiteral("frmCtl"));
    setWindowTitle(QStringLiteral("集中操作盤"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    setFixedSize(twips::sizeToPixels(kDesignWidth, kDesignHeight));
    buildControls();
    // The keypad stands in front at the first start: the list frame is the one sent back.
    Frame1_DblClick(0);
    bindCommands();
    commands_.wire();
    commands_.onIdle([this] { emit idle(); });
    connectHandlers();
    connectBacklight();
    keys_.serve(*this);
}

frmCtl::~frmCtl() = default;

QString frmCtl::panelCaption() {
    return QStringLiteral("トワリム - 型番:") + processInfo().executableName();
}

void frmCtl::Load() {
    panel_.setCaption(panelCaption());
    for (int i = 0; i < 12; ++i) {
        KeyRegions_[i] = roundedRectRegion(2, 2, 28, 25, 2, 2);
        CommandButton1_[i]->setMask(KeyRegions_[i]);
    }
    // Speech decides whether the announcement tape can be used.
    SpeechAvailable_ = services_.voice.init();
    grpKv_Tape_->setTitle(SpeechAvailable_ ? QStringLiteral("音合使用可")
                                           : QStringLiteral("音合使用不可"));
    grpKv_Tape_->setEnabled(SpeechAvailable_);
}

void frmCtl::closeEvent(QCloseEvent* event) {
    if (onQueryUnload && !onQueryUnload()) {
        event->ignore();
        return;
    }
    event->accept();
}

namespace {

// A digit list clicks as the console's lists do: on every mouse click of an item, the selected one
// too, and on a selection the keyboard makes. Focus alone selects nothing and clicks nothing.
void onListClick(QListWidget* list, const std::function<void()>& handler) {
    QObject::connect(list, &QListWidget::itemClicked, list, [handler] { handler(); });
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [handler] {
        // A mouse press selects before its click arrives; the click then counts once.
        if (QGuiApplication::mouseButtons() == Qt::NoButton) handler();
    });
}

}  // namespace

void frmCtl::bindCommands() {
    commands_.bind("route.loadLists", [this] { Command1_Click(0); });
    commands_.bind("route.load", [this] { Command1_Click(1); });
    for (int i = 0; i < 12; ++i)
        commands_.bind(keypadCommand(i).id, [this, i] { CommandButton1_Click(i); });
    commands_.bind("entry.switch", [this] { Frame1_DblClick(frontFrameIndex()); });
    commands_.bind("step.back", [this] { Command2_Click(0); });
    commands_.bind("step.next", [this] { Command2_Click(1); });
    commands_.bind("display.clear", [this] { Check1_Click(); });
    // The backlight acts on the mode selected when its turn comes.
    for (std::string_view mode : {"backlight.off", "backlight.on1", "backlight.on2"})
        commands_.bind(mode, [this] { Option4_Click(pressedBacklightMode()); });
    // The late-night switch is read by the next refresh.
    commands_.bind("fare.night", [] {});
    commands_.bind("tape.back", [this] { cmdTapeBack_Click(); });
    commands_.bind("tape.next", [this] { cmdTapeNext_Click(); });
    commands_.bind("tape.stop", [this] { cmdTapeStop_Click(); });
    commands_.bind("tape.set", [this] { cmdTapeSet_Click(); });
    commands_.bind("options.open", [this] { Command4_Click(); });
    commands_.bind("version.show", [this] { Command8_Click(); });
    commands_.bind("preview.toggle", [this] { Check4_Click(); });
    commands_.bind("preview.copy", [this] { MnuHideCopy_Click(); });
}

void frmCtl::connectHandlers() {
    for (int i = 0; i < 2; ++i)
        connect(HScroll1_[i], &QSlider::valueChanged, this, [this, i] { HScroll1_Change(i); });
    connect(picSeirikenPrev_, &PreviewBox::MouseDown, this, &frmCtl::picSeirikenPrev_MouseDown);
    connect(&plugin_, &LoadedPlugin::changed, this, &frmCtl::showPlugin);
    connect(&plugin_, &LoadedPlugin::companiesCleared, Combo1_, &QComboBox::clear);
}

void frmCtl::ensureDigitLists() {
    if (List2_[0]) return;
    buildDigitLists();
    for (int i = 0; i < 5; ++i) onListClick(List2_[i], [this, i] { List2_Click(i); });
    for (int i = 0; i < 3; ++i) onListClick(List3_[i], [this, i] { List3_Click(i); });
}

void frmCtl::playSound(OptionId soundBox, SoundChannel channel, bool synchronous) {
    services_.sound.play(options_.text(soundBox), channel, synchronous);
}

void frmCtl::CommandButton1_Click(int index) {
    playSound(ids::txtSelectSound_1, SoundChannel::Keypad);
    KeypadEntry entry{Label2_[0]->text(), Label2_[2]->text(), KeyEntryTarget_};
    applyKeypadKey(entry, index);
    KeyEntryTarget_ = entry.KeyEntryTarget;
    Label2_[0]->setText(entry.route);
    Label2_[2]->setText(entry.section);
    // The display's names stay "系統" and "区間"; what is typed is told as their description.
    Label2_[0]->setAccessibleDescription(entry.route);
    Label2_[2]->setAccessibleDescription(entry.section);
}

void frmCtl::List2_Click(int) { playSound(ids::txtSelectSound_1, SoundChannel::Keypad); }

void frmCtl::List3_Click(int) { playSound(ids::txtSelectSound_0, SoundChannel::Keypad); }

int frmCtl::frontFrameIndex() const { return Frame1_[1]->isHidden() ? 0 : 1; }

void frmCtl::Frame1_DblClick(int index) {
    BackFrameIndex_ = static_cast<std::int16_t>(index);
    // The frame sent back is also taken out of the keyboard's reach, as it cannot be seen.
    EntryFrame* back = Frame1_[index];
    EntryFrame* front = Frame1_[1 - index];
    if (front == Frame1_[0]) ensureDigitLists();
    back->lower();
    front->show();
    back->hide();
}

void frmCtl::cmdTapeNext_Click() {
    services_.tape.next();
    if (services_.tape.currentStepFlag() == 1) Command2_Click(1);
}

void frmCtl::cmdTapeBack_Click() {
    services_.tape.back();
    if (services_.tape.currentStepFlag() == 1) Command2_Click(0);
}

void frmCtl::cmdTapeStop_Click() { services_.voice.stop(); }

void frmCtl::cmdTapeSet_Click() { services_.voice.adjust(this); }

void frmCtl::HScroll1_Change(int index) {
    Label1_[index]->setText(QString::number(HScroll1_[index]->value()));
    panel_.setScroll(static_cast<std::int16_t>(HScroll1_[0]->value()), HScroll1_[1]->value());
}

void frmCtl::Check4_Click() {
    const bool open = Check4_->isChecked();
    setFixedSize(twips::toPixels(open ? kWideWidth : kNarrowWidth), height());
    Check4_->setText(open ? QStringLiteral("<<") : QStringLiteral(">>"));
    Check4_->setToolTip(withKeys(consoleCommand("preview.toggle"),
                                 open ? QStringLiteral("整理券プレビューを隠します")
                                      : QStringLiteral("整理券プレビューを開きます")));
}

void frmCtl::picSeirikenPrev_MouseDown(Qt::MouseButton button, QPoint pos) {
    if (button == Qt::RightButton) MnuHide_->popup(picSeirikenPrev_->mapToGlobal(pos));
}

void frmCtl::MnuHideCopy_Click() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setPixmap(picSeirikenPrev_->picture());
}

void frmCtl::showPlugin() {
    picSeirikenPrev_->resize(plugin_.ticketSize());
    // Appending chooses nothing: a list without a choice stays without one (-1 on the ticket)
    // until the driver picks a company.
    const int chosen = Combo1_->currentIndex();
    Combo1_->addItems(plugin_.companies());
    Combo1_->setCurrentIndex(chosen);
}

void frmCtl::Command4_Click() {
    panel_.setEnabled(false);
    setEnabled(false);
    services_.optionsDialog.openOptions();
    panel_.setEnabled(true);
    setEnabled(true);
    // The name is drawn again with the display settings just chosen.
    panel_.setChimei(QString());
    const int n = route().position.CurrentIndex + 1;
    if (StopTable::holdsRecord(n)) panel_.setChimei(route().table.record(n).StopName);
}

void frmCtl::Command8_Click() {
    const QString text =
        versionText(processInfo().executableName(), systemClock().now().date().year());
    panel_.setEnabled(false);
    resourceLibrary().Call_dlg110(this, 1, cp932::encode(text));
    panel_.setEnabled(true);
}

void frmCtl::Option4_Click(int index) { backlight_.show(index); }

int frmCtl::pressedBacklightMode() const {
    for (int m = 0; m < kBacklightModeCount; ++m)
        if (Option4_[m]->isChecked()) return m;
    return kBacklightModeCount - 1;
}

void frmCtl::connectBacklight() {
    // The buttons show the switch's mode; putting one down so runs no command, the switch
    // having the mode already. The button that selected a mode is down already.
    const auto showMode = [this](int mode) {
        QPushButton* button = Option4_[static_cast<std::size_t>(mode)];
        const QSignalBlocker quiet(button);
        button->setChecked(true);
    };
    showMode(backlight_.mode());
    connect(&backlight_, &BacklightSwitch::modeChanged, this, showMode);
    connect(&backlight_, &BacklightSwitch::pictureRefused, this,
            [this](int error, const QString& path) {
                messageBox(this, backlightErrorText(error), MsgButtons::Ok, MsgIcon::Critical,
                           QStringLiteral("エラー"),
                           QStringLiteral("画像ファイル：") + QFileInfo(path).absoluteFilePath());
            });
}

void frmCtl::GetCtrlDataInfo(ControlPanelRecord& record) const {
    // The window's inside, not its frame: a window manager frames the window only after the
    // place is set, and a frame's corner set as the inside's would move it by the frame at
    // every start.
    record.left = twips::fromPixels(geometry().x());
    record.top = twips::fromPixels(geometry().y());
    record.scrollSpeed = HScroll1_[0]->value();
    record.scrollWait = HScroll1_[1]->value();
    record.BackFrameIndex = BackFrameIndex_;
    record.previewOpen = Check4_->isChecked() ? 1 : 0;
    record.lateNight = Check2_->isChecked() ? 1 : 0;
}

namespace {

bool isCheckValue(std::int16_t v) { return v == 0 || v == 1; }

}  // namespace

bool frmCtl::SetCtrlDataInfo(const ControlPanelRecord& record) {
    setGeometry(QRect(QPoint(twips::toPixels(record.left), twips::toPixels(record.top)), size()));
    // Each value is checked as its control is set: a slider takes only values of its range, a
    // switch 0 or 1, and the frames are 0 and 1. The first refusal ends the restore.
    for (int i = 0; i < 2; ++i) {
        const std::int32_t value = i == 0 ? record.scrollSpeed : record.scrollWait;
        QSlider* slider = HScroll1_[i];
        if (value < slider->minimum() || value > slider->maximum()) return false;
        slider->setValue(value);
    }
    if (!isCheckValue(record.previewOpen)) return false;
    Check4_->setChecked(record.previewOpen == 1);
    if (!isCheckValue(record.lateNight)) return false;
    Check2_->setChecked(record.lateNight == 1);
    // The frame is taken last, as the device sends it to the back after both switches: a frame
    // other than 0 and 1 has no control, and ends the restore only here.
    if (!isCheckValue(record.BackFrameIndex)) return false;
    BackFrameIndex_ = record.BackFrameIndex;
    Frame1_DblClick(BackFrameIndex_);
    return true;
}
