#pragma once

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <algorithm>
#include <utility>
#include <vector>

// Switches accessibility on for a test, as a screen reader's arrival does, and records the events
// the controls send while it is on. Off screen only a handler installed here sees them.
class AccessibilityEvents {
public:
    AccessibilityEvents() {
        current() = this;
        previous_ = QAccessible::installUpdateHandler(&record);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }
    ~AccessibilityEvents() {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        QAccessible::installUpdateHandler(previous_);
        current() = nullptr;
    }
    AccessibilityEvents(const AccessibilityEvents&) = delete;
    AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

    // How many events of that type were sent for the object since the last clear.
    long count(const QObject* object, QAccessible::Event type) const {
        return std::count(sent_.begin(), sent_.end(), std::pair{object, type});
    }
    void clear() { sent_.clear(); }

private:
    static AccessibilityEvents*& current() {
        static AccessibilityEvents* events = nullptr;
        return events;
    }
    static void record(QAccessibleEvent* event) {
        if (current()) current()->sent_.emplace_back(event->object(), event->type());
    }

    QAccessible::UpdateHandler previous_ = nullptr;
    std::vector<std::pair<const QObject*, QAccessible::Event>> sent_;
};
