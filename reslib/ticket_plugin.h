#pragma once

// The ticket plug-in file (*.4SP): a JSON text that describes a numbered ticket as data, never as
// code. docs/ticket-plugin.md documents it field by field. Reading it is a pure function of its
// bytes; anything that is not such a plug-in is refused as a whole.

#include <QByteArrayView>
#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "reslib/velkp4res.h"

namespace VelkP4Res {

// The one format version this library reads.
inline constexpr int kTicketPluginVersion = 1;
// Bounds of what a plug-in may ask for; a file beyond any of them is refused.
inline constexpr qsizetype kMaxPluginFileBytes = 64 * 1024;
inline constexpr int kMaxTicketWidth = 640;
inline constexpr int kMaxTicketHeight = 480;

// What a text item of the ticket prints: one of the values handed to the drawing, or fixed text.
enum class TicketField { Date, Time, Route, StopName, TicketNumber, StopIndex, Company, Text };
enum class TicketFace { Gothic, Mincho };
// Where the item's x lies: at the left edge of its text, its centre or its right edge.
enum class TicketAlign { Left, Centre, Right };

struct TicketText {
    TicketField field = TicketField::Text;
    QString text;            // fixed text; only for TicketField::Text
    QString prefix, suffix;  // printed around the value
    int x = 0, y = 0;        // y is the top of the text line
    int size = 12;           // pixel size of the face
    TicketFace face = TicketFace::Gothic;
    bool bold = false;
    TicketAlign align = TicketAlign::Left;
    // A date item only: the panel's MM-DD-YYYY printed in the Japanese order, YYYY/MM/DD.
    bool yearFirst = false;
};

// NW-7 (Codabar) or Interleaved 2 of 5.
enum class Symbology { Nw7, Itf };

struct TicketBarcode {
    Symbology symbology = Symbology::Nw7;
    int x = 0, y = 0, height = 20;
    int narrow = 1;  // width of a narrow element, whole pixels
    int wide = 3;    // width of a wide element, whole pixels, more than narrow
};

// How the barcodes number a ticket (PluginInfo's BarcodeScheme): 1 one running number over route
// and stop; 2 the route number, the direction flag and the stop number side by side.
enum class BarcodeScheme { Sequential = 1, RouteAndDirection = 2 };

struct TicketPlugin {
    QString name;
    QString notes;
    QStringList companies;
    QSize size;
    QColor paper = Qt::white, ink = Qt::black;
    int border = 0;  // border line width in pixels, 0 for none
    std::vector<TicketText> texts;
    // The barcode numbering, used when `barcodes` is not empty.
    BarcodeScheme scheme = BarcodeScheme::Sequential;
    int maxRoute = 999;
    int stopFirst = 1, stopLast = 99;
    int direction = 0;  // the direction flag of the route-and-direction scheme, 0 or 1
    std::vector<TicketBarcode> barcodes;
};

// The plug-in the bytes describe, or nullopt when they are not a plug-in of this version with
// every value in its range.
std::optional<TicketPlugin> parseTicketPlugin(QByteArrayView bytes);

// What the plug-in tells the system it can print. The first field holds the format version.
PluginInfo pluginInfo(const TicketPlugin& plugin);

}  // namespace VelkP4Res
