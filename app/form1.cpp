#include "app/form1.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "controls/chimei_ctl_dx.h"
#include "controls/kv_degit.h"
#include "panel/fare_cell_layout.h"
#include "panel/panel_picture.h"
#include "panel/ticket_labels.h"
#include "platform/clock.h"
#include "platform/twips.h"
#include "platform/window_region.h"
#include "settings/panel_position_record.h"

namespace {

constexpr int kDesignWidth = 8175;
constexpr int kDesignHeight = 4245;

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(twips::sizeToPixels(kDesignWidth, kDesignHeight));
    setAttribute(Qt::WA_OpaquePaintEvent);

    imgRes_[0] = QPixmap::fromImage(builtInPanelPicture());

    for (int i = 1; i <= kFareCellCount; ++i) {
        const FareCellPlace& place = fareCellPlace(i);
        auto* cell = new Kv_Degit(this);
        cell->setObjectName(QStringLiteral("Degit(%1)").arg(i));
        // What a screen reader calls the cell: the fare under ticket number i.
        cell->setAccessibleName(QStringLiteral("整理券 %1").arg(i));
        PropertyBag design{{QStringLiteral("DegitSize"), 2}, {QStringLiteral("DegitStyle"), 1}};
        if (place.keta != 4) design.write(QStringLiteral("Keta"), place.keta, 4);
        cell->ReadProperties(design);
        cell->fitToDigits();
        cell->move(twips::toPixels(place.cellX, place.cellY));
        Degit_[i] = cell;

        auto* label = new QLabel(ticketNumberText(i, false), this);
        label->setObjectName(QStringLiteral("lblSeiriNum(%1)").arg(i));
        label->setGeometry(
            twips::rectToPixels(place.labelX, place.labelY, kLabelWidth, kLabelHeight));
        label->setAlignment(Qt::AlignCenter);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(pal);
        label->setFont(labelFont(LabelFace::NumC2, 12));
        lblSeiriNum_[i] = label;
    }

    Degit_[0] = new Kv_Degit(this);
    Degit_[0]->setObjectName(QStringLiteral("Degit(0)"));
    Degit_[0]->ReadProperties(PropertyBag{});
    Degit_[0]->fitToDigits();
    Degit_[0]->move(twips::toPixels(2100, 30));
    Degit_[0]->hide();
    lblSeiriNum_[0] = new QLabel(this);
    lblSeiriNum_[0]->setObjectName(QStringLiteral("lblSeiriNum(0)"));
    lblSeiriNum_[0]->hide();

    const int clockX[] = {5445, 5850};
    for (int i = 0; i < 2; ++i) {
        auto* cell = new Kv_Degit(this);
        cell->setObjectName(QStringLiteral("TimeDegit(%1)").arg(i));
        cell->setAccessibleName(i == 0 ? QStringLiteral("時計 時") : QStringLiteral("時計 分"));
        cell->ReadProperties(PropertyBag{{QStringLiteral("Keta"), 2}});
        cell->fitToDigits();
        cell->move(twips::toPixels(clockX[i], 30));
        cell->hide();
        TimeDegit_[i] = cell;
    }

    ChimeiCtl_ = new ChimeiCtl_DX(this);
    ChimeiCtl_->setObjectName(QStringLiteral("ChimeiCtl"));
    ChimeiCtl_->setAccessibleName(QStringLiteral("停留所名"));
    ChimeiCtl_->ReadProperties(PropertyBag{{QStringLiteral("BackColor"), 4210752},
                                           {QStringLiteral("ForeColor"), 8438015}});
    ChimeiCtl_->setGeometry(twips::rectToPixels(1200, 292, 6480, 840));

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setInterval(1000);
    connect(Timer1_, &QTimer::timeout, this, &Form1::Timer1_Timer);
}

void Form1::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void Form1::applyRegion() {
    const QRect client = rect();
    setMask(roundedRectRegion(0, 0, client.right() + 1, client.bottom() + 1, 3, 3));
    update();
}

// The window's inside, as the console keeps its own: the panel has no frame of its own, and one a
// window manager might still add comes after the place is set.
void Form1::GetFormInfo(PanelPositionRecord& record) const {
    record.left = twips::fromPixels(geometry().x());
    record.top = twips::fromPixels(geometry().y());
}

void Form1::SetFormInfo(const PanelPositionRecord& record) {
    setGeometry(QRect(QPoint(twips::toPixels(record.left), twips::toPixels(record.top)), size()));
}

void Form1::Timer1_Timer() {
    const QString time = clockTimeText(systemClock().now());
    TimeDegit_[0]->setValue(time.mid(0, 2).toInt());
    TimeDegit_[1]->setValue(time.mid(3, 2).toInt());
}

void Form1::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const qreal ratio = picture_.devicePixelRatio();
    const int columns = qRound(picture_.width() / ratio), rows = qRound(picture_.height() / ratio);
    // Where the picture is smaller than the window (or lets it through) the surface shows grey.
    QRegion grey(rect());
    if (!picture_.hasAlphaChannel()) grey -= QRect(0, 0, columns, rows);
    for (const QRect& r : grey) p.fillRect(r, QColor(0xC0, 0xC0, 0xC0));
    // In bands of a few rows: Qt's raster engine hands a larger copy to a pool of threads of its
    // own, which then stay in the process with their stacks, for a copy that takes one core a
    // fraction of a millisecond. The bands meet on whole rows at every scale.
    constexpr int kBandRows = 8;
    for (int y = 0; y < rows; y += kBandRows) {
        const int band = std::min(kBandRows, rows - y);
        p.drawPixmap(QPointF(0, y), picture_, QRectF(0, y * ratio, picture_.width(), band * ratio));
    }
}

void Form1::closeEvent(QCloseEvent* event) { event->ignore(); }

void Form1::mousePressEvent(QMouseEvent* event) {
    // Only presses on the panel's own surface move it; a press that reached us from a child is
    // not the panel's.
    if (event->button() != Qt::LeftButton || childAt(event->position().toPoint())) return;
    if (QWindow* handle = windowHandle()) handle->startSystemMove();
}
