// Loading a route fare file of 301 stops (the most the stop table holds) as the console does:
// the file looked at, read, every record decoded and checked, and the table filled. Its
// reference is fopen, fread and fclose of the same bytes.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

#include "bench/reference_timer.h"
#include "options/options_store.h"
#include "panel/panel.h"
#include "route/route_file.h"
#include "route/route_session.h"

namespace {

// The load touches no panel; the session only needs one to exist.
class NoPanel : public Panel {
public:
    void setCellValue(int, const QVariant&) override {}
    void resetCell(int, bool) override {}
    CellFormat cellFormat(int) const override { return {}; }
    void setCellFormat(int, const CellFormat&) override {}
    void setCellColours(int, const DigitColours&) override {}
    void setClockColours(int, const DigitColours&) override {}
    std::int16_t tsugiwaMode() const override { return 0; }
    void setTsugiwaMode(std::int16_t) override {}
    void setChimei(const QString&) override {}
    void setDisplayProperty(DisplayProperty, std::int32_t) override {}
    void setScroll(std::int16_t, std::int32_t) override {}
    void setClockRunning(bool) override {}
    void setLabelsVisible(bool) override {}
    void setLabelColour(std::int32_t) override {}
    void setNumberingStyle(std::int16_t, std::int16_t) override {}
    void setPicture(const QPixmap&) override {}
    void showBuiltInPicture(int) override {}
    void setEnabled(bool) override {}
    void setCaption(const QString&) override {}
};

// 301 stops with names of 4 to 19 characters, mostly kanji, fares in the first 23 columns.
std::vector<StopRecord> fullRoute() {
    const QString parts[] = {QStringLiteral("東京駅八重洲口"), QStringLiteral("市役所南通り"),
                             QStringLiteral("中央図書館"), QStringLiteral("県立病院")};
    const QString ends[] = {QStringLiteral("前"), QStringLiteral("交差点"), QStringLiteral("入口"),
                            QStringLiteral("北")};
    std::vector<StopRecord> records(StopTable::kCapacity);
    for (std::size_t k = 0; k < records.size(); ++k) {
        StopRecord& r = records[k];
        r.StopName = parts[k % 4] + (k % 3 ? parts[(k / 4) % 4] : QString()) + ends[(k / 3) % 4];
        r.TicketNumber = static_cast<std::int16_t>(k % 24);
        for (int i = 0; i < 23; ++i)
            r.values[static_cast<std::size_t>(i)] =
                static_cast<std::int16_t>(150 + 10 * (i + int(k) % 7));
        r.values[29] = static_cast<std::int16_t>(k % 4);
    }
    return records;
}

void RouteFileLoad301(benchmark::State& state) {
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    const QString path = folder + QStringLiteral("301.hy3");
    const QByteArray bytes = encodeRouteFile(fullRoute());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        state.SkipWithError("cannot write the route file");
        return;
    }
    file.close();

    OptionsStore options;
    NoPanel panel;
    RouteSession session(options, panel);
    session.enter(QStringLiteral("301"), QStringLiteral("1"));
    const QByteArray nativePath = QFile::encodeName(path);
    std::vector<char> buffer(static_cast<std::size_t>(bytes.size()) + 1);
    bool loaded = true;
    runAgainstReference(
        state, "fread", [&] { loaded = loaded && session.loadFile(folder) == RouteError::None; },
        [&] {
            std::FILE* f = std::fopen(nativePath.constData(), "rb");
            if (!f) return;
            benchmark::DoNotOptimize(std::fread(buffer.data(), 1, buffer.size(), f));
            std::fclose(f);
        });
    if (!loaded || session.state().heldCount != StopTable::kCapacity)
        state.SkipWithError("the route did not load");
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(RouteFileLoad301)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The records alone, from bytes in memory: what the reader costs without the file system.
void RouteFileDecode301(benchmark::State& state) {
    const QByteArray bytes = encodeRouteFile(fullRoute());
    for (auto _ : state) benchmark::DoNotOptimize(readRouteFile(bytes));
}
BENCHMARK(RouteFileDecode301)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
