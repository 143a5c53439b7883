/*
 * Hands a ticket request to the resource library's drawing call, with the stop name, date and time
 * converted by cp932::encode and the plug-in path unconverted.
 */
#include "preview/print_ticket.h"

#include "platform/cp932.h"
#include "reslib/resource_library.h"

void printTicket(QPainter& dc, const TicketRequest& request) {
    resourceLibrary().Velk4_DrawSeiriken(request.plugin, &dc, cp932::encode(request.stopName),
                                         cp932::encode(request.date), cp932::encode(request.time),
                                         request.route, request.ticketNumber, request.stopIndex,
                                         request.companyIndex);
}
