#pragma once

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QProcess>
#include <QString>

// A session bus of the test's own: a dbus-daemon started for it, ended with it. Connections to it
// are made by name; a call waits for its answer in an event loop, so that a service of the same
// test (on the same thread) answers it meanwhile.
class PrivateBus {
public:
    PrivateBus() {
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address=1")});
        if (daemon_.waitForStarted(5000) && daemon_.waitForReadyRead(5000))
            address = QString::fromUtf8(daemon_.readLine().trimmed());
    }
    ~PrivateBus() {
        for (const QString& name : names_) QDBusConnection::disconnectFromBus(name);
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    QDBusConnection connect(const QString& name) {
        names_ << name;
        return QDBusConnection::connectToBus(address, name);
    }

    // Waits, events running, until the call is answered (or 20 s have passed).
    static QDBusMessage await(const QDBusPendingCall& call) {
        QDBusPendingCallWatcher watcher(call);
        const QDeadlineTimer deadline(20000);
        while (!watcher.isFinished() && !deadline.hasExpired())
            QEventLoop().processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        return watcher.reply();
    }

    QString address;

private:
    QProcess daemon_;
    QStringList names_;
};
