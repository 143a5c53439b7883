// DispData on the real panel window. BM_DispDataWarmLongNames: long scrolling stop names, stepping
// between two stops whose glyphs are already cached, against the same values written into 23
// QLCDNumbers and a QLabel in the same run. Each call is timed on its own, the pending paints
// included (DispData lets events run, so the cells and the line are painted inside the call); the
// percentiles of both and their ratios are counters. BM_DispDataNewCharacters: every stop of a
// route whose names hold characters never shown, after the route load's lamp test. Offscreen unless
// a platform is chosen.
#include <benchmark/benchmark.h>

#include <time.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGridLayout>
#include <QLCDNumber>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <array>
#include <vector>

#include "app/form1.h"
#include "controls/glyph_mask.h"
#include "options/option_ids.h"
#include "options/options_store.h"
#include "platform/cp932.h"
#include "route/disp_data.h"

namespace {

// Two stops of the sample route 35 with names longer than the line.
const QString kNames[] = {QStringLiteral("国際展示場コンベンションホール前"),
                          QStringLiteral("県立総合医療センター正面玄関")};

RouteState longNameRoute() {
    RouteState route;
    for (int n = 1; n <= 3; ++n) {
        StopRecord stop;
        stop.StopName = kNames[n % 2];
        stop.TicketNumber = static_cast<std::int16_t>(n);
        for (int i = 1; i <= StopRecord::kValueCount; ++i)
            stop.values[static_cast<std::size_t>(i - 1)] = static_cast<std::int16_t>(10 * (i + n));
        route.table.storeRecord(n, stop);
    }
    route.heldCount = 3;
    route.position.StopCount = 3;
    route.RouteText = QStringLiteral("35");
    return route;
}

// The plain Qt counterpart of the panel: the fares in QLCDNumbers, the name in a QLabel.
class PlainPanel : public QWidget {
public:
    PlainPanel() {
        auto* grid = new QGridLayout(this);
        label_ = new QLabel(this);
        grid->addWidget(label_, 0, 0, 1, 8);
        for (int i = 0; i < 23; ++i) {
            cells_[static_cast<std::size_t>(i)] = new QLCDNumber(i < 3 ? 4 : 3, this);
            grid->addWidget(cells_[static_cast<std::size_t>(i)], 1 + i / 8, i % 8);
        }
        resize(544, 282);
    }
    void showStop(const StopRecord& stop) {
        for (int i = 0; i < 23; ++i)
            cells_[static_cast<std::size_t>(i)]->display(stop.Values(i + 1));
        label_->setText(stop.StopName);
        QCoreApplication::processEvents();
    }

private:
    std::array<QLCDNumber*, 23> cells_{};
    QLabel* label_ = nullptr;
};

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

void BM_DispDataWarmLongNames(benchmark::State& state) {
    Form1 panel;
    panel.show();
    PlainPanel plain;
    plain.show();
    QCoreApplication::processEvents();

    OptionsStore options;
    options.setValue(ids::Combo6, 1);  // the "次は" prefix with a small "は"
    const RouteState route = longNameRoute();
    const QString setDate = QStringLiteral("03-05-2026");
    const RefreshInputs in{route, setDate, options};
    // Warm: both names drawn once, their glyphs printed.
    DispData(2, in, panel, nullptr);
    DispData(3, in, panel, nullptr);
    plain.showStop(route.table.record(2));

    std::vector<double> ours, theirs;
    int n = 2;
    for (auto _ : state) {
        n = n == 2 ? 3 : 2;
        QElapsedTimer t;
        t.start();
        DispData(n, in, panel, nullptr);
        ours.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        t.restart();
        plain.showStop(route.table.record(n));
        theirs.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    const double p50 = percentile(ours, 0.5), p99 = percentile(ours, 0.99);
    const double r50 = percentile(theirs, 0.5), r99 = percentile(theirs, 0.99);
    const auto over = std::count_if(ours.begin(), ours.end(), [](double ms) { return ms > 0.5; });
    state.counters["p50_ms"] = p50;
    state.counters["p99_ms"] = p99;
    state.counters["over_0_5ms_percent"] =
        100.0 * static_cast<double>(over) / static_cast<double>(ours.size());
    state.counters["reference_p50_ms"] = r50;
    state.counters["reference_p99_ms"] = r99;
    state.counters["ratio_p50"] = p50 / r50;
    state.counters["ratio_p99"] = p99 / r99;
}
BENCHMARK(BM_DispDataWarmLongNames)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// Kanji of code page 932 (JIS X 0208, lead bytes 0x88 to 0x9F and 0xE0 to 0xEA) that no name of
// this process has shown yet, in code order.
QString unseenKanji(int count) {
    static int next = 0;
    QString text;
    while (text.size() < count) {
        const int row = next / 188, index = next % 188;
        ++next;
        const int lead = row < 0x18 ? 0x88 + row : 0xE0 + (row - 0x18);
        const int trail = index < 63 ? 0x40 + index : 0x80 + (index - 63);
        if (lead > 0xEA) next = 0;  // all shown: from the first again rather than never ending
        if (lead > 0xEA || (lead == 0x88 && trail < 0x9F)) continue;
        const char bytes[] = {static_cast<char>(lead), static_cast<char>(trail)};
        const QString c = cp932::decode(QByteArray(bytes, 2));
        if (c.size() == 1 && c != QChar::ReplacementCharacter) text += c;
    }
    return text;
}

// The calling thread's CPU time: a step's own work, without the time other programs of a busy
// machine took the core.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A route of 200 stops whose names are five to ten characters long (the longer ones scroll), none
// of them shown before.
RouteState unseenNameRoute() {
    RouteState route;
    constexpr int kStops = 200;
    for (int n = 1; n <= kStops; ++n) {
        StopRecord stop;
        stop.StopName = unseenKanji(5 + n % 6);
        stop.TicketNumber = static_cast<std::int16_t>(n);
        for (int i = 1; i <= StopRecord::kValueCount; ++i)
            stop.values[static_cast<std::size_t>(i - 1)] = static_cast<std::int16_t>(10 * (i + n));
        route.table.storeRecord(n, stop);
    }
    route.heldCount = kStops;
    route.position.StopCount = kStops;
    route.RouteText = QStringLiteral("35");
    return route;
}

// A route load's step along a route of names never shown: the selection begins as a load begins
// it ("系統選別中", every cell lit), the console hands the panel the names (prepareNames) and waits
// out the three seconds of the lamp test in an event loop, the cells are set to 0; then DispData
// shows every stop in turn (the first as the load's own refresh), each call timed alone. With
// range(0) == 0 nothing is prepared (every step prints its new glyphs), for comparison. Every
// repetition takes a new route of characters not shown before. Counters: p50_ms, p99_ms, max_ms,
// glyphs printed during the lamp test and during the steps, and cpu_*: the same percentiles of the
// thread's CPU time per call, which a busy machine does not inflate.
void BM_DispDataNewCharacters(benchmark::State& state) {
    const bool prepare = state.range(0) != 0;
    Form1 panel;
    panel.show();
    QCoreApplication::processEvents();
    OptionsStore options;
    options.setValue(ids::Combo6, 1);
    const RouteState route = unseenNameRoute();
    const QString setDate = QStringLiteral("03-05-2026");
    const RefreshInputs in{route, setDate, options};
    std::vector<double> ours, cpu;
    int printedWhileWaiting = 0, printedInSteps = 0;
    for (auto _ : state) {
        const int before = glyphCache().rasterCount();
        // The route selection, as a load begins it: "系統選別中", every cell lit.
        const std::int16_t mode = panel.tsugiwaMode();
        panel.setTsugiwaMode(0);
        panel.setChimei(QStringLiteral("系統選別中"));
        panel.setTsugiwaMode(mode);
        for (int i = 1; i <= kFareCellCount; ++i) panel.resetCell(i, true);
        if (prepare) {
            QStringList names;
            for (int n = 1; n <= route.position.StopCount; ++n)
                names << route.table.record(n).StopName;
            panel.prepareNames(names);
        }
        QEventLoop lampTest;
        QTimer::singleShot(3000, Qt::PreciseTimer, &lampTest, &QEventLoop::quit);
        lampTest.exec(QEventLoop::ExcludeUserInputEvents);
        for (int i = 1; i <= kFareCellCount; ++i)
            panel.setCellValue(i, QVariant::fromValue<qint16>(0));
        const int afterWait = glyphCache().rasterCount();
        for (int n = 1; n <= route.position.StopCount; ++n) {
            const double cpuStart = threadCpuMs();
            QElapsedTimer t;
            t.start();
            DispData(n, in, panel, nullptr);
            ours.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
            cpu.push_back(threadCpuMs() - cpuStart);
        }
        printedWhileWaiting += afterWait - before;
        printedInSteps += glyphCache().rasterCount() - afterWait;
    }
    state.counters["p50_ms"] = percentile(ours, 0.5);
    state.counters["p99_ms"] = percentile(ours, 0.99);
    state.counters["max_ms"] = *std::max_element(ours.begin(), ours.end());
    state.counters["cpu_p50_ms"] = percentile(cpu, 0.5);
    state.counters["cpu_p99_ms"] = percentile(cpu, 0.99);
    state.counters["cpu_max_ms"] = *std::max_element(cpu.begin(), cpu.end());
    state.counters["glyphs_printed_in_lamp_test"] = printedWhileWaiting;
    state.counters["glyphs_printed_in_steps"] = printedInSteps;
}
BENCHMARK(BM_DispDataNewCharacters)
    ->ArgName("prepared")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Repetitions(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
