// DispData on the real panel window with long scrolling stop names, stepping between two stops
// whose glyphs are already cached, against the same values written into 23 QLCDNumbers and a
// QLabel in the same run. Each call is timed on its own, the pending paints included (DispData
// lets events run, so the cells and the line are painted inside the call); the percentiles of
// both and their ratios are counters. Offscreen unless a platform is chosen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLCDNumber>
#include <QLabel>
#include <algorithm>
#include <array>
#include <vector>

#include "app/form1.h"
#include "options/option_ids.h"
#include "options/options_store.h"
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

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
