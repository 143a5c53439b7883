#pragma once

#include <QString>
#include <cstdint>

// The numbered ticket of the stop shown, as the refresh asks for it: what the ticket plug-in
// prints and which plug-in prints it.
struct TicketRequest {
    QString plugin;  // the plug-in file, as the options name it
    QString stopName;
    QString date, time;  // the texts printed
    std::int32_t route = 0;
    std::int16_t ticketNumber = 0;
    std::int16_t stopIndex = 0;      // the stop's 1-based record number
    std::int16_t companyIndex = -1;  // position in the plug-in's company names, -1 for none
};

// Where the refresh prints the ticket of the stop it shows: the console's ticket preview. The
// route decides whether there is a ticket; the printer draws it.
class TicketPrinter {
public:
    virtual ~TicketPrinter() = default;
    // Shows the ticket of the request in place of what was shown.
    virtual void print(const TicketRequest& request) = 0;
    // Shows no ticket: the preview is switched off.
    virtual void blank() = 0;
};
