// route sheet: every stop of a route on one picture (or PDF page), with its fare table.

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>

#include "options/fare_cells.h"
#include "tools/fareunit_picture/picture_commands.h"
#include "tools/fareunit_picture/route_sheet.h"
#include "tools/fareunit_picture/unit_opening.h"

// Gathers what the sheet needs while stepping the unit through the route once. This moves the
// unit: afterwards it stands at the last stop it could reach.
std::vector<SheetStop> sheetStops(HeadlessUnit& unit) {
    const int n = unit.stopCount();
    // The table goes down to the highest ticket that has a fare at any stop, and has at least one
    // row. With fares only under tickets 1 and 4 it has four rows, two of them blank.
    int tickets = 1;
    for (int k = 1; k <= n; ++k)
        for (int t = 1; t <= kFareCellCount; ++t)
            if (fareShown(unit.fare(k, t))) tickets = std::max(tickets, t);
    std::vector<SheetStop> stops;
    for (int k = 1; k <= n; ++k) {
        SheetStop stop;
        // Kept at the sheet's half size: a long route holds hundreds of them.
        if (unit.stepTo(k)) {
            // The stops are visited in rising order because the unit only steps forward. A stop
            // that cannot be reached keeps an empty picture, but still gets its name and fares,
            // which are read by record number.
            const QImage panel = unit.panelImage();
            stop.panel =
                panel.scaled(panel.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        stop.name = unit.stopName(k);
        stop.halfWidthName = hasHalfWidthCharacter(stop.name);
        for (int t = 1; t <= tickets; ++t) stop.fares.push_back(unit.fare(k, t));
        stops.push_back(std::move(stop));
    }
    // Left until the list is complete, since a stop is judged against those before it.
    markFallingFares(stops);
    return stops;
}

// Takes the ticket count from the first stop, so the list must not be empty and all stops must
// hold equally many fares.
QImage routeSheetImage(const std::vector<SheetStop>& stops, const QString& title, QSize panelSize) {
    const SheetLayout layout(int(stops.size()), int(stops.front().fares.size()), panelSize);
    QImage sheet(layout.size(), QImage::Format_RGB32);
    // QImage is null when the size is too large or the memory cannot be had. It is handed back
    // unpainted, and the caller reports it.
    if (sheet.isNull()) return sheet;
    QPainter painter(&sheet);
    paintRouteSheet(painter, layout, title, stops);
    return sheet;
}

namespace {

QByteArray pdfBytes(const std::vector<SheetStop>& stops, const QString& title, QSize panelSize) {
    const SheetLayout layout(int(stops.size()), int(stops.front().fares.size()), panelSize);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("fareunit-tool route sheet"));
    // One page the sheet's size, at the screen's 96 pixels to the inch.
    pdf.setResolution(96);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    // A point is 1/72 inch, so 960 pixels at 96 to the inch become 720 points. One layout unit
    // then stays one painter unit, and the painting needs no scaling.
    pdf.setPageSize(QPageSize(QSizeF(layout.size()) * 72.0 / 96.0, QPageSize::Point));
    QPainter painter(&pdf);
    paintRouteSheet(painter, layout, title, stops);
    // Ending the painter completes the PDF in the buffer. This has to happen before the bytes are
    // returned, or the document would lack its end.
    painter.end();
    return bytes;
}

}  // namespace

int drawRouteSheet(const Invocation& call) {
    const std::optional<QString> output = outputOf(call);
    if (!output) return kUsage;
    int status = kUsage;
    const std::unique_ptr<HeadlessUnit> unit = openUnitWithRoute(call, status);
    if (!unit) return status;
    const std::vector<SheetStop> stops = sheetStops(*unit);
    const QString title = QStringLiteral("系統 %1（%2 停留所）")
                              .arg(QFileInfo(call.files.first()).completeBaseName())
                              .arg(stops.size());
    const QSize panelSize = unit->panelImage().size();
    QByteArray bytes;
    if (call.isSet(QStringLiteral("pdf"))) {
        bytes = pdfBytes(stops, title, panelSize);
    } else {
        const QImage sheet = routeSheetImage(stops, title, panelSize);
        if (!sheet.isNull()) bytes = pngBytes(sheet);
    }
    // Empty bytes stand for a sheet that could not be made, such as a null picture, and nothing is
    // written then.
    if (bytes.isEmpty()) {
        call.io.error(call.files.first(), QStringLiteral("シートが大きすぎて描けません。"));
        return kProblem;
    }
    return call.io.write(*output, bytes) ? kDone : kUsage;
}
