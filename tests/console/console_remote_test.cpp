// The console on a private session bus: every command's method, the properties after a load and
// a step, the errors, and a storm of calls given while a handler waits.

#include <gtest/gtest.h>

#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "console/command_table.h"
#include "console/console_remote.h"
#include "console/remote_names.h"
#include "options/option_ids.h"
#include "reslib/resource_library.h"
#include "route/route_error.h"
#include "tests/console/console_fixture.h"
#include "tests/support/private_bus.h"

namespace {

const QString kService = QStringLiteral("jp.fareunit.Simulator.stest");

// The lamp test's wait lets events run for a while, so that calls arrive while the load waits.
class PumpingWaits : public Waits {
public:
    ScopedReplacement<WaitsSeam> installed_{this};
    void sleep(int) override {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < pumpMs) QEventLoop().processEvents(QEventLoop::AllEvents, 10);
    }
    void doEvents() override {}
    int pumpMs = 0;
};

// The version box, answered at once.
class AnsweringLibrary : public ResourceLibrary {
public:
    ScopedReplacement<ResourceLibrarySeam> installed_{this};
    std::int32_t Call_dlg110(QWidget*, std::int32_t, const QByteArray&) override { return 0; }
};

// The Refreshed signals heard: "index name".
class Refreshes : public QObject {
    Q_OBJECT
public slots:
    void note(int index, const QString& name) {
        seen << QStringLiteral("%1 %2").arg(index).arg(name);
    }

public:
    QStringList seen;
};

class ConsoleRemoteTest : public ConsoleTest {
protected:
    // The base constructor has already loaded the console, and the members are built before this
    // body runs. The object is published before the name is registered, so whoever finds the name
    // also finds the object. The listener is connected last but before any call is made, so no
    // refresh caused by a test is missed. The SLOT text matches note because Qt normalises const
    // QString& to QString.
    ConsoleRemoteTest() {
        writeRoute(QStringLiteral("12"), sampleRoute(8));
        server = bus.connect(QStringLiteral("server"));
        client = bus.connect(QStringLiteral("client"));
        optionsDialog.whileOpen = [this] { ++optionsOpened; };
        remote.publish(server);
        server.interface()->registerService(kService);
        client.connect(kService, QString::fromLatin1(remote::kConsolePath),
                       QString::fromLatin1(remote::kConsoleInterface), QStringLiteral("Refreshed"),
                       &refreshes, SLOT(note(int, QString)));
    }

    // Server and client share one thread, so a blocking call would keep the console from answering
    // it; the pending call lets events run until the reply is there. The 30 seconds count from
    // sending, so in the storm they must cover the stretched waits and every call queued ahead.
    QDBusPendingCall send(
        const QString& method, const QVariantList& args = {},
        const QString& interface = QString::fromLatin1(remote::kConsoleInterface)) {
        QDBusMessage m = QDBusMessage::createMethodCall(
            kService, QString::fromLatin1(remote::kConsolePath), interface, method);
        m.setArguments(args);
        return client.asyncCall(m, 30000);
    }
    QDBusMessage call(const QString& method, const QVariantList& args = {}) {
        return PrivateBus::await(send(method, args));
    }
    // The property map comes back as a QDBusArgument inside a QVariant and has to be streamed out;
    // converting the variant straight to a map would give an empty one.
    QVariantMap all() {
        const QDBusMessage reply = PrivateBus::await(
            send(QStringLiteral("GetAll"), {QString::fromLatin1(remote::kConsoleInterface)},
                 QStringLiteral("org.freedesktop.DBus.Properties")));
        QVariantMap map;
        reply.arguments().value(0).value<QDBusArgument>() >> map;
        return map;
    }
    // What the panel shows: the cells' texts as drawn.
    QStringList shownFares() {
        // Cells count from 1 and the list from 0, so index 1 in the tests is cell 2. The texts are
        // trimmed here, so the Fares property equals this list only if it carries no padding
        // either.
        QStringList fares;
        for (int i = 1; i <= 23; ++i) fares << panel.Degit(i)->drawnText().trimmed();
        return fares;
    }

