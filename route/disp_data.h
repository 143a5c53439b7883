#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

#include "route/route_error.h"
#include "route/route_load.h"

class OptionsStore;
class Panel;
class TicketPrinter;

// What a refresh reads besides the stop table: the console's late-night switch Check2 and its
// company list Combo1, and the options.
struct RefreshInputs {
    const RouteState& route;
    const QString& routeSetDate;
    const OptionsStore& options;
    bool lateNight = false;
    std::int16_t companyIndex = -1;
};

// A fare doubled for the late-night tariff in 16 bits; -1 stays -1; nullopt when it overflows.
std::optional<std::int16_t> lateNightFare(std::int16_t fare);

// The date the ticket carries: today (Option4(0)), the date of the route load (Option4(1)) or
// the fixed date of Label10.
QString ticketDateText(const OptionsStore& options, const QString& routeSetDate,
                       const QDateTime& now);

// The date a route load keeps: today unless the fixed date is chosen, then Label10.
QString routeSetDateText(const OptionsStore& options, const QDateTime& now);

// Puts record n on the panel: fares from the starting section, the information digits, the
// ticket preview (when there is a printer) and the stop name. A failure ends it at once and leaves
// what was written; the caller reports it.
RouteError DispData(int n, const RefreshInputs& in, Panel& panel, TicketPrinter* ticket);
