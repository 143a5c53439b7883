#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <vector>

class AnnouncementTape;
class AnnouncementVoice;
class BacklightSwitch;
class OptionsStore;
class frmCtl;

// What the remote reads besides the console itself.
struct RemoteSources {
    const OptionsStore& options;
    const BacklightSwitch& backlight;
    const AnnouncementTape& tape;
    const AnnouncementVoice& voice;
    // The text fare cell 1 to 23 shows (the application reads it off the panel window).
    std::function<QString(int cell)> fareShown;
    // The settings file the simulator runs with, told as a property.
    QString settingsFile;
};

// The console on the session bus (interface jp.fareunit.Console at /Console): a method for every
// console command (StepNext for "step.next", and Run(id) by id), LoadRoute(route, section) as the
// keypad types and loads them, the route's state and the panel's fares as properties, and the
// signal Refreshed(index, name) whenever the current stop is put on the panel. A call presses the
// command's control as the user would, so it takes its turn through the console's handler gate:
// calls given while a handler waits wait too, and many of one command given meanwhile run once
// more. A call returns once the console is idle again. An unknown command, a control that cannot
// be pressed now and a bad argument are errors with a text that names them.
class ConsoleRemote : public QDBusVirtualObject {
public:
    ConsoleRemote(frmCtl& console, RemoteSources sources, QObject* parent = nullptr);
    ~ConsoleRemote() override;

    // Serves the console on that connection; false (with the reason on stderr) when the object
    // path is taken.
    bool publish(const QDBusConnection& bus);

    // Every property by name, as Get and GetAll answer them.
    QVariantMap properties() const;

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    struct Pending {
        QDBusMessage call;
        QDBusConnection bus;
    };
    void runCommand(const QString& id, const QDBusMessage& call, const QDBusConnection& bus);
    void loadRoute(const QString& route, const QString& section, const QDBusMessage& call,
                   const QDBusConnection& bus);
    void answerProperties(const QDBusMessage& call, const QDBusConnection& bus);
    // The reply now, or once the console is idle when a handler still runs.
    void replyWhenIdle(const QDBusMessage& call, const QDBusConnection& bus);
    void replyPending();
    void sendRefreshed();
    // The stop shown, from 1 (0 before a route is loaded), and its name.
    int stopIndex() const;
    QString stopName(int index) const;

    frmCtl& console_;
    RemoteSources sources_;
    std::vector<Pending> pending_;
    std::vector<QDBusConnection> buses_;
};
