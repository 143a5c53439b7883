// remote and drive: the running simulator's console from the command line, and a route played
// along its timetable through it.

#include <unistd.h>
#include <QDBusArgument>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <QtMath>
#include <algorithm>
#include <csignal>
#include <cstdio>

#include "tools/fareunit_tool/simulator_client.h"
#include "tools/fareunit_tool/stop_times.h"
#include "tools/fareunit_tool/tool_commands.h"

namespace {

// 128 plus 2, the number of SIGINT: the status a shell reports for a program ended by Ctrl+C.
constexpr int kInterrupted = 130;
// Used between stops when --every is not given and no timetable file lies in the fare folder.
constexpr double kDefaultEverySeconds = 20;

// Here the settings file picks which running simulator to talk to; its value goes to
// SimulatorClient::find, and is empty when the option is not given.
QCommandLineOption settingsOption() {
    return QCommandLineOption(QStringLiteral("settings"),
                              QStringLiteral("この設定ファイルのシミュレーターを操作する"
                                             "（複数起動しているとき）"),
                              QStringLiteral("FILE.in4"));
}

// The properties in the order status prints them.
const QStringList kStatusOrder = {
    QStringLiteral("Route"),        QStringLiteral("Section"),    QStringLiteral("StopIndex"),
    QStringLiteral("StopCount"),    QStringLiteral("StopName"),   QStringLiteral("Fares"),
    QStringLiteral("Backlight"),    QStringLiteral("Busy"),       QStringLiteral("Speaking"),
    QStringLiteral("TapePosition"), QStringLiteral("TapeCount"),  QStringLiteral("TapeFlags"),
    QStringLiteral("Available"),    QStringLiteral("FareFolder"), QStringLiteral("SettingsFile"),
};

// An array that came over D-Bus can still be packed in a QDBusArgument, which value() would not
// unpack, so that case is cast first. A variant that holds no such list gives an empty one.
QList<int> intList(const QVariant& value) {
    if (value.canConvert<QDBusArgument>()) return qdbus_cast<QList<int>>(value);
    return value.value<QList<int>>();
}

// Turns one property into the text after its name. A property that is absent from the map arrives
// as an invalid variant and gives empty text, so its line is still printed.
QString shownValue(const QString& name, const QVariant& value) {
    if (name == QStringLiteral("TapeFlags")) {
        QStringList flags;
        for (int f : intList(value)) flags << QString::number(f);
        return flags.join(u' ');
    }
    if (value.typeId() == QMetaType::QStringList) {
        QStringList items = value.toStringList();
        // An empty fare cell shows as "-", so that the 23 stay in their places.
        if (name == QStringLiteral("Fares"))
            for (QString& f : items)
                if (f.isEmpty()) f = QStringLiteral("-");
        // Joined by single spaces, which is why an empty fare had to be replaced above: a reader
        // splitting on blanks would otherwise lose count of the columns.
        return items.join(u' ');
    }
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return value.toString();
}

// Gathers the lines first and writes them in one call, in the fixed order of kStatusOrder and not
// in the sorted order of the map.
int printStatus(const SimulatorClient& client, const ToolIo& io) {
    const std::optional<QVariantMap> properties = client.properties(io);
    if (!properties) return kUsage;
    QString text;
    for (const QString& name : kStatusOrder)
        text += name + QStringLiteral(": ") + shownValue(name, properties->value(name)) + u'\n';
    io.out(text);
    return kDone;
}

// Turns the simulator's answer into an exit status, printing the reason for a failure. Callers
// test the result with "if (int status = ...)", which relies on kDone being 0.
int report(const ToolIo& io, const RemoteResult& result) {
    if (result.ok) return kDone;
    io.error({}, result.text);
    return result.status;
}

// The first argument picks the action and the others belong to it. The simulator is looked up
// before the arguments are checked, so when none is found that is what ends the command, even if
// the arguments are wrong too.
int remoteCommand(const Invocation& call) {
    const std::optional<SimulatorClient> client =
        SimulatorClient::find(call.io, call.value(QStringLiteral("settings")));
    if (!client) return kUsage;
    const QString command = call.files.first();
    const QStringList rest = call.files.mid(1);
    if (command == QStringLiteral("status")) {
        if (!rest.isEmpty()) {
            call.io.error({}, QStringLiteral("余分な引数です: %1").arg(rest.join(u' ')));
            return kUsage;
        }
        return printStatus(*client, call.io);
    }
    if (command == QStringLiteral("load")) {
        if (rest.isEmpty()) {
            call.io.error({},
                          QStringLiteral("系統を指定してください: remote load ROUTE [SECTION]"));
            return kUsage;
        }
        // "load 12 3" leaves 12 and 3 in rest and calls LoadRoute with both. With "load 12",
        // value(1) is past the end and gives an empty string for the section instead of failing.
        return report(call.io,
                      client->call(QStringLiteral("LoadRoute"), {rest.first(), rest.value(1)}));
    }
    if (!rest.isEmpty()) {
        call.io.error(
            {}, QStringLiteral("コマンド %1 は引数を取りません: %2").arg(command, rest.join(u' ')));
        return kUsage;
    }
    // Other words are passed on as they are; there is no list of button names here, so an unknown
    // one is for the other side to answer.
    return report(call.io, client->call(QStringLiteral("Run"), {command}));
}

// --- drive --------------------------------------------------------------------------------------

volatile std::sig_atomic_t interrupted = 0;

// Does nothing but set the flag, as little else is allowed in a signal handler. The loops in Drive
// poll it, and it is never cleared again, so a Ctrl+C between two waits is still seen by the next
// one.
extern "C" void onInterrupt(int) { interrupted = 1; }

// A positive number of at most `high`, for --speed and --every.
std::optional<double> positiveNumber(const QString& text, double high) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !(value > 0) || value > high) return std::nullopt;
    return value;
}

