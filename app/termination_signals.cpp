/*
 * Turns SIGTERM and SIGHUP into a callback on the Qt event loop through one process-wide pipe. The
 * handler writes to one end; a notifier on the other wakes readRequest, which runs the callback.
 * The destructor undoes the setup in reverse order.
 */
#include "app/termination_signals.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#endif

namespace {

#ifdef Q_OS_UNIX
constexpr int kSignals[] = {SIGTERM, SIGHUP};
int requestPipe[2] = {-1, -1};
struct sigaction previous[std::size(kSignals)];

// Async-signal-safe: one byte into the pipe, errno kept.
void onSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(requestPipe[1], &byte, 1);
    errno = saved;
}
#endif

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> requested)
    : requested_(std::move(requested)) {
#ifdef Q_OS_UNIX
    // An open pipe belongs to another live object; this one then gets no notifier and its
    // destructor does nothing. O_NONBLOCK keeps the handler from hanging on a full pipe.
    if (requestPipe[0] >= 0 || ::pipe2(requestPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = new QSocketNotifier(requestPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readRequest);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &action, &previous[i]);
#endif
}

TerminationSignals::~TerminationSignals() {
#ifdef Q_OS_UNIX
    if (!notifier_) return;
    // Handlers go back before the pipe closes, so onSignal finds no closed descriptor.
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &previous[i], nullptr);
    delete notifier_;
    for (int& fd : requestPipe) {
        ::close(fd);
        fd = -1;
    }
#endif
}

void TerminationSignals::readRequest() {
#ifdef Q_OS_UNIX
    char bytes[16];
    // Drains the pipe, or the notifier would fire again; once empty, read fails with EAGAIN and
    // ends the loop.
    while (::read(requestPipe[0], bytes, sizeof bytes) > 0) {
    }
#endif
    // One request, however many signals came: the end of the run does not come back here.
    if (requested_) requested_();
}
