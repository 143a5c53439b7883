/*
 * Computes where each part of a route sheet stands and paints it there. The layout is worked out
 * once from the number of stops, the number of tickets and the panel size, and the painting asks
 * it for every rectangle, so the same code serves a picture and a PDF page. Stops and tickets are
 * counted from 1 in the interface, while the vectors behind them start at 0. The falling marks of
 * the stops must be set before painting, but the table's cells test their own fares again while
 * they are drawn.
 */
#include "tools/fareunit_picture/route_sheet.h"

#include <QPainter>
#include <algorithm>

#include "platform/cp932.h"

namespace {

constexpr int kMargin = 16;
constexpr int kGap = 12;
constexpr int kCaptionHeight = 36;
constexpr int kTitleHeight = 32;
constexpr int kHeaderWidth = 36;  // the ticket numbers' column
constexpr int kMarkWidth = 22;

// The families are tried in this order, so the Japanese text finds a font on differently equipped
// systems. Sizes are in pixels, the layout's own unit, so the text fits its rectangles on an image
// and on a PDF page alike.
QFont sheetFont(int pixels, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic"),
                      QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL Gothic")});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace

SheetLayout::SheetLayout(int stopCount, int ticketCount, QSize panelSize)
    : stops_(stopCount), tickets_(ticketCount), thumb_(panelSize / 2) {
    // Up to four columns of panels, more for a long route so that they stay about as tall as
    // the table is wide.
    columns_ = std::max(std::clamp((stopCount + 4) / 5, 1, 4), (stopCount + 19) / 20);
    // Rounded up, so that a partly filled last row is counted. Twelve stops take 3 columns and 4
    // rows, while 100 stops take 5 columns and 20 rows. There is at least one column, so the
    // division holds even for no stops.
    const int rows = (stopCount + columns_ - 1) / columns_;
    const int panelsWidth = columns_ * thumb_.width() + (columns_ - 1) * kGap;
    const int panelsHeight = rows * (thumb_.height() + kCaptionHeight + kGap);
    // The table begins two gaps to the right of the panels and level with the first row of them,
    // below the title.
    table_ = QPoint(kMargin + panelsWidth + 2 * kGap, kMargin + kTitleHeight);
    const int tableWidth = kHeaderWidth + stopCount * kCellWidth;
    // One row more than there are tickets, for the header with the stop numbers.
    const int tableHeight = (ticketCount + 1) * kCellHeight;
    size_ = QSize(table_.x() + tableWidth + kMargin,
                  kMargin + kTitleHeight + std::max(panelsHeight, tableHeight) + kMargin);
}

// Panels fill row by row from the left. With 3 columns, stop 5 has index 4 and stands in the
// second row, second column.
QRect SheetLayout::panelRect(int k) const {
    const int i = k - 1;
    const int x = kMargin + (i % columns_) * (thumb_.width() + kGap);
    const int y =
        kMargin + kTitleHeight + (i / columns_) * (thumb_.height() + kCaptionHeight + kGap);
    return QRect(QPoint(x, y), thumb_);
}

// QRect's bottom() is the last pixel row inside the rectangle, so one more is the first row below
// the panel. The caption is 44 pixels narrower than the panel to leave room for two marks.
QRect SheetLayout::captionRect(int k) const {
    const QRect panel = panelRect(k);
    return QRect(panel.left(), panel.bottom() + 1, panel.width() - kMarkWidth * 2, kCaptionHeight);
}

// Takes up the width that captionRect leaves free, so a change to one must be made in the other.
QRect SheetLayout::markRect(int k) const {
    const QRect caption = captionRect(k);
    return QRect(caption.right() + 1, caption.top() + 4, kMarkWidth * 2, kCaptionHeight - 8);
}

QRect SheetLayout::stopHeaderRect(int k) const {
    return QRect(table_.x() + kHeaderWidth + (k - 1) * kCellWidth, table_.y(), kCellWidth,
                 kCellHeight);
}

// Ticket 0 gives the corner cell in the row of the stop numbers, and ticket 1 the row beneath it.
QRect SheetLayout::ticketHeaderRect(int t) const {
    return QRect(table_.x(), table_.y() + t * kCellHeight, kHeaderWidth, kCellHeight);
}

// Built from the two headers' rectangles, so a cell lines up with its column and its row by
// construction.
QRect SheetLayout::cellRect(int t, int k) const {
    return QRect(stopHeaderRect(k).x(), ticketHeaderRect(t).y(), kCellWidth, kCellHeight);
}

// A character that takes one byte in CP932, such as a Latin letter or a half-width katakana, is
// enough. Each one is encoded by itself, and the search ends at the first found.
bool hasHalfWidthCharacter(const QString& name) {
    for (const QChar c : name)
        if (cp932::encode(QString(c)).size() == 1) return true;
    return false;
}

// Compares with every earlier stop, not just the one before, and skips blank fares. In 200, 0, 180
// the third stop falls; in 200, 250, 220 it falls because of the 250. An equal fare does not
// count. Both t and k must lie within the vectors, as they are not checked here.
bool fallingFare(const std::vector<SheetStop>& stops, int t, int k) {
    const std::int16_t fare = stops[std::size_t(k - 1)].fares[std::size_t(t - 1)];
    if (!fareShown(fare)) return false;
    for (int j = 1; j < k; ++j) {
        const std::int16_t before = stops[std::size_t(j - 1)].fares[std::size_t(t - 1)];
        if (fareShown(before) && before > fare) return true;
    }
    return false;
}

// Needs the fares of all earlier stops in place, so it is run when the list is complete. Each mark
// is reset first, so running it again gives the same result.
void markFallingFares(std::vector<SheetStop>& stops) {
    for (int k = 1; k <= int(stops.size()); ++k) {
        SheetStop& stop = stops[std::size_t(k - 1)];
        stop.falls = false;
        for (int t = 1; t <= int(stop.fares.size()) && !stop.falls; ++t)
            stop.falls = fallingFare(stops, t, k);
    }
}

// A fare of 250 against a largest of 500 has a share of 0.5, which gives saturation 105 and
// brightness 225. A largest fare of 0 gives the palest shade instead of a division by zero.
QColor fareShade(std::int16_t fare, std::int16_t largest) {
    const double share = largest > 0 ? std::clamp(double(fare) / largest, 0.0, 1.0) : 0.0;
    // From a pale to a strong blue as the fare grows; black numbers stay readable on all.
    return QColor::fromHsv(210, int(30 + 150 * share), 255 - int(60 * share));
}

void paintFareCell(QPainter& painter, const QRect& cell, std::int16_t fare, std::int16_t largest,
                   bool falling) {
    painter.fillRect(cell, Qt::white);
    if (fareShown(fare)) {
        // Kept one pixel inside the cell, so that the white left around the shades separates the
        // cells like a grid.
        painter.fillRect(cell.adjusted(1, 1, -1, -1), fareShade(fare, largest));
        painter.setPen(Qt::black);
        painter.setFont(sheetFont(12));
        painter.drawText(cell.adjusted(1, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(fare));
    }
    // Drawn last, so that the frame lies over the shade and not under it.
    if (falling) {
        painter.setPen(QPen(QColor::fromRgb(kMarkColour), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell.adjusted(1, 1, -1, -1));
    }
}

// The stops must match the layout: at least stopCount() entries, each with at least ticketCount()
// fares, because they are indexed without a check.
void paintRouteSheet(QPainter& painter, const SheetLayout& layout, const QString& title,
                     const std::vector<SheetStop>& stops) {
    painter.fillRect(QRect(QPoint(0, 0), layout.size()), Qt::white);
    painter.setPen(Qt::black);
    painter.setFont(sheetFont(18, true));
    painter.drawText(QRect(kMargin, kMargin, layout.size().width() - 2 * kMargin, kTitleHeight),
                     Qt::AlignLeft | Qt::AlignTop, title);

    // One maximum for the whole table, so that equal shades mean equal fares in every row and
    // column. It stays 0 when no fare is above 0.
    std::int16_t largest = 0;
    for (const SheetStop& s : stops)
        for (std::int16_t f : s.fares) largest = std::max(largest, f);

    for (int k = 1; k <= layout.stopCount(); ++k) {
        const SheetStop& stop = stops[std::size_t(k - 1)];
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(layout.panelRect(k), stop.panel);
        painter.setPen(Qt::black);
        painter.setFont(sheetFont(13));
        painter.drawText(layout.captionRect(k), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("%1  %2").arg(k).arg(stop.name));
        QStringList marks;
        if (stop.falls) marks << QStringLiteral("▼");
        if (stop.halfWidthName) marks << QStringLiteral("半");
        if (!marks.isEmpty()) {
            painter.setPen(QColor::fromRgb(kMarkColour));
            painter.setFont(sheetFont(14, true));
            painter.drawText(layout.markRect(k), Qt::AlignRight | Qt::AlignVCenter,
                             marks.join(u' '));
        }
        const QRect header = layout.stopHeaderRect(k);
        // The stop's number in the table takes the colour of the marks as well, so a marked stop
        // can be found from either side of the sheet.
        painter.setPen(stop.falls || stop.halfWidthName ? QColor::fromRgb(kMarkColour) : Qt::black);
        painter.setFont(sheetFont(12, true));
        painter.drawText(header, Qt::AlignCenter, QString::number(k));
    }
    painter.setPen(Qt::black);
    painter.setFont(sheetFont(12, true));
    painter.drawText(layout.ticketHeaderRect(0), Qt::AlignCenter, QStringLiteral("券＼停"));
    for (int t = 1; t <= layout.ticketCount(); ++t) {
        painter.setPen(Qt::black);
        painter.setFont(sheetFont(12, true));
        painter.drawText(layout.ticketHeaderRect(t), Qt::AlignCenter, QString::number(t));
        for (int k = 1; k <= layout.stopCount(); ++k)
            paintFareCell(painter, layout.cellRect(t, k),
                          stops[std::size_t(k - 1)].fares[std::size_t(t - 1)], largest,
                          fallingFare(stops, t, k));
    }
}
