#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

// SIGTERM and SIGHUP (a logout, a service manager stopping the program), taken as a request to
// end: the handler only writes a byte to a pipe, and the call comes on the event loop of the
// user-interface thread, where the end of the run can save its settings. While an object lives,
// both signals come to it; its destruction gives them back to what handled them before.
class TerminationSignals : public QObject {
public:
    explicit TerminationSignals(std::function<void()> requested);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Whether the signals come here: false when the pipe could not be made.
    bool installed() const { return notifier_ != nullptr; }

private:
    void readRequest();

    std::function<void()> requested_;
    QSocketNotifier* notifier_ = nullptr;
};
