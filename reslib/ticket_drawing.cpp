/*
 * Paints one ticket from its parsed plug-in and the values of the moment. drawTicket lays down the
 * paper, then the border, the texts and the barcodes, so that later parts cover earlier ones. For
 * each text item drawText asks ticketItemText for the string and places it by its alignment, while
 * drawBarcode turns one digit string into bars. The painter is borrowed: its state is saved at the
 * start and restored at the end, so the caller's pen, font and hints survive.
 */
#include "reslib/ticket_drawing.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "platform/japanese_faces.h"
#include "reslib/barcode.h"

namespace VelkP4Res {

QString ticketItemText(const TicketPlugin& plugin, const TicketText& item, const TicketValues& v) {
    QString value;
    switch (item.field) {
        case TicketField::Date:
            value = v.date;
            // MM-DD-YYYY from the clock; a fixed date of the options is printed as it is.
            if (item.yearFirst && value.size() == 10 && value[2] == u'-' && value[5] == u'-')
                value = value.mid(6) + u'/' + value.left(2) + u'/' + value.mid(3, 2);
            break;
        case TicketField::Time:
            value = v.time;
            break;
        case TicketField::Route:
            value = QString::number(v.route);
            break;
        case TicketField::StopName:
            value = v.stopName;
            break;
        case TicketField::TicketNumber:
            value = QString::number(v.ticketNumber);
            break;
        case TicketField::StopIndex:
            value = QString::number(v.stopIndex);
            break;
        case TicketField::Company:
            // Returns before the prefix and suffix are added, so a plug-in without companies
            // prints nothing at all for this item.
            if (plugin.companies.isEmpty()) return QString();
            value = v.company >= 0 && v.company < plugin.companies.size()
                        ? plugin.companies[v.company]
                        : plugin.companies.front();
            break;
        case TicketField::Text:
            value = item.text;
            break;
    }
    return item.prefix + value + item.suffix;
}

namespace {

QFont ticketFont(const TicketText& item) {
    QFont font;
    font.setFamilies(item.face == TicketFace::Mincho ? minchoFamilies() : gothicFamilies());
    // A size in pixels keeps the text in proportion to the ticket's pixel coordinates, whatever
    // the resolution of the device.
    font.setPixelSize(item.size);
    font.setBold(item.bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void drawText(QPainter& p, const TicketPlugin& plugin, const TicketText& item,
              const TicketValues& values) {
    const QString text = ticketItemText(plugin, item, values);
    if (text.isEmpty()) return;
    const QFont font = ticketFont(item);
    const QFontMetrics metrics(font);
    int x = item.x;
    const int width = metrics.horizontalAdvance(text);
    // x is the left edge, the middle or the right edge of the text, depending on the alignment.
    // With x at 100 and a text 41 wide, centred text starts at 80 and right-aligned text at 59.
    if (item.align == TicketAlign::Centre) x -= width / 2;
    if (item.align == TicketAlign::Right) x -= width;
    p.setFont(font);
    p.setPen(plugin.ink);
    // The item's y is the top of the line, but drawText expects the baseline, so the ascent is
    // added.
    p.drawText(QPoint(x, item.y + metrics.ascent()), text);
}

void drawBarcode(QPainter& p, const TicketBarcode& b, const QString& digits, const QColor& ink) {
    int x = b.x;
    bool bar = true;
    // The widths alternate between bar and space, starting with a bar. Widths 1, 3, 1 from x = 10
    // fill column 10, leave 11 to 13 bare and fill column 14, so x must advance for the spaces
    // too.
    for (int w : barcodeElements(b.symbology, digits, b.narrow, b.wide)) {
        if (bar) p.fillRect(QRect(x, b.y, w, b.height), ink);
        x += w;
        bar = !bar;
    }
}

}  // namespace

void drawTicket(QPainter& p, const TicketPlugin& plugin, const TicketValues& values) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect paper(QPoint(0, 0), plugin.size);
    p.fillRect(paper, plugin.paper);
    // The border lies inside the paper, drawn as four bands so that it stays on whole pixels.
    if (const int w = plugin.border; w > 0) {
        // The bands overlap in the corners, which does no harm because they are filled with the
        // same colour.
        p.fillRect(QRect(0, 0, paper.width(), w), plugin.ink);
        p.fillRect(QRect(0, paper.height() - w, paper.width(), w), plugin.ink);
        p.fillRect(QRect(0, 0, w, paper.height()), plugin.ink);
        p.fillRect(QRect(paper.width() - w, 0, w, paper.height()), plugin.ink);
    }
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (const TicketText& item : plugin.texts) drawText(p, plugin, item, values);
    // The digits depend only on the route and the ticket number, so they are worked out once and
    // shared by all barcodes of the ticket.
    if (const std::optional<QString> digits =
            barcodeDigits(plugin, values.route, values.ticketNumber))
        for (const TicketBarcode& b : plugin.barcodes) drawBarcode(p, b, *digits, plugin.ink);
    p.restore();
}

}  // namespace VelkP4Res
