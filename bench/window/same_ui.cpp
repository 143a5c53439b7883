// The reference for the simulator's start-up and memory: its two windows in plain Qt Widgets, as a
// developer would build them, doing nothing else. The panel (545 x 283) holds 26 QLCDNumber fare
// cells, the stop name and the ticket-number labels; the console (359 x 173) holds the keypad and
// command buttons, three group boxes, labels, a check box, a combo box and two sliders, styled by
// one sheet of about 40 rules. 26 LCD cells, 35 labels, 27 buttons, 3 group boxes, 1 check box,
// 1 combo box, 2 sliders in all; the Japanese text is in IPAGothic.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLCDNumber>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

namespace {

// Two builders fill bare top-level windows with children at fixed pixel positions, and main shows
// both and runs the event loop. The helpers gothic, label and button set text, geometry and font,
// so the builders hold mostly coordinates, each relative to the parent widget. No signal is
// connected, so a press changes only the control's own look. This sheet styles the console alone.
// The number of widgets made is part of the yardstick: 15 labels in the panel and 20 in the
// console give the 35, so changing a loop bound changes what is measured.
const char* const kStyle = R"(
QLabel { color: white; background: transparent; }
QGroupBox { color: white; border: 1px solid #5a5a5a; border-radius: 3px; margin-top: 6px; }
QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }
QGroupBox:disabled { color: #808080; }
QPushButton { color: black; background: #c0c0c0; border: 1px solid #808080; border-radius: 3px; }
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
QListWidget { color: white; background: #202020; border: 1px solid #5a5a5a; padding: 0; }
QListWidget:focus { border: 1px solid #ffffff; }
QListWidget::item { padding: 0; border: none; }
QListWidget::item:selected { color: black; background: #ff8000; }
QListWidget::item:selected:!focus { color: black; background: #c86400; }
QListWidget:disabled { color: #606060; }
QSlider::groove:horizontal { height: 4px; background: #5a5a5a; border-radius: 2px; }
QSlider::handle:horizontal { width: 10px; margin: -5px 0; background: #c0c0c0; }
QSlider::handle:horizontal:focus { border: 1px solid white; }
QSlider:disabled { }
QComboBox { color: black; background: #c0c0c0; border: 1px solid #808080; }
QComboBox:disabled { color: #6e6e6e; }
QLCDNumber { color: #ff8000; }
QToolTip { color: black; background: #ffffe0; }
QMenu { color: black; background: #e0e0e0; }
QMenu::item:selected { background: #ff8000; }
QScrollBar:vertical { width: 12px; }
)";

// Takes a fractional size because the callers ask for 8.25 and 7.5 points, which the integer
// setPointSize could not hold. Where the family is not installed, Qt substitutes another face and
// the text cost measured is that face's.
QFont gothic(double points, bool bold = false) {
    QFont font(QStringLiteral("IPAGothic"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The parent owns the label, so no caller deletes the returned pointer; it is handed back only for
// further styling. With no layout in play, text wider than w is cut off, not given more room.
QLabel* label(const QString& text, QWidget* parent, int x, int y, int w, int h, double points) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, h);
    l->setFont(gothic(points));
    return l;
}

// Every button gets 9 points; face picks the colour rules of kStyle.
QPushButton* button(const QString& text, QWidget* parent, int x, int y, int w, int h,
                    const char* face = nullptr) {
    auto* b = new QPushButton(text, parent);
    b->setGeometry(x, y, w, h);
    b->setFont(gothic(9));
    // The sheet's [face="..."] selectors read this dynamic property. It is set before the window
    // is shown, so the first styling already sees it; a later change would need the style applied
    // again. Without a face the button keeps the plain QPushButton rules.
    if (face) b->setProperty("face", face);
    return b;
}

// The children belong to the panel and go with it. The panel's sheet has no selector, so its black
// background reaches them too, and each label adds its own text colour because kStyle is not
// applied here.
void buildPanel(QWidget& panel) {
    panel.setWindowTitle(QStringLiteral("same ui panel"));
    panel.setFixedSize(545, 283);
    panel.setStyleSheet(QStringLiteral("background: black;"));
    auto* name = label(QStringLiteral("次は 中央バスターミナル"), &panel, 56, 8, 432, 58, 26);
    // Replaces the regular 26-point font that label() has just set with the bold one.
    name->setFont(gothic(26, true));
    name->setStyleSheet(QStringLiteral("color: #ffc080;"));
    // Two rows of 13 cells: the ticket numbers above their fares.
    for (int i = 0; i < 26; ++i) {
        // For i = 14, row is 1 and column is 1, which puts the cell at x = 8 + 41 = 49, y = 104 +
        // 80 = 184. The last column starts at 500 and ends at 538, inside the panel's 545.
        const int row = i / 13, column = i % 13;
        auto* cell = new QLCDNumber(4, &panel);
        cell->setSegmentStyle(QLCDNumber::Filled);
        cell->setGeometry(8 + column * 41, 104 + row * 80, 38, 30);
        // The upper row shows 1 to 13, the lower one 170 to 290 in steps of 10, all within the
        // four digits of the cell.
        cell->display(row == 0 ? column + 1 : 170 + column * 10);
        // Only the upper row gets number labels: they fill y = 88 to 102, just above cells that
        // start at 104.
        if (row == 0) {
            auto* l = label(QString::number(column + 1), &panel, 8 + column * 41, 88, 38, 14, 8);
            l->setStyleSheet(QStringLiteral("color: white;"));
        }
    }
    label(QStringLiteral("整理券番号"), &panel, 8, 72, 100, 14, 9)
        ->setStyleSheet(QStringLiteral("color: white;"));
}

void buildConsole(QWidget& console) {
    console.setWindowTitle(QStringLiteral("same ui console"));
    console.setFixedSize(359, 173);
    console.setStyleSheet(QStringLiteral("background: black;"));
    // One child covers the whole window and carries the large sheet, so the rules reach everything
    // built on it while the window keeps its own one-line sheet. fromLatin1 is enough because the
    // sheet is plain ASCII.
    auto* surface = new QWidget(&console);
    surface->setGeometry(0, 0, 359, 173);
    surface->setStyleSheet(QString::fromLatin1(kStyle));

    auto* entry = new QGroupBox(QStringLiteral("系統設定"), surface);
    entry->setGeometry(4, 2, 136, 169);
    // Qt hands this font down to children that set none of their own, such as the combo box and
    // the check box in the other two groups.
    entry->setFont(gothic(9));
    label(QStringLiteral("系統"), entry, 8, 14, 30, 12, 8.25);
    label(QStringLiteral("区間"), entry, 70, 14, 30, 12, 8.25);
    label(QStringLiteral("000"), entry, 8, 28, 50, 12, 8.25);
    label(QStringLiteral("00"), entry, 70, 28, 50, 12, 8.25);
    const char* keys[] = {"7", "8", "9", "系統", "4", "5", "6", "区間", "1", "2", "3", "0"};
    // Four keys to a row: i = 7 lands in column 3, row 1, at x = 98, y = 71. The third row ends at
    // y = 125, where the reset key starts, as wide as the four columns together (120). The
    // captions are UTF-8 bytes, hence fromUtf8.
    for (int i = 0; i < 12; ++i)
        button(QString::fromUtf8(keys[i]), entry, 8 + (i % 4) * 30, 44 + (i / 4) * 27, 30, 27,
               "key");
    button(QStringLiteral("リセット"), entry, 8, 125, 120, 27, "yellow");

    auto* backlight = new QGroupBox(QStringLiteral("照明"), surface);
    backlight->setGeometry(144, 34, 187, 40);
    backlight->setFont(gothic(9));
    auto* mode = new QComboBox(backlight);
    mode->addItems({QStringLiteral("点灯"), QStringLiteral("消灯"), QStringLiteral("自動")});
    mode->setGeometry(6, 14, 80, 20);
    auto* brightness = new QSlider(Qt::Horizontal, backlight);
    brightness->setGeometry(92, 16, 88, 16);
    label(QStringLiteral("明るさ"), backlight, 92, 2, 40, 12, 8.25);

    auto* tape = new QGroupBox(QStringLiteral("放送テープ"), surface);
    tape->setGeometry(144, 78, 187, 93);
    tape->setFont(gothic(9));
    // These three sit on the surface, not in the tape group, so their coordinates are the
    // window's: a row ending at y = 30, above the lighting group at 34.
    button(QStringLiteral("データ送り"), surface, 144, 2, 66, 28, "green");
    button(QStringLiteral("データ戻し"), surface, 212, 2, 60, 28);
    button(QStringLiteral("表示消去"), surface, 274, 2, 57, 28);
    const char* tapeKeys[] = {"再生", "停止", "早送り", "巻戻し", "頭出し",
                              "音量", "始",   "終",     "確定"};
    // Five to a row, without a face: i = 8 falls in column 3, row 1, at x = 84, y = 38. The first
    // row ends at x = 134, leaving the check box its place from 138.
    for (int i = 0; i < 9; ++i)
        button(QString::fromUtf8(tapeKeys[i]), tape, 6 + (i % 5) * 26, 14 + (i / 5) * 24, 24, 22);
    button(QStringLiteral("設定..."), surface, 335, 2, 22, 80);
    button(QStringLiteral("ﾊﾞｰｼﾞｮﾝ"), surface, 335, 86, 22, 80);
    auto* speech = new QCheckBox(QStringLiteral("音合使用可"), tape);
    speech->setGeometry(138, 14, 46, 20);
    auto* volume = new QSlider(Qt::Horizontal, tape);
    volume->setGeometry(6, 64, 120, 16);
    const char* tapeLabels[] = {"テープ", "000",  "停留所", "案内", "音量",
                                "速度",   "状態", "停止中", "曲",   "番号",
                                "残り",   "合計", "次",     "前",   "頁"};
    // Seven to a row, so i = 14 stands alone on the third row at x = 6, y = 74.
    for (int i = 0; i < 15; ++i)
        label(QString::fromUtf8(tapeLabels[i]), tape, 6 + (i % 7) * 26, 46 + (i / 7) * 14, 26, 12,
              7.5);
}

}  // namespace

// The application object must exist before the first widget, and being declared first it is also
// destroyed last, after both windows and their children. Both windows are complete before either
// is shown. By Qt's default, exec() returns once the last of them is closed.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget panel, console;
    buildPanel(panel);
    buildConsole(console);
    panel.show();
    console.show();
    return QApplication::exec();
}
