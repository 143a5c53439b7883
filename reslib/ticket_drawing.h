#pragma once

// Draws a numbered ticket as its plug-in describes it.

#include <QString>

#include "reslib/ticket_plugin.h"

class QPainter;

namespace VelkP4Res {

// The values of one ticket, as the drawing call hands them over.
struct TicketValues {
    QString stopName, date, time;
    int route = 0;
    int ticketNumber = 0, stopIndex = 0;
    int company = -1;  // position in the plug-in's company names, -1 for none chosen
};

// The text an item prints for these values; the company of a position out of the list is the
// first name, none when the plug-in names none.
QString ticketItemText(const TicketPlugin& plugin, const TicketText& item,
                       const TicketValues& values);

// Paints the ticket from the painter's origin: the paper, the border, the text items and the
// barcodes, the bars on whole pixels. The barcodes number the route and the ticket number; when
// either is outside the plug-in's ranges they are left out.
void drawTicket(QPainter& painter, const TicketPlugin& plugin, const TicketValues& values);

}  // namespace VelkP4Res
