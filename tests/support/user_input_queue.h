#pragma once

#include <Qt>

class QWidget;

// Queues a left click (press and release) at the middle of a shown widget the way the window
// system delivers one: it is handled only when the event loop next takes user input.
void queueClick(QWidget& widget);
// Queues a key's press and release on a shown window the same way.
void queueKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

#include <functional>
#include <string>
#include <vector>

// Queues a click on a shown button and a zero-delay timer, runs the wait, and returns the order in
// which "timer", the given returned mark and "clicked" happened, once the events were let run.
std::vector<std::string> orderAroundWait(const std::string& returned,
                                         const std::function<void()>& wait);