    int optionsOpened = 0;
    AnsweringLibrary library;
    PumpingWaits pumping;
    // Declaration order matters: the bus comes first so that it outlives both connections and the
    // remote, which are destroyed before it. QDBusConnection has no default constructor, hence the
    // unnamed connections that the constructor replaces with real ones.
    PrivateBus bus;
    QDBusConnection server{QString()};
    QDBusConnection client{QString()};
    ConsoleRemote remote{console,
                         RemoteSources{options, backlight, announcements, voice,
                                       [this](int i) { return panel.Degit(i)->drawnText(); },
                                       QStringLiteral("/home/driver/fareunit.in4")}};
    Refreshes refreshes;
};

// One name a settings file, whatever path reaches it, and a name the bus takes.
TEST(RemoteNames, ASettingsFileHasOneNameOnTheBus) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"a"_qs) && QDir(dir.path()).mkdir(u"b"_qs));
    // The link points at folder a, so a/fareunit.in4 can be reached by two spellings. The settings
    // files themselves are not created; a name must come out for a path whose file does not exist.
    ASSERT_TRUE(QFile::link(dir.filePath(u"a"_qs), dir.filePath(u"link"_qs)));
    const QString name = remote::serviceName(dir.filePath(u"a/fareunit.in4"_qs));
    // The letter s stands before the 32 hex digits because a part of a bus name may not begin with
    // a digit, which a hex string often does.
    EXPECT_TRUE(QRegularExpression(u"^jp\\.fareunit\\.Simulator\\.s[0-9a-f]{32}$"_qs)
                    .match(name)
                    .hasMatch())
        << name.toStdString();
    EXPECT_EQ(remote::serviceName(dir.filePath(u"link/fareunit.in4"_qs)), name);
    EXPECT_EQ(remote::serviceName(dir.filePath(u"b/../a/fareunit.in4"_qs)), name);
    EXPECT_NE(remote::serviceName(dir.filePath(u"b/fareunit.in4"_qs)), name);
    EXPECT_NE(remote::serviceName(dir.filePath(u"a/other.in4"_qs)), name);
    // Each part between dots gets a capital first letter and the dots go, while capitals inside a
    // part stay: route.loadLists gives RouteLoadLists. A digit has no capital, so keypad.0 gives
    // Keypad0.
    EXPECT_EQ(remote::methodName("step.next"), u"StepNext"_qs);
    EXPECT_EQ(remote::methodName("route.loadLists"), u"RouteLoadLists"_qs);
    EXPECT_EQ(remote::methodName("keypad.0"), u"Keypad0"_qs);
}

