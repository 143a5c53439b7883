/*
 * Runs the driver's console window, turning key, list, slider and tape events into sounds, typed
 * digits and writes to the panel. The constructor builds the controls first, because ordering the
 * frames and connecting the handlers both need them; Load then sets the caption and key shapes and
 * decides about speech. Sound, tape and options calls go through services, where an empty member
 * is skipped. The window's position, sliders, frame order and switches travel to and from the
 * settings record.
 */
#include "route/frm_ctl.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>

#include "controls/chimei_ctl_dx.h"
#include "options/options_store.h"
#include "panel/panel_window.h"
#include "platform/clock.h"
#include "platform/cp932.h"
#include "platform/process_info.h"
#include "platform/twips.h"
#include "platform/window_region.h"
#include "reslib/resource_library.h"
#include "route/console_input.h"
#include "route/entry_frame.h"
#include "route/panel_writer.h"
#include "route/preview_box.h"
#include "settings/control_panel_record.h"

namespace {

// Sizes in twips, converted to pixels where they are used.
constexpr int kDesignWidth = 5295;
constexpr int kDesignHeight = 2595;
constexpr int kNarrowWidth = 5385;
constexpr int kWideWidth = 9000;

}  // namespace

frmCtl::frmCtl(PanelWindow& panel, OptionsStore& options, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      panel_(panel),
      options_(options),
      writer_(std::make_unique<PanelWriter>(panel)) {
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
    connectHandlers();
}

// Defined here, where PanelWriter is a complete type, as the unique_ptr needs to delete it.
frmCtl::~frmCtl() = default;

// Takes ownership and destroys the former writer. It must not be null, since Command4_Click uses
// writer_ without a test.
void frmCtl::setPanelWriter(std::unique_ptr<PanelWriter> writer) { writer_ = std::move(writer); }

QString frmCtl::panelCaption() {
    return QStringLiteral("トワリム - 型番:") + processInfo().executableName();
}

// A replacement for services.initSpeech has to be assigned before this call, which asks it once
// and keeps the answer.
void frmCtl::Load() {
    panel_.window()->setWindowTitle(panelCaption());
    for (int i = 0; i < 12; ++i) {
        KeyRegions[i] = roundedRectRegion(2, 2, 28, 25, 2, 2);
        // The mask limits clicks as well as drawing, so a press on a cut-off corner misses the
        // key.
        CommandButton1_[i]->setMask(KeyRegions[i]);
    }
    // Speech decides whether the announcement tape can be used.
    SpeechAvailable = services.initSpeech && services.initSpeech();
    grpKv_Tape->setTitle(SpeechAvailable ? QStringLiteral("音合使用可")
                                         : QStringLiteral("音合使用不可"));
    // Disabling the group box disables its child controls with it.
    grpKv_Tape->setEnabled(SpeechAvailable);
}

void frmCtl::closeEvent(QCloseEvent* event) {
    // With no handler set, the window closes unasked.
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
    // Both lambdas hold their own copy of the handler, so the temporary passed in by
    // connectHandlers may go.
    QObject::connect(list, &QListWidget::itemClicked, list, [handler] { handler(); });
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [handler] {
        // A mouse press selects before its click arrives; the click then counts once.
        if (QGuiApplication::mouseButtons() == Qt::NoButton) handler();
    });
}

}  // namespace

