// The console's controls: where they stand, their captions, colours and fonts. The window is
// laid out in pixels of its design size, as the device's console is drawn.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <utility>

#include "console/command_table.h"
#include "console/console_names.h"
#include "console/entry_frame.h"
#include "console/frm_ctl.h"
#include "panel/backlight_modes.h"
#include "platform/colour.h"
#include "platform/japanese_faces.h"
#include "platform/twips.h"
#include "preview/preview_box.h"

namespace {

// Buttons keep the device's flat colours; the keyboard focus shows as a light rim instead of the
// platform's blue highlight, so the captions stay readable.
const char* const kConsoleStyle = R"(
QLabel { color: white; background: transparent; }
QGroupBox { color: white; border: 1px solid #5a5a5a; border-radius: 3px; margin-top: 6px; }
QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }
QGroupBox:disabled { color: #808080; }
QPushButton {
    color: black; background: #c0c0c0; border: 1px solid #808080; border-radius: 3px;
}
QPushButton:focus { border: 2px solid #ffffff; }
QPushButton:pressed, QPushButton:checked { background: #8c8c8c; border: 2px inset #404040; }
QPushButton:checked { color: #ffff00; }
QPushButton:disabled { color: #6e6e6e; background: #4a4a4a; }
QPushButton[face="key"] { margin: 2px; border-radius: 2px; padding: 0; }
QPushButton[face="yellow"] { background: #ffff00; }
QPushButton[face="yellow"]:pressed { background: #c8c800; }
QPushButton[face="yellow"]:disabled { background: #5a5a28; color: #8c8c64; }
QPushButton[face="key"][tone="yellow"] { background: #ffff00; }
QPushButton[face="key"][tone="yellow"]:disabled { background: #5a5a28; color: #8c8c64; }
QPushButton[face="green"] { background: #00d200; }
QPushButton[face="green"]:pressed { background: #009600; }
QPushButton[face="green"]:disabled { background: #285a28; color: #64a064; }
QCheckBox { color: white; spacing: 4px; }
QCheckBox:disabled { color: #808080; }
QCheckBox::indicator { width: 11px; height: 11px; border: 1px solid #a0a0a0; background: black; }
QCheckBox::indicator:checked { background: #ff8000; }
QCheckBox::indicator:focus { border: 1px solid white; }
QListWidget {
    color: white; background: #202020; border: 1px solid #5a5a5a; padding: 0;
    outline: none;
}
QListWidget:focus { border: 1px solid #ffffff; }
QListWidget::item { padding: 0; border: none; }
QListWidget::item:selected { color: black; background: #ff8000; }
QListWidget::item:selected:!focus { color: black; background: #c86400; }
QListWidget:disabled { color: #606060; }
QSlider::groove:horizontal { height: 4px; background: #5a5a5a; border-radius: 2px; }
QSlider::handle:horizontal {
    width: 10px; margin: -5px 0; background: #c0c0c0; border: 1px solid #808080;
    border-radius: 2px;
}
QSlider::handle:horizontal:focus { border: 1px solid white; }
QSlider:disabled { }
QComboBox { color: black; background: #c0c0c0; border: 1px solid #808080; }
)";

// The Japanese faces of the console, with the usual fallbacks.
QFont consoleFont(double points, bool bold = false) {
    QFont font;
    font.setFamilies(gothicFamilies());
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QPushButton* makeButton(const QString& caption, const QString& name, QWidget* parent,
                        const QRect& place, const char* face = nullptr) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(place);
    b->setFont(consoleFont(9));
    if (face) b->setProperty("face", face);
    return b;
}

// The button of a console command, named and captioned by the command table.
QPushButton* makeButton(const ConsoleCommand& command, QWidget* parent, const QRect& place,
                        const char* face = nullptr) {
    return makeButton(command.captionText(), command.controlName(), parent, place, face);
}

// A check box drawn as a push-in button, as the device's switches are; assistive technology
// sees a check box.
QPushButton* makeSwitch(const ConsoleCommand& command, QWidget* parent, const QRect& place) {
    QPushButton* b = makeButton(command, parent, place);
    b->setCheckable(true);
    return b;
}

QLabel* makeLabel(const QString& caption, QWidget* parent, const QRect& place,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(caption, parent);
    l->setGeometry(place);
    l->setAlignment(align);
    l->setFont(consoleFont(8.25));
    return l;
}

// Frames of the route entry, both at one place.
constexpr QRect kEntryFrame(4, 2, 136, 169);
constexpr int kKeyWidth = 30, kKeyHeight = 27;
// Keypad grid: rows 7 8 9 系統 / 4 5 6 区間 / 1 2 3 0, then リセット across.
constexpr int kKeyX = 8, kKeyY = 44;
constexpr int kRightColumn = 144, kRightWidth = 187;
// The right column's second band: "表示消去", then the backlight frame.
constexpr int kBacklightTop = 34, kClearWidth = 66;
// "設定..." and "ﾊﾞｰｼﾞｮﾝ", one above the other beside the tape.
constexpr int kSideButtonWidth = 50;
// The preview area lies beyond the narrow window's width.
constexpr int kPreviewX = 362;

}  // namespace

void frmCtl::buildControls() {
    setFont(consoleFont(9));
    // The console's look goes onto a bare surface that carries every control, not onto the
    // window: a style sheet on the window would reach the message boxes and dialogs it owns and
    // make their text unreadable. The surface draws nothing (the window's black shows through)
    // and spans the window at its widest, with the preview open. Its sheet is set before the
    // controls are made, so that each control is styled once, as it is first shown.
    surface_ = new QWidget(this);
    surface_->setObjectName(QStringLiteral("consoleSurface"));
    surface_->setGeometry(0, 0, twips::toPixels(kWideWidth), height());
    surface_->setStyleSheet(QString::fromLatin1(kConsoleStyle));
    buildEntryFrames();
    buildRightColumn();
    buildPreviewArea();
}

void frmCtl::buildEntryFrames() {
    for (int f = 0; f < 2; ++f) {
        Frame1_[f] = new EntryFrame(surface_);
        Frame1_[f]->setObjectName(QStringLiteral("Frame1(%1)").arg(f));
        Frame1_[f]->setGeometry(kEntryFrame);
        Frame1_[f]->setFont(consoleFont(8.25));
    }
    buildLists(Frame1_[0]);
    buildKeypad(Frame1_[1]);
}

void frmCtl::buildKeypad(EntryFrame* frame) {
    // The entry display: route number, "-", section, orange on a dark window.
    auto* display = new QLabel(frame);
    display->setGeometry(6, 8, 124, 30);
    display->setStyleSheet(QStringLiteral("background: #141414; border: 1px solid #5a5a5a;"));
    const QRect places[] = {{9, 10, 64, 26}, {75, 10, 14, 26}, {91, 10, 36, 26}};
    for (int i = 0; i < 3; ++i) {
        Label2_[i] = new QLabel(frame);
        Label2_[i]->setObjectName(QStringLiteral("Label2(%1)").arg(i));
        Label2_[i]->setGeometry(places[i]);
        Label2_[i]->setAlignment((i == 1 ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
        Label2_[i]->setFont(consoleFont(14, true));
        Label2_[i]->setStyleSheet(QStringLiteral("color: #ff8c00;"));
    }
    Label2_[1]->setText(QStringLiteral("-"));
    Label2_[0]->setAccessibleName(QStringLiteral("系統"));
    Label2_[2]->setAccessibleName(QStringLiteral("区間"));

    for (int i = 0; i < 12; ++i) {
        int column = 0, row = 0;
        if (i >= 1 && i <= 9) {
            column = (i - 1) % 3;
            row = 2 - (i - 1) / 3;
        } else if (i == 0) {
            column = 3, row = 2;
        } else {
            column = 3, row = i - 10;
        }
        const bool digit = i < 10;
        auto* key = makeButton(
            keypadCommand(i), frame,
            QRect(kKeyX + column * kKeyWidth, kKeyY + row * kKeyHeight, kKeyWidth, kKeyHeight));
        key->setProperty("face", "key");
        key->setFont(digit ? consoleFont(15.75, true) : consoleFont(8.25));
        // "系統" and "区間" are yellow, and dim like every key while the keypad is disabled.
        if (!digit) key->setProperty("tone", "yellow");
        CommandButton1_[i] = key;
    }
    Command1_[1] = makeButton(consoleCommand("route.load"), frame,
                              QRect(kKeyX + 2, kKeyY + 3 * kKeyHeight + 3, 4 * kKeyWidth - 4, 24));
}

void frmCtl::buildLists(EntryFrame* frame) {
    frame->setTitle(QStringLiteral("系統設定"));
    makeLabel(QStringLiteral("系　統"), frame, QRect(6, 13, 75, 14), Qt::AlignCenter);
    makeLabel(QStringLiteral("区間"), frame, QRect(85, 13, 45, 14), Qt::AlignCenter);
    // Holds the lists' place in the Tab order until they are made; it is never shown.
    listsPlace_ = new QWidget(frame);
    listsPlace_->setFocusPolicy(Qt::TabFocus);
    listsPlace_->hide();
    Command1_[0] = makeButton(consoleCommand("route.loadLists"), frame, QRect(6, 145, 124, 20));
}

void frmCtl::buildDigitLists() {
    EntryFrame* frame = Frame1_[0];
    QStringList digits;
    for (int d = 0; d <= 9; ++d) digits << QString::number(d);
    auto makeList = [&](const QString& name, int x, const QString& accessible) {
        auto* list = new QListWidget(frame);
        list->setObjectName(name);
        list->addItems(digits);
        list->setGeometry(x, 28, 15, 114);
        list->setFont(consoleFont(8.25));
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setUniformItemSizes(true);
        for (int r = 0; r < list->count(); ++r) {
            list->item(r)->setSizeHint(QSize(13, 11));
            list->item(r)->setTextAlignment(Qt::AlignCenter);
        }
        list->setAccessibleName(accessible);
        return list;
    };
    for (int i = 0; i < 5; ++i)
        List2_[i] = makeList(QStringLiteral("List2(%1)").arg(i), 6 + i * 15,
                             QStringLiteral("系統 %1桁目").arg(i + 1));
    for (int i = 0; i < 3; ++i)
        List3_[i] = makeList(QStringLiteral("List3(%1)").arg(i), 85 + i * 15,
                             QStringLiteral("区間 %1桁目").arg(i + 1));
    // Tab reaches the lists where they would stand had they been made with the console: first,
    // before their frame's "リセット".
    QWidget* previous = listsPlace_;
    for (QListWidget* list : List2_) setTabOrder(std::exchange(previous, list), list);
    for (QListWidget* list : List3_) setTabOrder(std::exchange(previous, list), list);
    delete std::exchange(listsPlace_, nullptr);
}

void frmCtl::buildRightColumn() {
    // From the top: the data steps; "表示消去" beside the backlight; the late-night fare and the
    // scroll sliders; the tape beside the settings and version buttons.
    const int x = kRightColumn, half = (kRightWidth - 4) / 2;
    Command2_[0] =
        makeButton(consoleCommand("step.back"), surface_, QRect(x, 6, half, 26), "yellow");
    Command2_[1] = makeButton(consoleCommand("step.next"), surface_,
                              QRect(x + half + 4, 6, kRightWidth - half - 4, 26), "yellow");
    for (QPushButton* b : Command2_) {
        b->setFont(consoleFont(9, true));
        b->setEnabled(false);
    }
    Check1_ = makeSwitch(consoleCommand("display.clear"), surface_,
                         QRect(x, kBacklightTop + 7, kClearWidth, 28));
    Check1_->setEnabled(false);
    buildBacklight();

    Frame6_ = new QGroupBox(surface_);
    Frame6_->setObjectName(QStringLiteral("Frame6"));
    Frame6_->setGeometry(x, 72, kRightWidth, 54);
    Frame6_->setStyleSheet(QStringLiteral("QGroupBox#Frame6 { margin-top: 0; }"));
    const ConsoleCommand& lateNight = consoleCommand("fare.night");
    Check2_ = new QCheckBox(lateNight.captionText(), Frame6_);
    Check2_->setObjectName(lateNight.controlName());
    Check2_->setGeometry(6, 2, 100, 17);
    Check2_->setFont(consoleFont(9));
    const QString captions[] = {QStringLiteral("ｽｸﾛｰﾙ速度"), QStringLiteral("ｽｸﾛｰﾙ間隔")};
    const int ranges[][2] = {{1, 2000}, {0, 3000}};
    const char* starts[] = {"1", "0"};
    for (int i = 0; i < 2; ++i) {
        const int y = 19 + i * 17;
        QLabel* caption = makeLabel(captions[i], Frame6_, QRect(6, y, 54, 16));
        auto* slider = new QSlider(Qt::Horizontal, Frame6_);
        slider->setObjectName(QStringLiteral("HScroll1(%1)").arg(i));
        slider->setGeometry(62, y, 88, 16);
        // The device's bars fall from left to right: Min 2000 (3000) at the left, Max 1 (0) at
        // the right. Only the value at the end of a drag counts.
        slider->setRange(ranges[i][0], ranges[i][1]);
        slider->setInvertedAppearance(true);
        slider->setInvertedControls(true);
        slider->setTracking(false);
        slider->setValue(ranges[i][0]);
        slider->setSingleStep(1);
        slider->setPageStep(i == 0 ? 100 : 250);
        slider->setFocusPolicy(Qt::StrongFocus);
        slider->setAccessibleName(captions[i]);
        caption->setBuddy(slider);
        HScroll1_[i] = slider;
        Label1_[i] = makeLabel(QString::fromLatin1(starts[i]), Frame6_, QRect(150, y, 32, 16),
                               Qt::AlignRight | Qt::AlignVCenter);
        Label1_[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
    }

    const int tapeWidth = kRightWidth - kSideButtonWidth - 3;
    grpKv_Tape_ = new QGroupBox(QStringLiteral("音合使用不可"), surface_);
    grpKv_Tape_->setObjectName(QStringLiteral("grpKv_Tape"));
    grpKv_Tape_->setGeometry(x, 127, tapeWidth, 44);
    grpKv_Tape_->setFont(consoleFont(8.25));
    grpKv_Tape_->setEnabled(false);
    const int w = (tapeWidth - 12 - 9) / 4;
    cmdTapeBack_ =
        makeButton(consoleCommand("tape.back"), grpKv_Tape_, QRect(6, 16, w, 23), "green");
    cmdTapeNext_ = makeButton(consoleCommand("tape.next"), grpKv_Tape_,
                              QRect(6 + (w + 3), 16, w, 23), "green");
    cmdTapeStop_ =
        makeButton(consoleCommand("tape.stop"), grpKv_Tape_, QRect(6 + 2 * (w + 3), 16, w, 23));
    cmdTapeStop_->setAccessibleName(QStringLiteral("停止"));
    cmdTapeSet_ =
        makeButton(consoleCommand("tape.set"), grpKv_Tape_, QRect(6 + 3 * (w + 3), 16, w, 23));
    for (QPushButton* b : {cmdTapeBack_, cmdTapeNext_, cmdTapeStop_, cmdTapeSet_})
        b->setEnabled(false);

    const int side = x + tapeWidth + 3;
    Command4_ = makeButton(consoleCommand("options.open"), surface_,
                           QRect(side, 133, kSideButtonWidth, 18));
    Command8_ = makeButton(consoleCommand("version.show"), surface_,
                           QRect(side, 153, kSideButtonWidth, 18));

    Check4_ = makeSwitch(consoleCommand("preview.toggle"), surface_,
                         QRect(kRightColumn + kRightWidth + 3, 6, 19, 165));
    Check4_->setToolTip(QStringLiteral("整理券プレビューを開きます"));
    Check4_->setAccessibleName(QStringLiteral("整理券プレビュー"));
}

void frmCtl::buildBacklight() {
    const int x = kRightColumn + kClearWidth + 4, width = kRightWidth - kClearWidth - 4;
    Frame2_ = new QGroupBox(QStringLiteral("バックライト"), surface_);
    Frame2_->setObjectName(QStringLiteral("Frame2"));
    Frame2_->setGeometry(x, kBacklightTop, width, 36);
    Frame2_->setFont(consoleFont(8.25));
    // The captions keep the device's colours: OFF black, ON1 red, ON2 blue.
    const ConsoleCommand* const modes[] = {&consoleCommand("backlight.off"),
                                           &consoleCommand("backlight.on1"),
                                           &consoleCommand("backlight.on2")};
    const std::int32_t colours[] = {0x00000000, 0x000000FF, 0x00FF0000};
    const int w = (width - 12 - 6) / 3;
    for (int i = 0; i < kBacklightModeCount; ++i) {
        QPushButton* b = makeButton(*modes[i], Frame2_, QRect(6 + i * (w + 3), 13, w, 19));
        b->setFont(consoleFont(9, true));
        b->setCheckable(true);
        // One of the three stays down, as option buttons do (and are told to assistive
        // technology).
        b->setAutoExclusive(true);
        b->setStyleSheet(QStringLiteral("QPushButton, QPushButton:checked { color: %1; }")
                             .arg(colourFromBgr(colours[i]).name()));
        Option4_[i] = b;
    }
    Option4_[0]->setChecked(true);
}

void frmCtl::buildPreviewArea() {
    Label4_ = makeLabel(QStringLiteral("整理券プレビュー"), surface_, QRect(kPreviewX, 6, 220, 16));
    Label4_->setObjectName(QStringLiteral("Label4"));
    picSeirikenPrev_ = new PreviewBox(surface_);
    picSeirikenPrev_->setObjectName(QStringLiteral("picSeirikenPrev"));
    picSeirikenPrev_->setGeometry(QRect(QPoint(kPreviewX, 24), twips::sizeToPixels(3300, 1395)));
    Combo1_ = new QComboBox(surface_);
    Combo1_->setObjectName(console_names::Combo1);
    Combo1_->setGeometry(kPreviewX, 122, 220, 22);
    // The console's own face, inherited: a font set on a combo box makes its drop-down list at
    // once, where it is otherwise made when it first drops down.
    Combo1_->setAccessibleName(QStringLiteral("社名"));
    // The hidden menu of the preview, popped up by its right button.
    MnuHide_ = new QMenu(this);
    MnuHide_->setObjectName(QStringLiteral("MnuHide"));
    QAction* copy = MnuHide_->addAction(QStringLiteral("コピー(&C)"));
    copy->setObjectName(QStringLiteral("MnuHideCopy"));
}
