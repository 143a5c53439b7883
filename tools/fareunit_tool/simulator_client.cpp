/*
 * Finds a running simulator on the D-Bus session bus, calls its console methods and reads its
 * properties. find chooses the service, either the one belonging to a given settings file or the
 * only one running, and reports through ToolIo when it cannot choose. The client it returns is
 * tied to that service name, and call and properties send their messages there. The simulator may
 * quit in between, so both deal with an error reply.
 */
#include "tools/fareunit_tool/simulator_client.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <limits>

#include "console/remote_names.h"

namespace {

// A console command may open a dialog that stays until the user closes it: the call waits.
constexpr int kNoTimeout = std::numeric_limits<int>::max();

QString consolePath() { return QString::fromLatin1(remote::kConsolePath); }
QString consoleInterface() { return QString::fromLatin1(remote::kConsoleInterface); }

}  // namespace

std::optional<SimulatorClient> SimulatorClient::find(const ToolIo& io,
                                                     const QString& settingsFile) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        io.error({}, QStringLiteral("セッションバスに接続できません。シミュレーターが起動して"
                                    "いないか、デスクトップのセッションの外です。"));
        return std::nullopt;
    }
    if (!settingsFile.isEmpty()) {
        // The service name follows from the settings file, so a single lookup tells whether its
        // simulator runs, however many others do.
        const QString name = remote::serviceName(settingsFile);
        if (!bus.interface()->isServiceRegistered(name).value()) {
            io.error(settingsFile,
                     QStringLiteral("この設定ファイルのシミュレーターは起動していません。"));
            return std::nullopt;
        }
        return SimulatorClient(bus, name);
    }
    QStringList running;
    // The bus lists the names of all its clients; the prefix picks out the simulators.
    for (const QString& name : bus.interface()->registeredServiceNames().value())
        if (name.startsWith(QLatin1StringView(remote::kServicePrefix))) running << name;
    if (running.isEmpty()) {
        io.error({}, QStringLiteral("シミュレーターが起動していません。"));
        return std::nullopt;
    }
    // With several running there is no ground to prefer one, so each is asked for its settings
    // file, which the user can then pass to --settings.
    if (running.size() > 1) {
        QStringList files;
        for (const QString& name : running) {
            // Properties.Get wraps the value in a D-Bus variant, hence the two steps of unwrapping
            // below. A reply without arguments leaves the service name in the list instead.
            const QDBusMessage reply =
                bus.call(QDBusMessage::createMethodCall(
                             name, consolePath(), QStringLiteral("org.freedesktop.DBus.Properties"),
                             QStringLiteral("Get"))
                         << consoleInterface() << QStringLiteral("SettingsFile"));
            files
                << QStringLiteral("  ") +
                       (reply.arguments().isEmpty()
                            ? name
                            : reply.arguments().first().value<QDBusVariant>().variant().toString());
        }
        io.error({},
                 QStringLiteral("シミュレーターが %1 つ起動しています。--settings で設定ファイル"
                                "を指定してください:\n%2")
                     .arg(running.size())
                     .arg(files.join(u'\n')));
        return std::nullopt;
    }
    return SimulatorClient(bus, running.first());
}

RemoteResult SimulatorClient::call(const QString& method, const QVariantList& arguments) const {
    QDBusMessage message =
        QDBusMessage::createMethodCall(service_, consolePath(), consoleInterface(), method);
    message.setArguments(arguments);
    const QDBusMessage reply = bus_.call(message, QDBus::Block, kNoTimeout);
    // Any reply but an error counts as success, and values it may carry are dropped.
    if (reply.type() != QDBusMessage::ErrorMessage) return {};
    const QString name = reply.errorName();
    const bool notNow = name == QLatin1StringView(remote::kNotAvailable);
    // These errors mean that nobody owns the name, that no answer came or that the connection was
    // lost. Their own text would not help the user, so a plain sentence replaces it; other errors
    // keep the message they came with.
    const bool gone = name == QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown") ||
                      name == QStringLiteral("org.freedesktop.DBus.Error.NoReply") ||
                      name == QStringLiteral("org.freedesktop.DBus.Error.Disconnected");
    return {false,
            gone ? QStringLiteral("シミュレーターが応答しません（終了しましたか）。")
                 : reply.errorMessage(),
            notNow ? 1 : 2};
}

std::optional<QVariantMap> SimulatorClient::properties(const ToolIo& io) const {
    const QDBusMessage reply =
        bus_.call(QDBusMessage::createMethodCall(service_, consolePath(),
                                                 QStringLiteral("org.freedesktop.DBus.Properties"),
                                                 QStringLiteral("GetAll"))
                  << consoleInterface());
    // The arguments are checked as well because first must not be called on an empty list.
    if (reply.type() == QDBusMessage::ErrorMessage || reply.arguments().isEmpty()) {
        io.error({},
                 QStringLiteral("シミュレーターの状態を読めません: %1").arg(reply.errorMessage()));
        return std::nullopt;
    }
    // The map arrives still packed as a QDBusArgument and is unpacked by the stream operator
    // below.
    const QDBusArgument argument = reply.arguments().first().value<QDBusArgument>();
    QVariantMap map;
    argument >> map;
    return map;
}