// Where the drive is, as the progress shows it.
struct Position {
    // Stops count from 1, so the terminus is where index equals count.
    int index = 0, count = 0;
    QString name;
};

Position positionOf(const QVariantMap& p) {
    return {p.value(QStringLiteral("StopIndex")).toInt(),
            p.value(QStringLiteral("StopCount")).toInt(),
            p.value(QStringLiteral("StopName")).toString()};
}

// Reads the simulator's state and shows the progress while waiting for time to pass or for the
// console to go quiet. It remembers what was last printed, so show can be called many times a
// second.
class Drive {
public:
    Drive(const SimulatorClient& client, const ToolIo& io)
        : client_(client), io_(io), terminal_(::isatty(STDOUT_FILENO) == 1) {}

    std::optional<QVariantMap> read() const { return client_.properties(io_); }

    // The progress: one line rewritten in a terminal, otherwise one line a stop.
    void show(const Position& at, double waitLeft, bool speaking = false) {
        if (io_.quiet()) return;
        const QString stop = QStringLiteral("[%1/%2] %3").arg(at.index).arg(at.count).arg(at.name);
        if (!terminal_) {
            // The waits call show about ten times a second or more, so a log or pipe gets a line
            // only when the stop has changed.
            if (at.index != printedIndex_) io_.out(stop + u'\n');
            printedIndex_ = at.index;
            return;
        }
        // Goes back to the first column and erases the line, so a shorter stop name leaves nothing
        // of the longer one before it.
        QString line = QStringLiteral("\r\033[K") + stop;
        // Rounded up, so 0.3 seconds left shows as 1 and the countdown does not show 0 while still
        // waiting.
        if (waitLeft > 0) line += QStringLiteral("  次まで %1 秒").arg(qCeil(waitLeft));
        if (speaking) line += QStringLiteral("  放送中");
        io_.out(line);
        lineOpen_ = true;
    }
    // Called before any message that follows the progress, so that it starts on a line of its own.
    // A second call does nothing, and neither does one when no terminal line was written.
    void endLine() {
        if (lineOpen_) io_.out(QStringLiteral("\n"));
        lineOpen_ = false;
    }

