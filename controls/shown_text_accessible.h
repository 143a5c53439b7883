#pragma once

class QWidget;

// What assistive technology reads from the panel's drawn controls. A fare cell (Kv_Degit) and the
// stop-name line (DotNameDisplay and its kinds) are static texts: their name is the accessible
// name their window gives them, their description and value the text they show now (a cell's
// drawn digits, blank positions as blanks; the line's name behind "次は" when the prefix shows).

// Makes the controls known to QAccessible; the controls' constructors call it, once is enough.
void installShownTextAccessible();

// Tells the clients that the text a control shows has changed; nothing is built when no client
// listens.
void announceShownText(QWidget* control);
