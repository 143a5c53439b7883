#pragma once

#include <QDateTime>

#include "platform/seam.h"

// The system clock, replaceable in tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

using ClockSeam = Seam<Clock, SystemClock>;
inline Clock& systemClock() { return ClockSeam::get(); }

// The fixed text forms of dates and times taken from the clock.
QString clockDateText(const QDateTime& t);  // MM-DD-YYYY
QString clockTimeText(const QDateTime& t);  // hh:mm:ss, 24-hour