TEST_F(ConsoleRemoteTest, PropertiesFollowALoadAndAStepAndEveryRefreshIsSignalled) {
    // Without a bus address every later call would fail for the same reason, so the test stops
    // here.
    ASSERT_FALSE(bus.address.isEmpty());
    QVariantMap before = all();
    // StopIndex counts from 1 and is 0 while no route is loaded; the console's own CurrentIndex
    // counts from 0.
    EXPECT_EQ(before.value(QStringLiteral("StopIndex")).toInt(), 0);
    EXPECT_EQ(before.value(QStringLiteral("StopName")).toString(), QString());
    EXPECT_FALSE(
        before.value(QStringLiteral("Available")).toStringList().contains(u"step.next"_qs));

    // The route was written as 12 and is asked for as 012: the leading zero still finds it, and
    // the Route property gives back the text as it was sent.
    ASSERT_EQ(call(QStringLiteral("LoadRoute"), {u"012"_qs, u"2"_qs}).type(),
              QDBusMessage::ReplyMessage);
    QVariantMap p = all();
    EXPECT_EQ(p.value(QStringLiteral("Route")).toString(), u"012"_qs);
    EXPECT_EQ(p.value(QStringLiteral("Section")).toInt(), 2);
    // The starting section 2 starts at the second stop, its fares from cell 2 on.
    EXPECT_EQ(p.value(QStringLiteral("StopIndex")).toInt(), 2);
    EXPECT_EQ(p.value(QStringLiteral("StopCount")).toInt(), 8);
    EXPECT_EQ(p.value(QStringLiteral("StopName")).toString(), u"停留所2"_qs);
    EXPECT_EQ(p.value(QStringLiteral("Fares")).toStringList(), shownFares());
    EXPECT_EQ(p.value(QStringLiteral("Fares")).toStringList().at(1), u"40"_qs);
    EXPECT_EQ(p.value(QStringLiteral("Backlight")).toString(), u"OFF"_qs);
    EXPECT_FALSE(p.value(QStringLiteral("Busy")).toBool());
    EXPECT_FALSE(p.value(QStringLiteral("Speaking")).toBool());
    EXPECT_EQ(p.value(QStringLiteral("TapeCount")).toInt(), 0);
    EXPECT_TRUE(p.value(QStringLiteral("Available")).toStringList().contains(u"step.next"_qs));
    EXPECT_EQ(p.value(QStringLiteral("FareFolder")).toString(), folder.path());
    EXPECT_EQ(p.value(QStringLiteral("SettingsFile")).toString(), u"/home/driver/fareunit.in4"_qs);

    ASSERT_EQ(call(QStringLiteral("StepNext")).type(), QDBusMessage::ReplyMessage);
    ASSERT_EQ(call(QStringLiteral("BacklightOn1")).type(), QDBusMessage::ReplyMessage);
    p = all();
    EXPECT_EQ(p.value(QStringLiteral("StopIndex")).toInt(), 3);
    EXPECT_EQ(p.value(QStringLiteral("StopName")).toString(), u"停留所3"_qs);
    EXPECT_EQ(p.value(QStringLiteral("Fares")).toStringList(), shownFares());
    // Cell 2 went from 40 at stop 2 to 50 at stop 3, so the fares were read anew after the step
    // and not kept from the load.
    EXPECT_EQ(p.value(QStringLiteral("Fares")).toStringList().at(1), u"50"_qs);
    EXPECT_EQ(p.value(QStringLiteral("Backlight")).toString(), u"ON1"_qs);
    // Messages from one connection to another keep their order, so when the Ping is answered the
    // signals sent before it have reached the client. The two entries expected next also show that
    // switching the backlight signals no refresh.
    PrivateBus::await(
        send(QStringLiteral("Ping"), {}, QStringLiteral("org.freedesktop.DBus.Peer")));
    EXPECT_EQ(refreshes.seen, QStringList({u"2 停留所2"_qs, u"3 停留所3"_qs}));
}

// Every command has its method, listed by introspection; called after a load, each is pressed
// or refused as its button can be pressed, never unknown.
TEST_F(ConsoleRemoteTest, EveryCommandHasAMethod) {
    const QDBusMessage xml = PrivateBus::await(send(
        QStringLiteral("Introspect"), {}, QStringLiteral("org.freedesktop.DBus.Introspectable")));
    const QString text = xml.arguments().value(0).toString();
    ASSERT_EQ(call(QStringLiteral("LoadRoute"), {u"12"_qs, QString()}).type(),
              QDBusMessage::ReplyMessage);
    for (const ConsoleCommand& c : kConsoleCommands) {
        const QString method = remote::methodName(c.id);
        SCOPED_TRACE(method.toStdString());
        // The self-closing tag means a method without arguments; one that took any would have
        // child elements and not match.
        EXPECT_TRUE(text.contains(QStringLiteral("<method name=\"%1\"/>").arg(method)));
        // Asked anew before each call, because the commands already run change what can be
        // pressed.
        const bool pressable = console.canRun(c.idText());
        const QDBusMessage reply = call(method);
        if (pressable)
            EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage)
                << reply.errorMessage().toStdString();
        else
            EXPECT_EQ(reply.errorName(), QString::fromLatin1(remote::kNotAvailable));
    }
    EXPECT_EQ(optionsOpened, 1);
}

