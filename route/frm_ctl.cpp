#include "route/frm_ctl.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "panel/panel_window.h"
#include "platform/process_info.h"
#include "platform/twips.h"
#include "platform/window_region.h"
#include "sound/speech.h"

namespace {

constexpr int kDesignWidth = 5295;
constexpr int kDesignHeight = 2595;

}  // namespace

frmCtl::frmCtl(PanelWindow& panel, OptionValues& options, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      panel_(panel),
      options_(options) {
    setObjectName(QStringLiteral("frmCtl"));
    setWindowTitle(QStringLiteral("集中操作盤"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    setFixedSize(twips::sizeToPixels(kDesignWidth, kDesignHeight));
    buildKeypad();

    grpKv_Tape = new QGroupBox(QStringLiteral("音合使用不可"), this);
    grpKv_Tape->setObjectName(QStringLiteral("grpKv_Tape"));
    grpKv_Tape->setEnabled(false);
    grpKv_Tape->setGeometry(twips::rectToPixels(3480, 1560, 1700, 900));
}

void frmCtl::buildKeypad() {
    // The keypad entry frame; the list entry frame Frame1(0) stands at the same place.
    for (int f = 0; f < 2; ++f) {
        Frame1[f] = new QGroupBox(this);
        Frame1[f]->setObjectName(QStringLiteral("Frame1(%1)").arg(f));
        Frame1[f]->setGeometry(twips::rectToPixels(60, 0, 3300, 2520));
    }
    QGroupBox* keypad = Frame1[1];
    const QStringList captions{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                               QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                               QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
                               QStringLiteral("9"), QStringLiteral("系統"), QStringLiteral("区間")};
    for (int i = 0; i < 12; ++i) {
        auto* key = new QPushButton(captions[i], keypad);
        key->setObjectName(QStringLiteral("CommandButton1(%1)").arg(i));
        const int column = i < 10 ? (i == 0 ? 0 : (i - 1) % 3) : 3;
        const int row = i < 10 ? (i == 0 ? 3 : 2 - (i - 1) / 3) : (i == 10 ? 0 : 1);
        key->setGeometry(4 + column * 30, 40 + row * 27, 30, 27);
        CommandButton1_[i] = key;
    }
    for (int i = 0; i < 3; ++i) {
        Label2[i] = new QLabel(keypad);
        Label2[i]->setObjectName(QStringLiteral("Label2(%1)").arg(i));
    }
    Label2[1]->setText(QStringLiteral("-"));
    Frame1[1]->raise();
}

QString frmCtl::panelCaption() {
    return QStringLiteral("トワリム - 型番:") + processInfo().executableName();
}

void frmCtl::Load() {
    panel_.window()->setWindowTitle(panelCaption());
    for (int i = 0; i < 12; ++i) {
        KeyRegions[i] = roundedRectRegion(2, 2, 28, 25, 2, 2);
        CommandButton1_[i]->setMask(KeyRegions[i]);
    }
    // Speech decides whether the announcement tape can be used.
    speech::InitSpeech();
}

void frmCtl::closeEvent(QCloseEvent* event) {
    if (onQueryUnload && !onQueryUnload()) {
        event->ignore();
        return;
    }
    event->accept();
}
