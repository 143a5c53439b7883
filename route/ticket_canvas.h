#pragma once

class QPixmap;

// Where the refresh has the ticket plug-in draw the ticket of the stop shown: the console's
// preview box, whose picture persists between paints.
class TicketCanvas {
public:
    virtual ~TicketCanvas() = default;
    // Clears the picture to white.
    virtual void clear() = 0;
    virtual QPixmap& picture() = 0;
    // Shows what was drawn.
    virtual void redraw() = 0;
};