TEST_F(ConsoleRemoteTest, BadCallsAreErrorsThatSayWhatIsWrong) {
    struct Case {
        QString method;
        QVariantList args;
        QString error;
        QString says;
    };
    const QString bad = QString::fromLatin1(remote::kBadArgument);
    // StepNext is refused because no route is loaded yet, so no case here may load one. Run with
    // 42 sends an integer where a string is declared. The route 1２ ends in a full-width digit,
    // which shows that only ASCII digits count. For route 99 the line breaks of the error text
    // become spaces, giving a one-line message.
    const std::vector<Case> cases = {
        {u"StepNext"_qs,
         {},
         QString::fromLatin1(remote::kNotAvailable),
         u"「データ送り」(step.next) は今は押せません"_qs},
        {u"Run"_qs,
         {u"step.fly"_qs},
         QString::fromLatin1(remote::kUnknownCommand),
         u"コマンド「step.fly」はありません。"_qs},
        {u"Run"_qs, {42}, u"org.freedesktop.DBus.Error.InvalidArgs"_qs, u"Run の引数の型は (s)"_qs},
        {u"StepNext"_qs,
         {u"x"_qs},
         u"org.freedesktop.DBus.Error.InvalidArgs"_qs,
         u"StepNext の引数の型は ()"_qs},
        {u"Fly"_qs,
         {},
         u"org.freedesktop.DBus.Error.UnknownMethod"_qs,
         u"メソッド Fly はありません"_qs},
        {u"LoadRoute"_qs, {u"12"_qs}, u"org.freedesktop.DBus.Error.InvalidArgs"_qs, u"(ss)"_qs},
        {u"LoadRoute"_qs, {QString(), QString()}, bad, u"系統は 1 から 5 桁の数字で"_qs},
        {u"LoadRoute"_qs, {u"123456"_qs, QString()}, bad, u"（「123456」）"_qs},
        {u"LoadRoute"_qs, {u"1２"_qs, QString()}, bad, u"（「1２」）"_qs},
        {u"LoadRoute"_qs, {u"12"_qs, u"1234"_qs}, bad, u"区間は 3 桁までの数字で"_qs},
        {u"LoadRoute"_qs, {u"12"_qs, u"-1"_qs}, bad, u"区間は"_qs},
        {u"LoadRoute"_qs,
         {u"99"_qs, QString()},
         bad,
         u"系統 99 を読めません: "_qs +
             routeErrorText(RouteError::FileMissing).replace(u"\r\n"_qs, u" "_qs).trimmed()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method.toStdString() + " " + c.says.toStdString());
        const QDBusMessage reply = call(c.method, c.args);
        EXPECT_EQ(reply.errorName(), c.error);
        EXPECT_TRUE(reply.errorMessage().contains(c.says)) << reply.errorMessage().toStdString();
    }
    const QDBusMessage unknown = PrivateBus::await(
        send(QStringLiteral("Get"), {QString::fromLatin1(remote::kConsoleInterface), u"Speed"_qs},
             QStringLiteral("org.freedesktop.DBus.Properties")));
    EXPECT_EQ(unknown.errorName(), u"org.freedesktop.DBus.Error.UnknownProperty"_qs);
    // Set takes a variant as its third argument, so the 3 is wrapped in QDBusVariant; a bare
    // integer would have the wrong signature.
    const QDBusMessage set =
        PrivateBus::await(send(QStringLiteral("Set"),
                               {QString::fromLatin1(remote::kConsoleInterface), u"StopIndex"_qs,
                                QVariant::fromValue(QDBusVariant(3))},
                               QStringLiteral("org.freedesktop.DBus.Properties")));
    EXPECT_EQ(set.errorName(), u"org.freedesktop.DBus.Error.PropertyReadOnly"_qs);
    // Nothing was loaded, and no message box was shown for any of it.
    EXPECT_EQ(all().value(QStringLiteral("StopIndex")).toInt(), 0);
    // A remote caller gets its error in the reply; a message box would wait for someone at the
    // console.
    EXPECT_TRUE(boxes.shown.empty());
}

