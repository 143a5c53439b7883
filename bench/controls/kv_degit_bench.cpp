// One redraw of a fare cell: the value formatted, the surface cleared, the unlit eights and the lit
// digits drawn from the glyph cache.
#include <benchmark/benchmark.h>
#include <QApplication>

#include "controls/digit_cell_painter.h"
#include "controls/kv_degit.h"

namespace {

void FareCellRedraw(benchmark::State& state) {
    Kv_Degit cell;
    cell.setKeta(static_cast<std::int16_t>(state.range(0)));
    cell.setDegitSize(2);
    cell.setDegitStyle(1);
    cell.setFillZero(2);
    int value = 0;
    for (auto _ : state) {
        cell.setValue(value);
        value = (value + 37) % 10000;
    }
}
BENCHMARK(FareCellRedraw)->Arg(3)->Arg(4);

// The first use of a colour or size: all eleven glyphs of a face rasterised.
void GlyphSetRaster(benchmark::State& state) {
    std::int32_t colour = 0;
    for (auto _ : state) {
        colour = (colour + 1) & 0xFFFFFF;
        benchmark::DoNotOptimize(digitGlyph(DigitFace::B, 2, true, 1.0, colour, QChar(u'8')));
    }
}
BENCHMARK(GlyphSetRaster);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
