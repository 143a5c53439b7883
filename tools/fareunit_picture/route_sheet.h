#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <vector>

class QPainter;

// One stop of a route sheet: its picture on the panel, its name and what it is marked for.
struct SheetStop {
    QImage panel;
    QString name;
    // Fares under ticket numbers 1 to the sheet's ticket count, as the route file holds them.
    std::vector<std::int16_t> fares;
    bool halfWidthName = false;  // the display splits it into single bytes
    bool falls = false;          // a fare cheaper than at an earlier stop, same ticket
};

// Where everything of a route sheet stands: the stops' small panels in rows with their index
// and name beneath, and beside them the fare table, ticket numbers down, stops across.
class SheetLayout {
public:
    SheetLayout(int stopCount, int ticketCount, QSize panelSize);

    QSize size() const { return size_; }
    int stopCount() const { return stops_; }
    int ticketCount() const { return tickets_; }
    // Stop k (1-based): its small panel, its caption, and its marks' place.
    QRect panelRect(int k) const;
    QRect captionRect(int k) const;
    QRect markRect(int k) const;
    // The fare table: the header over stop k's column, ticket t's row header, and the cell.
    QRect stopHeaderRect(int k) const;
    QRect ticketHeaderRect(int t) const;
    QRect cellRect(int t, int k) const;

    static constexpr int kCellWidth = 40;
    static constexpr int kCellHeight = 20;

private:
    int stops_, tickets_;
    QSize thumb_;
    int columns_;
    QPoint table_;
    QSize size_;
};

// Whether a fare is shown in the table at all: 0 and the negative values are no fare.
inline bool fareShown(std::int16_t fare) { return fare > 0; }
// Whether the display shows the name split into single bytes: it holds a half-width character.
bool hasHalfWidthCharacter(const QString& name);
// Marks each stop whose fare under some ticket is cheaper than at an earlier stop.
void markFallingFares(std::vector<SheetStop>& stops);
// Whether the fare under ticket t (1-based) at stop k (1-based) is such a falling fare.
bool fallingFare(const std::vector<SheetStop>& stops, int t, int k);

// Colour of a cell by its amount against the largest fare of the table.
QColor fareShade(std::int16_t fare, std::int16_t largest);
// One fare cell: its shade, its number, and a red frame for a falling fare; a fare not shown
// leaves the cell white.
void paintFareCell(QPainter& painter, const QRect& cell, std::int16_t fare, std::int16_t largest,
                   bool falling);
// The colour of the marks.
inline constexpr QRgb kMarkColour = 0xFFD01010;

// Paints the whole sheet of the stops on the painter, at the layout's places.
void paintRouteSheet(QPainter& painter, const SheetLayout& layout, const QString& title,
                     const std::vector<SheetStop>& stops);

class HeadlessUnit;
// The stops of the route loaded on the unit, each drawn at its stop, marks set.
std::vector<SheetStop> sheetStops(HeadlessUnit& unit);
// The sheet as a picture.
QImage routeSheetImage(const std::vector<SheetStop>& stops, const QString& title, QSize panelSize);