// A thousand calls given while the load's lamp test waits take their turns as clicks do: each
// command once more after the load, and every call answered once the console is idle, the
// properties telling the stop the panel shows.
TEST_F(ConsoleRemoteTest, AStormOfCallsEndsOnOneConsistentStop) {
    // Loaded once before, so that the data buttons can be pressed during the next load.
    ASSERT_EQ(call(QStringLiteral("LoadRoute"), {u"12"_qs, u"5"_qs}).type(),
              QDBusMessage::ReplyMessage);
    // Its signal may still be on its way after the answer: heard first, then forgotten.
    ASSERT_TRUE(QTest::qWaitFor([&] { return refreshes.seen.contains(u"5 停留所5"_qs); }, 5000));
    refreshes.seen.clear();
    // Raised only now, so that the first load was quick and just the next one holds its waits open
    // for the storm.
    pumping.pumpMs = 1500;
    std::vector<QDBusPendingCall> calls;
    calls.push_back(send(QStringLiteral("LoadRoute"), {u"12"_qs, QString()}));
    // Every third call is a step back: 667 forward and 333 back. Run one by one they would not
    // leave the route at stop 1 after two steps; repeats given during the load count as one press
    // of each command. StepNext is sent first, so it also runs first: 1 to 2, then back to 1.
    for (int i = 0; i < 1000; ++i)
        calls.push_back(send(i % 3 == 2 ? QStringLiteral("StepBack") : QStringLiteral("StepNext")));
    for (const QDBusPendingCall& c : calls) {
        const QDBusMessage reply = PrivateBus::await(c);
        ASSERT_NE(reply.type(), QDBusMessage::ErrorMessage) << reply.errorMessage().toStdString();
    }
    // The load, then one step forward and one back.
    EXPECT_EQ(refreshes.seen, QStringList({u"1 停留所1"_qs, u"2 停留所2"_qs, u"1 停留所1"_qs}));
    const QVariantMap p = all();
    EXPECT_EQ(p.value(QStringLiteral("StopIndex")).toInt(),
              console.route().position.CurrentIndex + 1);
    EXPECT_EQ(p.value(QStringLiteral("StopIndex")).toInt(), 1);
    EXPECT_EQ(p.value(QStringLiteral("StopName")).toString(), shownName());
    EXPECT_EQ(p.value(QStringLiteral("Fares")).toStringList(), shownFares());
    EXPECT_FALSE(p.value(QStringLiteral("Busy")).toBool());
}

// Calls given one after another while nothing waits each run in full: the route to its end.
TEST_F(ConsoleRemoteTest, CallsOneAfterAnotherEachStep) {
    ASSERT_EQ(call(QStringLiteral("LoadRoute"), {u"12"_qs, QString()}).type(),
              QDBusMessage::ReplyMessage);
    // Each call is awaited before the next is sent, so none merge. From stop 1 seven steps reach
    // stop 8, the last; the other three must leave it there, and their replies are not checked.
    for (int i = 0; i < 10; ++i) call(QStringLiteral("Run"), {u"step.next"_qs});
    const QVariantMap p = all();
    EXPECT_EQ(p.value(QStringLiteral("StopIndex")).toInt(), 8);
    EXPECT_EQ(p.value(QStringLiteral("StopName")).toString(), u"停留所8"_qs);
    EXPECT_EQ(shownName(), u"停留所8"_qs);
}

}  // namespace

#include "console_remote_test.moc"
