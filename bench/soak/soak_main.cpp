// fareunit-soak: the whole simulator driven for a long run, to show that its memory does not grow.
//
//   build/bench/soak/fareunit-soak [--steps N] [--warm-up N] [--pause-ms N] [--linger-every N]
//                                  [--max-growth-mib N]
//
// The real windows, sound channels, speech engine and ticket preview, over the sample world's
// sounds and plug-in and a route of its own whose stop names are all long enough to scroll. The
// route is loaded once, then the announcement tape steps along it and back, each entry stepping
// the fare data too: every step plays the tape's sound and the step sound, speaks the entry,
// draws the ticket and shows a scrolling name. Between steps events run for --pause-ms (default 5),
// so most texts are replaced while being read or synthesised; every --linger-every steps (default
// 100) they run for 800 ms, long enough for the text to be spoken and the name to scroll. After a
// warm-up (which fills the caches: glyph masks, the sounds, MeCab's and eSpeak's own tables) the
// resident set size is read from /proc/self/status, the steps are run, and it is read again.
// Exits 1 when it grew by more than --max-growth-mib (default 8). Runs offscreen on SDL's dummy
// audio driver unless QT_QPA_PLATFORM or SDL_AUDIODRIVER say otherwise (SDL_AUDIODRIVER=disk
// with SDL_DISKAUDIOFILE keeps what was heard); 10,000 steps take about five minutes.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/fareunit_app.h"
#include "console/frm_ctl.h"
#include "options/option_ids.h"
#include "platform/cp932.h"
#include "platform/process_info.h"
#include "route/route_file.h"
#include "route/stop_table.h"
#include "settings/example_settings.h"
#include "settings/settings_file.h"
#include "sound/mdl_kv_tape.h"
#include "sound/mdl_snd_api.h"

namespace {

constexpr int kStops = 40;
constexpr int kLingerMs = 800;
const QString kRoute = QStringLiteral("77");

struct Arguments {
    int steps = 10000;
    int warmUp = 1000;
    int pauseMs = 5;
    int lingerEvery = 100;
    long maxGrowthMib = 8;
};

bool parse(int argc, char** argv, Arguments& a) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto number = [&](auto& into) {
            if (i + 1 >= argc) return false;
            into = std::atoi(argv[++i]);
            return into >= 0;
        };
        bool ok = false;
        if (arg == "--steps")
            ok = number(a.steps);
        else if (arg == "--warm-up")
            ok = number(a.warmUp);
        else if (arg == "--pause-ms")
            ok = number(a.pauseMs);
        else if (arg == "--linger-every")
            ok = number(a.lingerEvery);
        else if (arg == "--max-growth-mib")
            ok = number(a.maxGrowthMib);
        if (!ok) return false;
    }
    return true;
}