void frmCtl::connectHandlers() {
    for (int i = 0; i < 12; ++i)
        connect(CommandButton1_[i], &QPushButton::clicked, this,
                [this, i] { CommandButton1_Click(i); });
    for (int i = 0; i < 5; ++i) onListClick(List2_[i], [this, i] { List2_Click(i); });
    for (int i = 0; i < 3; ++i) onListClick(List3_[i], [this, i] { List3_Click(i); });
    for (int i = 0; i < 2; ++i) {
        connect(Frame1_[i], &EntryFrame::DblClick, this, [this, i] { Frame1_DblClick(i); });
        connect(Command1_[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        connect(Command2_[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
        connect(HScroll1_[i], &QSlider::valueChanged, this, [this, i] { HScroll1_Change(i); });
    }
    connect(cmdTapeNext, &QPushButton::clicked, this, &frmCtl::cmdTapeNext_Click);
    connect(cmdTapeBack, &QPushButton::clicked, this, &frmCtl::cmdTapeBack_Click);
    connect(cmdTapeStop, &QPushButton::clicked, this, &frmCtl::cmdTapeStop_Click);
    connect(cmdTapeSet, &QPushButton::clicked, this, &frmCtl::cmdTapeSet_Click);
    connect(Check1, &QPushButton::toggled, this, &frmCtl::Check1_Click);
    // Connected to toggled, not clicked, so that setChecked in SetCtrlDataInfo also runs the
    // handler and the width follows the restored switch.
    connect(Check4, &QPushButton::toggled, this, &frmCtl::Check4_Click);
    connect(Command4, &QPushButton::clicked, this, &frmCtl::Command4_Click);
    connect(Command8, &QPushButton::clicked, this, &frmCtl::Command8_Click);
}

// The sound file is read from the option's text at each call, so a changed setting counts from the
// next click. The pause passed on is 0.
void frmCtl::playSound(OptionId soundBox, const QString& channel, bool synchronous) {
    if (services.playSoundFile)
        services.playSoundFile(options_.text(soundBox), channel, synchronous, 0);
}

void frmCtl::CommandButton1_Click(int index) {
    playSound(opt("txtSelectSound(1)"), QStringLiteral("S1"));
    // The labels themselves store the typed digits: they are read, changed by applyKeypadKey and
    // written back, so anything else that sets their text changes the entry too.
    KeypadEntry entry{Label2_[0]->text(), Label2_[2]->text(), KeyEntryTarget};
    applyKeypadKey(entry, index);
    KeyEntryTarget = entry.KeyEntryTarget;
    Label2_[0]->setText(entry.route);
    Label2_[2]->setText(entry.section);
    // The display's names stay "系統" and "区間"; what is typed is told as their description.
    Label2_[0]->setAccessibleDescription(entry.route);
    Label2_[2]->setAccessibleDescription(entry.section);
}

void frmCtl::List2_Click(int) { playSound(opt("txtSelectSound(1)"), QStringLiteral("S1")); }

void frmCtl::List3_Click(int) { playSound(opt("txtSelectSound(0)"), QStringLiteral("S1")); }

void frmCtl::Frame1_DblClick(int index) {
    BackFrameIndex = static_cast<std::int16_t>(index);
    // The frame sent back is also taken out of the keyboard's reach, as it cannot be seen.
    EntryFrame* back = Frame1_[index];
    // Of the two frames, 1 - index is the other one: sending 0 back brings 1 to the front. The
    // index must be 0 or 1.
    EntryFrame* front = Frame1_[1 - index];
    back->lower();
    front->show();
    back->hide();
}

void frmCtl::cmdTapeNext_Click() {
    if (services.tapeNext) services.tapeNext();
    // Read after the tape call, so the flag belongs to the position it left. A flag of 1 also acts
    // as a click on Command2(1); cmdTapeBack_Click does the same with Command2(0).
    if (services.currentStepFlag && services.currentStepFlag() == 1) Command2_Click(1);
}

void frmCtl::cmdTapeBack_Click() {
    if (services.tapeBack) services.tapeBack();
    if (services.currentStepFlag && services.currentStepFlag() == 1) Command2_Click(0);
}

void frmCtl::cmdTapeStop_Click() {
    if (services.stopSpeech) services.stopSpeech();
}

void frmCtl::cmdTapeSet_Click() {
    if (services.adjustSpeech) services.adjustSpeech(this);
}

void frmCtl::HScroll1_Change(int index) {
    Label1_[index]->setText(QString::number(HScroll1_[index]->value()));
    ChimeiCtl_DX* display = panel_.ChimeiCtl();
    // Both settings are sent whichever slider moved: slider 0 is the speed, slider 1 the wait
    // before scrolling.
    display->setSpeed(static_cast<std::int16_t>(HScroll1_[0]->value()));
    display->setScrollStartWait(HScroll1_[1]->value());
}

void frmCtl::Check4_Click() {
    const bool open = Check4->isChecked();
    // Only the width changes. Closing gives 5385 twips, not the 5295 the window starts with.
    setFixedSize(twips::toPixels(open ? kWideWidth : kNarrowWidth), height());
    Check4->setText(open ? QStringLiteral("<<") : QStringLiteral(">>"));
    Check4->setToolTip(open ? QStringLiteral("整理券プレビューを隠します")
                            : QStringLiteral("整理券プレビューを開きます"));
}

void frmCtl::Command4_Click() {
    // Both windows refuse input until showOptions returns, so it should return only when the
    // options are closed.
    panel_.window()->setEnabled(false);
    setEnabled(false);
    if (services.showOptions) services.showOptions();
    panel_.window()->setEnabled(true);
    setEnabled(true);
    // The name is drawn again with the display settings just chosen.
    writer_->setChimei(QString());
    // CurrentIndex is one below the record number: index 4 draws record 5. When the table holds no
    // such record, the name stays empty.
    const int n = route_.position.CurrentIndex + 1;
    if (StopTable::holdsRecord(n)) writer_->setChimei(route_.table.record(n).StopName);
}

void frmCtl::Command8_Click() {
    const QString text =
        versionText(processInfo().executableName(), systemClock().now().date().year());
    // The console owns the modal box and is blocked by it, so only the panel is disabled by hand.
    panel_.window()->setEnabled(false);
    resourceLibrary().Call_dlg110(this, 1, cp932::encode(text));
    panel_.window()->setEnabled(true);
}

void frmCtl::GetCtrlDataInfo(ControlPanelRecord& record) const {
    // The record keeps twips while Qt counts pixels; SetCtrlDataInfo converts back.
    record.left = twips::fromPixels(pos().x());
    record.top = twips::fromPixels(pos().y());
    record.scrollSpeed = HScroll1_[0]->value();
    record.scrollWait = HScroll1_[1]->value();
    record.BackFrameIndex = BackFrameIndex;
    record.previewOpen = Check4->isChecked() ? 1 : 0;
    record.lateNight = Check2->isChecked() ? 1 : 0;
}

void frmCtl::SetCtrlDataInfo(const ControlPanelRecord& record) {
    move(twips::toPixels(record.left), twips::toPixels(record.top));
    // A new value runs HScroll1_Change, which updates the label and the display. The slider clamps
    // a value outside its range.
    HScroll1_[0]->setValue(record.scrollSpeed);
    HScroll1_[1]->setValue(record.scrollWait);
    // Anything but 1 becomes 0, so a stored 7 cannot index past the two frames.
    BackFrameIndex = record.BackFrameIndex == 1 ? 1 : 0;
    // Any non-zero value counts as on, though GetCtrlDataInfo writes only 0 or 1.
    Check4->setChecked(record.previewOpen != 0);
    Check2->setChecked(record.lateNight != 0);
    // Storing the index moves nothing; this call puts the frames in the restored order.
    Frame1_DblClick(BackFrameIndex);
}
