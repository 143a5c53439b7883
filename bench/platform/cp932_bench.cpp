// Converting a long stop name to code page 932 and back, as the dot display and the route file
// reader do for every name. The reference is the same conversion with a converter opened for the
// call alone, which is what the converters kept per thread save.
#include <benchmark/benchmark.h>

#include <QStringDecoder>
#include <QStringEncoder>

#include "bench/reference_timer.h"
#include "platform/cp932.h"

namespace {

const QString kLongName = QStringLiteral("東京駅八重洲口前の市役所南通り交差点");

void Cp932EncodeLongName(benchmark::State& state) {
    runAgainstReference(
        state, "converter_per_call", [] { benchmark::DoNotOptimize(cp932::encode(kLongName)); },
        [] {
            QStringEncoder encoder("windows-31j");
            benchmark::DoNotOptimize(QByteArray(encoder.encode(kLongName)));
        });
}
BENCHMARK(Cp932EncodeLongName)->UseManualTime();

void Cp932DecodeLongName(benchmark::State& state) {
    const QByteArray bytes = cp932::encode(kLongName);
    runAgainstReference(
        state, "converter_per_call", [&] { benchmark::DoNotOptimize(cp932::decode(bytes)); },
        [&] {
            QStringDecoder decoder("windows-31j");
            benchmark::DoNotOptimize(QString(decoder.decode(bytes)));
        });
}
BENCHMARK(Cp932DecodeLongName)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