    // Waits, in pieces so that Ctrl+C ends it, showing the time left; false when interrupted.
    bool wait(double seconds, const Position& at) {
        QElapsedTimer clock;
        clock.start();
        while (!interrupted) {
            // Taken afresh from the start time on each pass, so sleeps that run long do not add
            // up.
            const double left = seconds - clock.elapsed() / 1000.0;
            show(at, left);
            if (left <= 0) return true;
            // Sleeps at most about 0.1 seconds, which bounds how late Ctrl+C is noticed. The extra
            // millisecond makes up for the fraction cut off by the cast: with 0.0305 seconds left
            // it sleeps 31 ms, not 30, and need not go round again for the rest.
            QThread::msleep(static_cast<unsigned long>(std::min(left * 1000, 100.0)) + 1);
        }
        return false;
    }

    // Waits until the console is idle and the announcement has ended, showing the stop it is
    // at meanwhile; nothing when the simulator is gone, false when interrupted.
    std::optional<bool> waitForQuiet(Position& at) {
        while (!interrupted) {
            const std::optional<QVariantMap> now = read();
            if (!now) return std::nullopt;
            // Written to the caller's position on each poll, so a message after an interruption
            // names the stop reached during the announcement.
            at = positionOf(*now);
            const bool speaking = now->value(QStringLiteral("Speaking")).toBool();
            show(at, 0, speaking);
            // Both must be over: an announcement may go on after the console has become free.
            if (!now->value(QStringLiteral("Busy")).toBool() && !speaking) return true;
            QThread::msleep(50);
        }
        return false;
    }

private:
    // References only: the client and the io must outlive the Drive.
    const SimulatorClient& client_;
    const ToolIo& io_;
    const bool terminal_;
    bool lineOpen_ = false;
    // Starts at -1, which is no stop's number, so the first stop is printed too.
    int printedIndex_ = -1;
};

