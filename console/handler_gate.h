#pragma once

#include <deque>
#include <functional>

// Runs the console's handlers one at a time. A handler that waits (the lamp test of a route load,
// a synchronous sound, a long stop name) keeps the windows painting and the timers going, and the
// window system keeps delivering the user's clicks meanwhile. Such a click must not start another
// handler inside the waiting one: it is queued instead and runs when the running handler has
// finished, in the order given. A press of a button that is already waiting its turn is not
// queued again, so a storm of clicks on one button ends in one further run of it.
class HandlerGate {
public:
    // Runs the handler now when no handler is running, and then whatever was queued meanwhile.
    // Otherwise queues it under its button's key, unless that button is already waiting. A queued
    // handler runs only if `stillPressable` (when given) says its button can still be pressed
    // when its turn comes, as a click on a disabled button does nothing.
    void run(int key, std::function<void()> handler,
             std::function<bool()> stillPressable = nullptr);

    bool busy() const { return busy_; }
    // Called each time the gate is free again, the queue run out.
    std::function<void()> onIdle;
    // How many handlers are waiting their turn.
    std::size_t queued() const { return queue_.size(); }

private:
    struct Pending {
        int key;
        std::function<void()> handler;
        std::function<bool()> stillPressable;
    };
    bool busy_ = false;
    std::deque<Pending> queue_;
};
