/*
 * Puts the console on D-Bus as one virtual object that answers method calls, serves read-only
 * properties and sends a signal at each refresh. handleMessage sorts the calls: property requests
 * go to answerProperties, while command calls end in runCommand or loadRoute, which press the
 * console's controls by id. A successful command is answered once the console is idle, so the
 * caller's wait covers the work it started; until then the call is kept in a pending list that the
 * console's idle signal empties. Errors are answered at once. The method list comes from the
 * command table, in introspection as well as in dispatch.
 */
#include "console/console_remote.h"

#include <QDBusMetaType>
#include <QDBusVariant>
#include <cstdio>

#include "console/command_table.h"
#include "console/console_input.h"
#include "console/console_services.h"
#include "console/frm_ctl.h"
#include "console/remote_names.h"
#include "options/fare_cells.h"
#include "options/option_ids.h"
#include "options/options_store.h"
#include "panel/backlight_switch.h"
#include "route/route_load.h"

namespace {

const QString kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

QString consoleInterface() { return QString::fromLatin1(remote::kConsoleInterface); }

// The property names with their D-Bus types, in the order introspection lists them.
struct PropertyType {
    const char* name;
    const char* type;
};
// Introspection reads this list, but the values come from properties(), so a new property needs an
// entry in both, with the same name and a matching type: as for a QStringList, ai for a
// QList<int>.
constexpr PropertyType kProperties[] = {
    {"Route", "s"},      {"Section", "i"},      {"StopIndex", "i"},    {"StopCount", "i"},
    {"StopName", "s"},   {"Fares", "as"},       {"Backlight", "s"},    {"Busy", "b"},
    {"Speaking", "b"},   {"TapePosition", "i"}, {"TapeCount", "i"},    {"TapeFlags", "ai"},
    {"Available", "as"}, {"FareFolder", "s"},   {"SettingsFile", "s"},
};

// Accepts ASCII digits alone, because loadRoute turns a digit into a keypad index by subtracting
// '0'; a full-width digit would give an index far out of range. Empty text passes, so a caller
// that needs a digit must test for that itself.
bool allDigits(const QString& text) {
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// The command's caption and id for a message: "「データ送り」(step.next)".
QString commandShown(const ConsoleCommand& command) {
    return command.caption.empty()
               ? command.idText()
               : QStringLiteral("「%1」(%2)").arg(command.captionText(), command.idText());
}

}  // namespace

ConsoleRemote::ConsoleRemote(frmCtl& console, RemoteSources sources, QObject* parent)
    : QDBusVirtualObject(parent), console_(console), sources_(std::move(sources)) {
    // Lets the TapeFlags list be marshalled as an array of integers.
    qDBusRegisterMetaType<QList<int>>();
    connect(&console_, &frmCtl::idle, this, &ConsoleRemote::replyPending);
    connect(&console_, &frmCtl::refreshed, this, &ConsoleRemote::sendRefreshed);
}

ConsoleRemote::~ConsoleRemote() {
    // The path is taken off the buses while this object still exists, so that no call can reach it
    // afterwards.
    for (QDBusConnection& bus : buses_)
        bus.unregisterObject(QString::fromLatin1(remote::kConsolePath));
}

bool ConsoleRemote::publish(const QDBusConnection& bus) {
    // Registering needs a non-const connection; the copy refers to the same bus connection.
    QDBusConnection connection = bus;
    if (!connection.registerVirtualObject(QString::fromLatin1(remote::kConsolePath), this)) {
        std::fprintf(stderr, "fareunit: 集中操作盤をセッションバスに出せません: %s\n",
                     connection.lastError().message().toLocal8Bit().constData());
        return false;
    }
    // Kept after success only, so sendRefreshed and the destructor deal with just the buses that
    // carry the object. Publishing on a second bus adds to the list.
    buses_.push_back(connection);
    return true;
}

int ConsoleRemote::stopIndex() const {
    const RouteState& route = console_.route();
    // CurrentIndex counts from 0 and the remote's stops from 1: CurrentIndex 2 is reported as stop
    // 3. That leaves 0 free to mean that no stops are held.
    return route.heldCount > 0 ? route.position.CurrentIndex + 1 : 0;
}

QString ConsoleRemote::stopName(int index) const {
    // Records are numbered from 1, so index 0 must not reach the table; it gives an empty name.
    return index > 0 ? console_.route().table.record(index).StopName : QString();
}

QVariantMap ConsoleRemote::properties() const {
    const RouteState& route = console_.route();
    const int index = stopIndex();
    QStringList fares;
    // A blank cell stays in the list as an empty string, so cell i is found at position i - 1.
    for (int i = 1; i <= kFareCellCount; ++i) fares << sources_.fareShown(i).trimmed();
    QList<int> flags;
    for (int i = 1; i <= sources_.tape.count(); ++i) flags << sources_.tape.entryStepFlag(i);
    QStringList available;
    // Asks the same question run would, so the list holds the ids whose controls can be pressed at
    // this moment.
    for (const ConsoleCommand& c : kConsoleCommands)
        if (console_.canRun(c.idText())) available << c.idText();
    // The backlight's mode as the caption of its button.
    static constexpr const ConsoleCommand* kModes[] = {&consoleCommand("backlight.off"),
                                                       &consoleCommand("backlight.on1"),
                                                       &consoleCommand("backlight.on2")};
    // The mode is the position in kModes: 0 gives OFF, 1 gives ON1 and 2 gives ON2. Another value
    // gives an empty string instead of reading past the array.
    const int mode = sources_.backlight.mode();
    const QString backlight = mode >= 0 && mode < 3 ? kModes[mode]->captionText() : QString();
    // With no stops held, route and section are reported as empty and 0, whatever the route state
    // still contains.
    return {
        {QStringLiteral("Route"), route.heldCount > 0 ? route.RouteText : QString()},
        {QStringLiteral("Section"), int(route.heldCount > 0 ? route.StartSection : 0)},
        {QStringLiteral("StopIndex"), index},
        {QStringLiteral("StopCount"), route.heldCount},
        {QStringLiteral("StopName"), stopName(index)},
        {QStringLiteral("Fares"), fares},
        {QStringLiteral("Backlight"), backlight},
        {QStringLiteral("Busy"), console_.busy()},
        {QStringLiteral("Speaking"), sources_.voice.speaking()},
        {QStringLiteral("TapePosition"), int(sources_.tape.position())},
        {QStringLiteral("TapeCount"), int(sources_.tape.count())},
        {QStringLiteral("TapeFlags"), QVariant::fromValue(flags)},
        {QStringLiteral("Available"), available},
        {QStringLiteral("FareFolder"), sources_.options.text(ids::Text2_0)},
        {QStringLiteral("SettingsFile"), sources_.settingsFile},
    };
}

QString ConsoleRemote::introspect(const QString&) const {
    QString xml = QStringLiteral("<interface name=\"%1\">\n").arg(consoleInterface());
    // handleMessage compares names made by the same methodName call, so a new row in the table can
    // be called by its listed name without a change here.
    for (const ConsoleCommand& c : kConsoleCommands)
        xml += QStringLiteral("  <method name=\"%1\"/>\n").arg(remote::methodName(c.id));
    xml += QStringLiteral(
        "  <method name=\"Run\"><arg name=\"id\" type=\"s\" direction=\"in\"/></method>\n"
        "  <method name=\"LoadRoute\"><arg name=\"route\" type=\"s\" direction=\"in\"/>"
        "<arg name=\"section\" type=\"s\" direction=\"in\"/></method>\n"
        "  <signal name=\"Refreshed\"><arg name=\"index\" type=\"i\"/>"
        "<arg name=\"name\" type=\"s\"/></signal>\n");
    for (const PropertyType& p : kProperties)
        xml += QStringLiteral("  <property name=\"%1\" type=\"%2\" access=\"read\"/>\n")
                   .arg(QLatin1StringView(p.name), QLatin1StringView(p.type));
    xml += QStringLiteral("</interface>\n");
    // Qt D-Bus leaves the standard properties interface of a virtual object to the object itself,
    // so it is described here by hand and served by answerProperties.
    xml += QStringLiteral(
        "<interface name=\"org.freedesktop.DBus.Properties\">\n"
        "  <method name=\"Get\"><arg name=\"interface_name\" type=\"s\" direction=\"in\"/>"
        "<arg name=\"property_name\" type=\"s\" direction=\"in\"/>"
        "<arg name=\"value\" type=\"v\" direction=\"out\"/></method>\n"
        "  <method name=\"GetAll\"><arg name=\"interface_name\" type=\"s\" direction=\"in\"/>"
        "<arg name=\"values\" type=\"a{sv}\" direction=\"out\"/></method>\n"
        "  <method name=\"Set\"><arg name=\"interface_name\" type=\"s\" direction=\"in\"/>"
        "<arg name=\"property_name\" type=\"s\" direction=\"in\"/>"
        "<arg name=\"value\" type=\"v\" direction=\"in\"/></method>\n"
        "</interface>\n");
    return xml;
}

bool ConsoleRemote::handleMessage(const QDBusMessage& message, const QDBusConnection& bus) {
    // False tells Qt D-Bus that the message was not handled here; true means that a reply was sent
    // or will follow.
    if (message.type() != QDBusMessage::MethodCallMessage) return false;
    if (message.interface() == kPropertiesInterface) {
        answerProperties(message, bus);
        return true;
    }
    // D-Bus lets a caller leave out the interface, and such a call is taken as meant for the
    // console's own.
    if (!message.interface().isEmpty() && message.interface() != consoleInterface()) return false;
    const QString member = message.member();
    const QString signature = message.signature();
    // Returns true so that a caller can return its result directly: an error reply also settles
    // the call. Run called with an integer is told that s was expected and i was given.
    const auto wrongArguments = [&](const QString& expected) {
        bus.send(message.createErrorReply(
            QDBusError::InvalidArgs,
            QStringLiteral("%1 の引数の型は (%2) です（与えられたのは (%3)）。")
                .arg(member, expected, signature)));
        return true;
    };
    if (member == QStringLiteral("Run")) {
        // The signature test guarantees one string argument, so at(0) below has something to read.
        if (signature != QStringLiteral("s")) return wrongArguments(QStringLiteral("s"));
        runCommand(message.arguments().at(0).toString(), message, bus);
        return true;
    }
    // Like Run, tested before the table's commands, so these two names would win over a command
    // whose method name is the same.
    if (member == QStringLiteral("LoadRoute")) {
        if (signature != QStringLiteral("ss")) return wrongArguments(QStringLiteral("ss"));
        loadRoute(message.arguments().at(0).toString(), message.arguments().at(1).toString(),
                  message, bus);
        return true;
    }
    for (const ConsoleCommand& c : kConsoleCommands) {
        if (remote::methodName(c.id) != member) continue;
        // The commands' own methods take no arguments, so the expected signature is the empty one.
        if (!signature.isEmpty()) return wrongArguments(QString());
        runCommand(c.idText(), message, bus);
        return true;
    }
    bus.send(message.createErrorReply(
        QDBusError::UnknownMethod,
        QStringLiteral("%1 にメソッド %2 はありません。").arg(consoleInterface(), member)));
    return true;
}

void ConsoleRemote::runCommand(const QString& id, const QDBusMessage& call,
                               const QDBusConnection& bus) {
    // run returns false both for an unknown id and for a control that can't be pressed; looking
    // the id up first lets the caller get a different error for each.
    const ConsoleCommand* command = findConsoleCommand(id);
    if (!command) {
        bus.send(call.createErrorReply(QString::fromLatin1(remote::kUnknownCommand),
                                       QStringLiteral("コマンド「%1」はありません。").arg(id)));
        return;
    }
    if (!console_.run(id)) {
        bus.send(call.createErrorReply(
            QString::fromLatin1(remote::kNotAvailable),
            QStringLiteral("%1 は今は押せません（ボタンが無効か、見えていません）。")
                .arg(commandShown(*command))));
        return;
    }
    // The press may have finished already or may be waiting its turn. Even a command that runs at
    // once is answered late if another handler is running meanwhile.
    replyWhenIdle(call, bus);
}

void ConsoleRemote::loadRoute(const QString& route, const QString& section,
                              const QDBusMessage& call, const QDBusConnection& bus) {
    const auto refuse = [&](const char* error, const QString& text) {
        bus.send(call.createErrorReply(QString::fromLatin1(error), text));
    };
    // The length must be refused here, because applyKeypadKey ignores digits beyond the limit
    // without a word: 123456 would be typed as 12345, another route.
    if (route.isEmpty() || route.size() > kRouteDigits || !allDigits(route))
        return refuse(remote::kBadArgument,
                      QStringLiteral("系統は 1 から %1 桁の数字で指定してください（「%2」）。")
                          .arg(kRouteDigits)
                          .arg(route));
    // An empty section is allowed; the section is then emptied on the keypad and no digit follows.
    if (section.size() > kSectionDigits || !allDigits(section))
        return refuse(remote::kBadArgument,
                      QStringLiteral("区間は %1 桁までの数字で指定してください（「%2」）。")
                          .arg(kSectionDigits)
                          .arg(section));
    // A route without a readable fare file is refused here, without the console's message box.
    const QString file = withFolderSeparator(sources_.options.text(ids::Text2_0)) +
                         routeFileNumber(route) + QStringLiteral(".hy3");
    // The file is read just for its error here; the load itself is left to the route.load command.
    // Line breaks in the error text become spaces, so the reply stays on one line.
    if (const RouteError e = readRouteFileBytes(file).error; e != RouteError::None)
        return refuse(remote::kBadArgument,
                      QStringLiteral("系統 %1 を読めません: %2")
                          .arg(route, routeErrorText(e)
                                          .replace(QStringLiteral("\r\n"), QStringLiteral(" "))
                                          .trimmed()));
    const ConsoleCommand& load = consoleCommand("route.load");
    // Checked before the first key is pressed, so that a refused call leaves the typed route and
    // section as they were.
    if (!console_.canRun(load.idText()))
        return refuse(remote::kNotAvailable,
                      QStringLiteral("%1 は今は押せません。").arg(commandShown(load)));
    // Typed on the keypad as a user would, the keypad brought to the front first.
    if (!console_.canRun(QStringLiteral("keypad.route")))
        console_.run(QStringLiteral("entry.switch"));
    // Route 12 with section 3 presses keypad.route, keypad.1, keypad.2, keypad.section, keypad.3
    // and then route.load. The two choosing keys empty their number first, so nothing typed
    // earlier remains in front of the new digits. The keypad commands run at once and in this
    // order even while a handler is running; route.load may have to wait.
    console_.run(QStringLiteral("keypad.route"));
    for (QChar digit : route) console_.run(keypadCommand(digit.unicode() - u'0').idText());
    console_.run(QStringLiteral("keypad.section"));
    for (QChar digit : section) console_.run(keypadCommand(digit.unicode() - u'0').idText());
    console_.run(load.idText());
    replyWhenIdle(call, bus);
}

void ConsoleRemote::answerProperties(const QDBusMessage& call, const QDBusConnection& bus) {
    const QString member = call.member();
    const QList<QVariant> args = call.arguments();
    // value(0) gives an invalid variant, shown as empty text, where at(0) would need the argument
    // to exist.
    const auto otherInterface = [&] {
        bus.send(call.createErrorReply(
            QDBusError::UnknownInterface,
            QStringLiteral("インターフェース %1 はありません。").arg(args.value(0).toString())));
    };
    if (member == QStringLiteral("GetAll") && call.signature() == QStringLiteral("s")) {
        // An empty interface name is accepted as the console's; any other name is refused.
        if (args.at(0).toString() != consoleInterface() && !args.at(0).toString().isEmpty())
            return otherInterface();
        bus.send(call.createReply(QVariant::fromValue(properties())));
        return;
    }
    if (member == QStringLiteral("Get") && call.signature() == QStringLiteral("ss")) {
        if (args.at(0).toString() != consoleInterface() && !args.at(0).toString().isEmpty())
            return otherInterface();
        // Builds the whole set even for one value, so Get costs as much as GetAll.
        const QVariantMap all = properties();
        const auto found = all.constFind(args.at(1).toString());
        if (found == all.constEnd()) {
            bus.send(call.createErrorReply(
                QDBusError::UnknownProperty,
                QStringLiteral("プロパティ %1 はありません。").arg(args.at(1).toString())));
            return;
        }
        // Get is declared to return the type v, so the value is wrapped in a QDBusVariant; without
        // it the bare string or number would be sent.
        bus.send(call.createReply(QVariant::fromValue(QDBusVariant(*found))));
        return;
    }
    // Refused whatever its arguments are, since the properties are listed with read access.
    if (member == QStringLiteral("Set")) {
        bus.send(call.createErrorReply(QDBusError::PropertyReadOnly,
                                       QStringLiteral("プロパティは読み出し専用です。")));
        return;
    }
    // Also reached by Get or GetAll with the wrong argument types, which is why the signature is
    // part of the text.
    bus.send(call.createErrorReply(QDBusError::InvalidArgs,
                                   QStringLiteral("%1.%2 (%3) には答えません。")
                                       .arg(kPropertiesInterface, member, call.signature())));
}

// Must be called after the press, so that busy() already covers the work just started. If the
// handler has finished by then, no idle signal may follow for it, so the reply goes out at once.
void ConsoleRemote::replyWhenIdle(const QDBusMessage& call, const QDBusConnection& bus) {
    if (console_.busy()) {
        // The reply is built from the call and must go out on the bus it came from, so both are
        // kept.
        pending_.push_back({call, bus});
        return;
    }
    bus.send(call.createReply());
}

void ConsoleRemote::replyPending() {
    std::vector<Pending> pending;
    // The list is emptied before the replies go out, so a call that arrives meanwhile joins a
    // fresh list and waits for the next idle signal, and the loop's list doesn't change under it.
    pending.swap(pending_);
    for (Pending& p : pending) p.bus.send(p.call.createReply());
}

// At every refresh, so only the two values the signal carries are read, not every property.
void ConsoleRemote::sendRefreshed() {
    const int index = stopIndex();
    QDBusMessage signal = QDBusMessage::createSignal(
        QString::fromLatin1(remote::kConsolePath), consoleInterface(), QStringLiteral("Refreshed"));
    // The order and types must match the signal's introspection: the index as i, then the name as
    // s. With no stops held it sends 0 and an empty name.
    signal << index << stopName(index);
    for (QDBusConnection& bus : buses_) bus.send(signal);
}