// Checks the arguments, loads the route, works out the wait after each stop, then goes from stop
// to stop until the terminus. Each step is confirmed by reading the position back from the
// simulator, not by counting here.
int driveCommand(const Invocation& call) {
    const QString route = call.files.first();
    // isDigit also accepts digits of other scripts, such as full-width ones, hence the limit to
    // ASCII. Five digits are at most 99999, so the toInt below cannot overflow.
    const bool digits = !route.isEmpty() && route.size() <= 5 &&
                        std::all_of(route.begin(), route.end(),
                                    [](QChar c) { return c.isDigit() && c.unicode() < 128; });
    if (!digits) {
        call.io.error({},
                      QStringLiteral("系統は 1 から 5 桁の数字で指定してください: %1").arg(route));
        return kUsage;
    }
    // Divides the waits between stops, whether from the timetable or from --every. The time an
    // announcement takes is not shortened.
    double speed = 1;
    if (call.isSet(QStringLiteral("speed"))) {
        const auto value = positiveNumber(call.value(QStringLiteral("speed")), 10000);
        if (!value) {
            call.io.error({}, QStringLiteral("--speed は 0 より大きく 10000 までの数です: %1")
                                  .arg(call.value(QStringLiteral("speed"))));
            return kUsage;
        }
        speed = *value;
    }
    // Left empty when the option is not given, because merely giving it makes the timetable be
    // ignored.
    std::optional<double> every;
    if (call.isSet(QStringLiteral("every"))) {
        every = positiveNumber(call.value(QStringLiteral("every")), 86400);
        if (!every) {
            call.io.error({}, QStringLiteral("--every は 0 より大きく 86400 までの秒数です: %1")
                                  .arg(call.value(QStringLiteral("every"))));
            return kUsage;
        }
    }
    const std::optional<SimulatorClient> client =
        SimulatorClient::find(call.io, call.value(QStringLiteral("settings")));
    if (!client) return kUsage;

    // Must come before the first read: the number of stops, the fare folder and the tape flags
    // used below are taken from the state after loading. The section is passed as an empty string.
    if (int status = report(call.io, client->call(QStringLiteral("LoadRoute"), {route, QString()})))
        return status;
    Drive drive(*client, call.io);
    std::optional<QVariantMap> now = drive.read();
    if (!now) return kUsage;
    Position at = positionOf(*now);

    // The waits between the stops: from the timetable beside the route, or --every.
    std::vector<double> waits;
    QString folder = now->value(QStringLiteral("FareFolder")).toString();
    if (!folder.isEmpty() && !folder.endsWith(u'/') && !folder.endsWith(u'\\')) folder += u'/';
    // Going through a number drops leading zeros: route 007 looks for 7times.csv.
    const QString timesFile = folder + QString::number(route.toInt()) + QStringLiteral("times.csv");
    if (!every && QFileInfo(timesFile).isFile()) {
        const std::optional<QByteArray> bytes = call.io.read(timesFile, kMaxDataFileBytes);
        if (!bytes) return kUsage;
        const StopTimes times = readStopTimes(*bytes, at.count);
        if (times.problem) {
            call.io.error(
                times.line > 0 ? QStringLiteral("%1:%2").arg(timesFile).arg(times.line) : timesFile,
                *times.problem);
            return kProblem;
        }
        // Differences between neighbouring stops: times of 0, 90 and 210 seconds give waits of 90
        // and 120. There is one wait fewer than stops, and waits[i - 1] is the one for leaving
        // stop i.
        for (std::size_t i = 1; i < times.seconds.size(); ++i)
            waits.push_back(times.seconds[i] - times.seconds[i - 1]);
        call.io.info(QStringLiteral("時刻表 %1 の時刻で進めます。\n").arg(timesFile));
    } else {
        for (int i = 1; i < at.count; ++i) waits.push_back(every.value_or(kDefaultEverySeconds));
    }
    // Read once after loading; a 1 marks an entry that steps the data when played. The list is
    // indexed by TapePosition in playTape.
    QList<int> flags = intList(now->value(QStringLiteral("TapeFlags")));
    // The tape is used only if at least one entry steps the data and its button can be pressed
    // now; otherwise StepNext does all the stepping.
    const bool useTape = flags.contains(1) && now->value(QStringLiteral("Available"))
                                                  .toStringList()
                                                  .contains(QStringLiteral("tape.next"));
    call.io.info(useTape ? QStringLiteral("放送テープの送りで進めます。\n")
                         : QStringLiteral("データ送りで進めます。\n"));

    // Installed only now, so during the checks and the loading Ctrl+C still ends the program at
    // once. From here on it only sets the flag, and a new loop that waits must test it.
    std::signal(SIGINT, onInterrupt);
    const auto interruptedAt = [&] {
        drive.endLine();
        call.io.error({},
                      QStringLiteral("中断しました（停留所 %1/%2）。").arg(at.index).arg(at.count));
        return kInterrupted;
    };
    // Plays tape entries forward until one has stepped the data, or while they do not step it
    // (stepUntilData false: the announcements after the terminus).
    const auto playTape = [&](bool stepUntilData) -> int {
        while (true) {
            now = drive.read();
            if (!now) return kUsage;
            const int position = now->value(QStringLiteral("TapePosition")).toInt();
            const int count = now->value(QStringLiteral("TapeCount")).toInt();
            // The end of the tape is not an error: the main loop then finds the stop unchanged and
            // steps the data itself.
            if (position >= count) return kDone;
            // Looked up before the entry is played, as playing moves the position on. With flags
            // 0, 1, 0, 1 from position 0, the first call plays entries 0 and 1 and the next call
            // plays 2 and 3. A position outside the list counts as 0.
            const bool nextSteps = flags.value(position) == 1;
            if (!stepUntilData && nextSteps) return kDone;
            if (int status = report(call.io, client->call(QStringLiteral("TapeNext"))))
                return status;
            const std::optional<bool> quiet = drive.waitForQuiet(at);
            if (!quiet) return kUsage;
            if (!*quiet) return kInterrupted;
            if (nextSteps) return kDone;
        }
    };
    drive.show(at, 0);
    while (at.index < at.count) {
        // Leaving stop 1 uses waits[0]. The max keeps an index of 0 from reaching before the start
        // of the list; it takes the first wait as well.
        const double wait = waits[static_cast<std::size_t>(std::max(at.index - 1, 0))] / speed;
        if (!drive.wait(wait, at)) return interruptedAt();
        // Kept before the tape is played, because waitForQuiet changes at while the data is
        // stepped.
        const int before = at.index;
        if (useTape) {
            if (int status = playTape(true))
                return status == kInterrupted ? interruptedAt() : status;
        }
        now = drive.read();
        if (!now) return kUsage;
        // Only when the tape did not move the stop, or was not used: pressing it regardless would
        // pass over a stop.
        if (positionOf(*now).index == before) {
            if (int status = report(call.io, client->call(QStringLiteral("StepNext")))) {
                drive.endLine();
                return status;
            }
            now = drive.read();
            if (!now) return kUsage;
        }
        at = positionOf(*now);
        // Still at the same stop after both ways were tried. Without this exit the loop would wait
        // and press at that stop for ever.
        if (at.index == before) {
            drive.endLine();
            call.io.error(
                {},
                QStringLiteral("停留所 %1/%2 から先へ進めません。").arg(at.index).arg(at.count));
            return kProblem;
        }
        drive.show(at, 0);
    }
    // Plays what is left on the tape at the terminus, stopping short of an entry that would step
    // the data.
    if (useTape) {
        if (int status = playTape(false)) return status == kInterrupted ? interruptedAt() : status;
    }
    drive.endLine();
    call.io.info(QStringLiteral("終点 %1 に着きました。\n").arg(at.name));
    return kDone;
}

}  // namespace