// The resident set size in KiB, from the kernel's own account.
long residentKib() {
#if defined(__GLIBC__)
    // Hand freed heap pages back first, so that only memory still held counts.
    malloc_trim(0);
#endif
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// The settings file's folder: an executable named "fareunit" there, so that the simulator reads
// its settings from it and names its channels as usual.
class SoakProcess : public ProcessInfo {
public:
    explicit SoakProcess(QString path) : path_(std::move(path)) {}
    QString executablePath() const override { return path_; }

private:
    QString path_;
    ScopedReplacement<ProcessInfoSeam> installed_{this};
};

// A route of long stop names, with one announcement per stop that also steps the fare data.
void writeRoute(const QDir& folder) {
    std::vector<StopRecord> stops;
    QByteArray tape;
    for (int k = 1; k <= kStops; ++k) {
        StopRecord stop;
        stop.StopName = QStringLiteral("市立総合医療センター北口第%1バスターミナル前").arg(k);
        stop.TicketNumber = static_cast<std::int16_t>(k);
        for (int i = 1; i <= StopRecord::kValueCount; ++i)
            stop.values[static_cast<std::size_t>(i - 1)] = static_cast<std::int16_t>(10 * (i + k));
        tape += cp932::encode(QStringLiteral("次は、%1です。,1,1\r\n").arg(stop.StopName));
        stops.push_back(stop);
    }
    QFile route(folder.filePath(kRoute + QStringLiteral(".hy3")));
    QFile announcements(folder.filePath(kRoute + QStringLiteral("tp.csv")));
    if (!route.open(QIODevice::WriteOnly) || !announcements.open(QIODevice::WriteOnly)) {
        std::fputs("fareunit-soak: cannot write the route\n", stderr);
        std::exit(2);
    }
    route.write(encodeRouteFile(stops));
    announcements.write(tape);
}

// The sample world's settings, pointed at the soak's route, with every sound asynchronous.
void writeSettings(const QDir& folder) {
    SettingsRecords records = exampleSettings(QStringLiteral(FAREUNIT_EXAMPLES));
    OptionRecords& o = records.options;
    const QString chime =
        QDir::toNativeSeparators(QStringLiteral(FAREUNIT_EXAMPLES "/sounds/chime.wav"));
    o.texts[ids::Text2_0.index()] = QDir::toNativeSeparators(folder.path());
    o.texts[ids::Text2_1.index()] = QDir::toNativeSeparators(folder.path());
    o.texts[ids::txtSelectSound_3.index()] = chime;
    o.values[ids::Option7_0.index()] = 0;
    o.values[ids::Option7_1.index()] = -1;
    QFile file(folder.filePath(QStringLiteral("fareunit.in4")));
    if (!file.open(QIODevice::WriteOnly)) {
        std::fputs("fareunit-soak: cannot write the settings file\n", stderr);
        std::exit(2);
    }
    file.write(encodeSettings(records));
}

void letEventsRun(int ms) {
    QEventLoop loop;
    QElapsedTimer t;
    t.start();
    do {
        loop.processEvents(QEventLoop::AllEvents, ms);
    } while (t.elapsed() < ms);
}

// One step of the tape along the route: forward to its last entry, then back to its first.
class Walker {
public:
    Walker(frmCtl& console, const mdlKv_Tape& tape) : console_(console), tape_(tape) {}
    void step() {
        if (tape_.TapePosition() >= tape_.TapeCount()) forward_ = false;
        if (tape_.TapePosition() <= 1) forward_ = true;
        if (forward_)
            console_.cmdTapeNext_Click();
        else
            console_.cmdTapeBack_Click();
    }

private:
    frmCtl& console_;
    const mdlKv_Tape& tape_;
    bool forward_ = true;
};

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    const bool help = argc == 2 && std::strcmp(argv[1], "--help") == 0;
    if (help || !parse(argc, argv, args)) {
        std::fputs(
            "usage: fareunit-soak [--steps N] [--warm-up N] [--pause-ms N] [--linger-every N]\n"
            "                     [--max-growth-mib N]\n"
            "Drives the simulator offscreen for N data steps (10000) after a warm-up (1000) and\n"
            "prints its resident memory before and after; exits 1 when it grew by more than the\n"
            "limit (8 MiB). 10000 steps take about five minutes.\n",
            help ? stdout : stderr);
        return help ? 0 : 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");

    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QTemporaryDir work;
    const QDir folder(work.path());
    writeRoute(folder);
    writeSettings(folder);
    SoakProcess process(folder.filePath(QStringLiteral("fareunit")));

    QElapsedTimer clock;
    clock.start();
    const long startKib = residentKib();
    long beforeKib = 0;
    long afterKib = 0;
    qint64 soakMs = 0;
    {
        // The settings are read, never written, and the process ends on its own.
        class Services : public SystemAppServices {
        public:
            void saveSettings(FareUnitApp&) override {}
            void endProcess() override {}
        } services;
        FareUnitApp app(services);
        app.start();
        frmCtl& console = app.controlPanel();
        if (!console.SpeechAvailable())
            std::fputs("fareunit-soak: no speech engine, the tape steps silently\n", stderr);
        // 系統 77, 区間 1, リセット: the three-second lamp test, then the first stop.
        console.CommandButton1_Click(10);
        for (QChar digit : kRoute) console.CommandButton1_Click(digit.unicode() - u'0');
        console.CommandButton1_Click(11);
        console.CommandButton1_Click(1);
        console.LoadRoute(1);
        if (app.tape().TapeCount() != kStops) {
            std::fputs("fareunit-soak: the route's announcements did not load\n", stderr);
            return 2;
        }

        Walker walker(console, app.tape());
        const auto run = [&](int steps) {
            for (int i = 1; i <= steps; ++i) {
                walker.step();
                const bool linger = args.lingerEvery > 0 && i % args.lingerEvery == 0;
                letEventsRun(linger ? kLingerMs : args.pauseMs);
            }
        };
        run(args.warmUp);
        beforeKib = residentKib();
        QElapsedTimer soak;
        soak.start();
        run(args.steps);
        soakMs = soak.elapsed();
        afterKib = residentKib();
        mdlSndAPI::CloseSoundChannels();
        app.tape().ReleaseSpeech();
    }

    const long growthKib = afterKib - beforeKib;
    std::printf(
        "steps %d (after %d to warm up), %.1f s, %.2f ms a step\n"
        "RSS at start %ld KiB, before the steps %ld KiB, after %ld KiB, growth %ld KiB\n",
        args.steps, args.warmUp, soakMs / 1000.0,
        args.steps ? static_cast<double>(soakMs) / args.steps : 0.0, startKib, beforeKib, afterKib,
        growthKib);
    std::printf("total run %.1f s\n", clock.elapsed() / 1000.0);
    return growthKib > args.maxGrowthMib * 1024 ? 1 : 0;
}
