#pragma once

// The ticket's barcodes: which digits they carry and the widths of their bars and spaces.

#include <QString>
#include <optional>
#include <vector>

#include "reslib/ticket_plugin.h"

namespace VelkP4Res {

// The digits that number the ticket of that route and stop as the plug-in's scheme says, or
// nullopt when the route is not in 1 to maxRoute or the stop not in the plug-in's stop range.
// Sequential: (route - 1) x (stops in the range) + (stop - first stop) + 1. Route and direction:
// the route, the direction flag and the stop. Numbers are padded with zeros to the width of their
// highest value, so that every ticket of a plug-in has as many digits.
std::optional<QString> barcodeDigits(const TicketPlugin& plugin, int route, int stop);

// The symbol of the digits as element widths in pixels, bar first and then space and bar in
// turn, from the start character to the stop character. NW-7 starts and ends with "A" and puts
// one narrow space between characters; ITF pairs the digits (a leading 0 evens an odd count),
// the first of a pair in the bars, the second in the spaces.
std::vector<int> barcodeElements(Symbology symbology, const QString& digits, int narrow, int wide);

}  // namespace VelkP4Res
