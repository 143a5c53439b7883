// Costs of the stop-name line: printing a glyph, showing a long name, one scroll frame, and the
// share of one core a long name takes while it scrolls in a running event loop.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <ctime>

#include "controls/chimei_ctl_dx.h"

namespace {

const QString kLongName = QStringLiteral("東京駅八重洲口前の市役所南通り交差点");

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void BM_RasterGlyph(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(rasterGlyph({QStringLiteral("駅"), DotFace::Gothic, false}));
}
BENCHMARK(BM_RasterGlyph);

// SetChimei of a long name whose glyphs are cached: clearing, laying out and drawing the dots.
void BM_SetChimeiLongName(benchmark::State& state) {
    ChimeiCtl_DX ctl;
    ctl.setTsugiwaMode(1);
    for (auto _ : state) ctl.SetChimei(kLongName);
}
BENCHMARK(BM_SetChimeiLongName)->Unit(benchmark::kMicrosecond);

// One frame of a fast scroll: move the strip and repaint the viewport.
void BM_ScrollFrame(benchmark::State& state) {
    ChimeiCtl_DX ctl;
    ctl.resize(432, 56);
    ctl.show();
    ctl.setSpeed(2000);
    ctl.SetChimei(kLongName);
    QWidget* viewport = ctl.findChild<QWidget*>(QStringLiteral("Picture2"));
    for (auto _ : state) {
        ctl.advanceScroll(1000.0 / 60);
        viewport->repaint();
    }
}
BENCHMARK(BM_ScrollFrame)->Unit(benchmark::kMicrosecond);

// A long name scrolling for three seconds in a running event loop, as on the panel.
void BM_ScrollCpuShare(benchmark::State& state) {
    ChimeiCtl_DX ctl;
    ctl.resize(432, 56);
    ctl.show();
    ctl.setSpeed(static_cast<std::int16_t>(state.range(0)));
    ctl.setScrollStartWait(0);
    ctl.SetChimei(kLongName);
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        const double cpu0 = processCpuSeconds();
        QElapsedTimer clock;
        clock.start();
        loop.exec();
        cpu += processCpuSeconds() - cpu0;
        wall += static_cast<double>(clock.nsecsElapsed()) / 1e9;
    }
    state.counters["cpu_percent"] = 100.0 * cpu / wall;
}
BENCHMARK(BM_ScrollCpuShare)->Arg(5)->Arg(150)->Arg(2000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
