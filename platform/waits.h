#pragma once

#include "platform/seam.h"

// The two ways the single user-interface thread waits.
class Waits {
public:
    virtual ~Waits() = default;
    // Waits the given milliseconds. The windows keep painting but do not react to the user.
    virtual void sleep(int milliseconds) = 0;
    // Lets the window events that are pending run, then returns.
    virtual void doEvents() = 0;
};

class EventLoopWaits : public Waits {
public:
    void sleep(int milliseconds) override;
    void doEvents() override;
};

using WaitsSeam = Seam<Waits, EventLoopWaits>;
inline Waits& waits() { return WaitsSeam::get(); }
