// One redraw of a fare cell: the value formatted, the surface cleared, the unlit eights and the lit
// digits drawn from the glyph cache. Its reference is Qt's own seven-segment widget, a QLCDNumber
// of the same size and digits, painting the same text into an offscreen image.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLCDNumber>

#include "bench/reference_timer.h"
#include "controls/digit_cell_painter.h"
#include "controls/digit_format.h"
#include "controls/kv_degit.h"

namespace {

void FareCellRedraw(benchmark::State& state) {
    const auto keta = static_cast<std::int16_t>(state.range(0));
    Kv_Degit cell;
    cell.setKeta(keta);
    cell.setDegitSize(2);
    cell.setDegitStyle(1);
    cell.setFillZero(2);
    QLCDNumber lcd(keta);
    lcd.setSegmentStyle(QLCDNumber::Filled);
    lcd.resize(cell.size());
    QImage lcdImage(cell.size(), QImage::Format_RGB32);
    int value = 0;
    QString text;
    runAgainstReference(
        state, "qlcdnumber",
        [&] {
            cell.setValue(value);
            // The surface is painted when it is next shown.
            benchmark::DoNotOptimize(cell.picture().constBits());
        },
        [&] {
            value = (value + 37) % 10000;
            text = formatDigitText(value, cell.ZeroMode(), cell.FillZero(), cell.Shift(), keta);
            lcd.display(text);
            lcd.render(&lcdImage);
        });
}
BENCHMARK(FareCellRedraw)->Arg(3)->Arg(4)->UseManualTime();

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
