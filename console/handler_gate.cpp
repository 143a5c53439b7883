/*
 * Runs one handler at a time: the outermost run call drains the queue, and calls made meanwhile
 * only add to it.
 */
#include "console/handler_gate.h"

#include <algorithm>

void HandlerGate::run(int key, std::function<void()> handler,
                      std::function<bool()> stillPressable) {
    if (busy_) {
        const bool waiting = std::any_of(queue_.begin(), queue_.end(),
                                         [key](const Pending& p) { return p.key == key; });
        if (!waiting) queue_.push_back({key, std::move(handler), std::move(stillPressable)});
        return;
    }
    busy_ = true;
    // The gate is free again however the handler ends.
    struct Release {
        HandlerGate& gate;
        ~Release() {
            gate.busy_ = false;
            // Entries remain here only when an exception cut the loop short; they are dropped
            // unrun.
            gate.queue_.clear();
            if (gate.onIdle) gate.onIdle();
        }
    } release{*this};
    handler();
    while (!queue_.empty()) {
        Pending next = std::move(queue_.front());
        // Removed before it runs, so its button can be queued again meanwhile.
        queue_.pop_front();
        if (!next.stillPressable || next.stillPressable()) next.handler();
    }
}