std::vector<ToolCommand> remoteCommands() {
    // The two numbers limit the plain arguments: remote takes its command and up to two more,
    // enough for "load ROUTE SECTION"; drive takes the route alone.
    return {
        {QStringLiteral("remote"),
         QStringLiteral("COMMAND [ARGS]"),
         QStringLiteral("起動中のシミュレーターのコンソールを操作する"),
         QStringLiteral(
             "起動中のシミュレーターの集中操作盤を、セッションバス越しに操作します。\n"
             "COMMAND は次のどれかです:\n"
             "  status                 系統、停留所、23 の運賃などを 1 行 1 項目で表示\n"
             "  load ROUTE [SECTION]   系統と区間をテンキーで打ってリセットを押す\n"
             "  コマンド名             そのボタンを押す（step.next、tape.next、backlight.on1 …\n"
             "                         一覧は利用者ガイドのキーの表）\n"
             "ボタンの処理が終わり、コンソールが空くまで待って戻ります。\n"
             "終了コード: 0 成功、1 そのボタンは今は押せない、2 シミュレーターが起動していない、\n"
             "コマンドか引数の誤り。"),
         {settingsOption()},
         {},
         1,
         3,
         remoteCommand},
        {QStringLiteral("drive"),
         QStringLiteral("ROUTE [--speed N] [--every SECONDS]"),
         QStringLiteral("系統を時刻表どおりに終点まで進める"),
         QStringLiteral(
             "起動中のシミュレーターに系統 ROUTE を読み込み、停留所ごとの時刻に一つずつ終点まで\n"
             "進めます。時刻は運賃ファイルのフォルダーの NNtimes.csv（route from-gtfs が書く）\n"
             "から、無ければ --every の間隔（既定 20 秒）で取ります。--every を指定すると\n"
             "時刻表より優先します。--speed 10 で 10 倍の速さになります。\n"
             "放送テープにデータ送りの付いた項目があれば、テープの送りで進め、放送が終わるのを\n"
             "待って次へ進みます。無ければデータ送りで進めます。Ctrl+C で止まります。\n"
             "終了コード: 0 終点に着いた、1 進められない・時刻表の誤り、2 シミュレーターが\n"
             "起動していない・引数の誤り、130 Ctrl+C で中断。"),
         {settingsOption(),
          QCommandLineOption(QStringLiteral("speed"),
                             QStringLiteral("この倍率で速く進める（既定 1）"), QStringLiteral("N")),
          QCommandLineOption(QStringLiteral("every"),
                             QStringLiteral("停留所の間隔（秒、時刻表より優先）"),
                             QStringLiteral("SECONDS"))},
         {},
         1,
         1,
         driveCommand},
    };
}
