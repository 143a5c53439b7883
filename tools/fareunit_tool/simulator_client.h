#pragma once

#include <QDBusConnection>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

#include "tools/fareunit_tool/tool_io.h"

// What a call to the simulator gave: done, or an error with the simulator's own text and the
// exit status it means (1 the simulator cannot do it now, 2 the command or its arguments are
// wrong or the simulator is gone).
struct RemoteResult {
    bool ok = true;
    QString text;
    int status = 0;
};

// The tool's side of a running simulator on the session bus: the console's methods and
// properties.
class SimulatorClient {
public:
    // Finds the simulator of the settings file, or with none given the only one running; says why
    // not (no session bus, none running, several) as an error and gives nothing then.
    static std::optional<SimulatorClient> find(const ToolIo& io, const QString& settingsFile);

    // Calls a method of the console; it returns once the console is idle again.
    RemoteResult call(const QString& method, const QVariantList& arguments = {}) const;
    // Every property of the console; nothing (said as an error) when the simulator is gone.
    std::optional<QVariantMap> properties(const ToolIo& io) const;

private:
    SimulatorClient(QDBusConnection bus, QString service)
        : bus_(std::move(bus)), service_(std::move(service)) {}
    QDBusConnection bus_;
    QString service_;
};
