#pragma once

// Drawing the ticket of a stop with the ticket plug-in.

#include "route/ticket_printer.h"

class QPainter;

// Has the plug-in of the request draw the ticket of the request into the painter's device, from
// its origin, through the resource library. A path that is empty or not a usable plug-in draws
// nothing.
void printTicket(QPainter& dc, const TicketRequest& request);
