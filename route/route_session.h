#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

#include "route/route_error.h"
#include "route/route_error_details.h"
#include "route/route_file.h"
#include "route/route_load.h"

class OptionsStore;
class Panel;
class TicketPrinter;

// The route being driven, apart from the console that drives it: the stop table, the position,
// the route and section of the last load, and the date of that load. It loads checked route files
// in the load's order of checks, steps within the records it holds, and puts the current stop on
// the panel. It shows no message and never waits: the console does both.
class RouteSession {
public:
    RouteSession(const OptionsStore& options, Panel& panel);

    const RouteState& state() const { return route_; }
    // The date of the last load, for the ticket.
    const QString& RouteSetDate() const { return routeSetDate_; }

    // The start of a load: the route number as typed and the starting section it gives. They are
    // held apart and become the route's only when its file is accepted.
    void enter(const QString& routeText, const QString& sectionText);
    // The route number the files of the entry carry: "00012" gives "12".
    QString routeNumber() const;

    // Reads the route's fare file from the fare folder (separator included) and loads it.
    RouteError loadFile(const QString& fareFolder);
    // Where the last loadFile looked and the count it read, for its message's details.
    RouteLookup lastLookup() const;
    // Loads the records of a route file read for the entry: the count and the starting section
    // are checked, and only a file that passes replaces the route number, the section, the count,
    // the table and the position. A refused file leaves the previous route exactly as it was.
    RouteError load(const RouteFileContents& contents);

    // The route selection on the panel: "系統選別中" without the prefix, then every fare cell
    // lamp-tested.
    void beginSelection();
    // After the selection's wait: every fare cell 0, the date of the load kept, the prefix mode
    // as it was.
    void endSelection(const QDateTime& now);

    // A data step, -1 back or +1 forward: moves CurrentIndex and returns true, or returns false
    // when the step would leave the route or the records held.
    bool step(int direction);

    // What a refresh reads from the console: the late-night switch, the company chosen for the
    // ticket, and where the ticket is drawn (none: no ticket).
    struct Console {
        bool lateNight = false;
        std::int16_t companyIndex = -1;
        TicketPrinter* ticket = nullptr;
    };
    // Puts record n on the panel; a failure ends it and is returned, not shown.
    RouteError DispData(int n, const Console& console);
    // Puts the current stop on the panel.
    RouteError refresh(const Console& console) {
        return DispData(route_.position.CurrentIndex + 1, console);
    }

private:
    const OptionsStore& options_;
    Panel& panel_;
    RouteState route_;
    // The entry of the load under way: the route as typed and its starting section.
    QString enteredRoute_;
    std::int16_t enteredSection_ = 1;
    QString routeSetDate_;
    std::int16_t savedTsugiwaMode_ = 0;
    QString lookedIn_, lookedFor_;
    int lookedCount_ = 0;  // N as the last file read declares it
};
