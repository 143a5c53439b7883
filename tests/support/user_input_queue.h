#pragma once

class QWidget;

// Queues a left click (press and release) at the middle of a shown widget the way the window
// system delivers one: it is handled only when the event loop next takes user input.
void queueClick(QWidget& widget);
