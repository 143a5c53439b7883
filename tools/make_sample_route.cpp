// Writes the sample route fare file examples/routes/12.hy3: route 12 of a made-up town, ten
// stops from the station to the depot.
//   make_sample_route OUTPUT_FOLDER
// At stop k the passengers who drew ticket i (boarded at stop i) pay 170 yen plus 30 yen for
// every stop beyond the next one; tickets not yet issued hold 0, which the cells show blank.
// Data column 30 picks the step sound: 1 at an ordinary stop, 2 at the terminal.

#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <vector>

#include "route/route_file.h"

namespace {

std::vector<StopRecord> sampleRoute() {
    const QStringList names = {
        QStringLiteral("駅前"),           QStringLiteral("市役所前"),   QStringLiteral("中央通り"),
        QStringLiteral("本町二丁目"),     QStringLiteral("図書館入口"), QStringLiteral("緑が丘"),
        QStringLiteral("桜ヶ丘団地"),     QStringLiteral("市民病院"),   QStringLiteral("北高校前"),
        QStringLiteral("車庫前（終点）"),
    };
    std::vector<StopRecord> stops;
    const int last = static_cast<int>(names.size());
    for (int k = 1; k <= last; ++k) {
        StopRecord r;
        r.StopName = names[k - 1];
        r.TicketNumber = static_cast<std::int16_t>(k < last ? k : 0);
        for (int i = 1; i <= 23; ++i)
            r.values[static_cast<std::size_t>(i - 1)] =
                static_cast<std::int16_t>(i < k ? 170 + 30 * (k - i - 1) : 0);
        r.values[29] = static_cast<std::int16_t>(k == last ? 2 : 1);
        stops.push_back(r);
    }
    return stops;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample_route OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QFile out(folder.filePath(QStringLiteral("12.hy3")));
    if (!folder.mkpath(QStringLiteral(".")) || !out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out.fileName()));
        return 1;
    }
    const std::vector<StopRecord> stops = sampleRoute();
    const QByteArray bytes = encodeRouteFile(stops);
    if (out.write(bytes) != bytes.size()) return 1;
    std::printf("%s: %zu stops, %lld bytes\n", qPrintable(out.fileName()), stops.size(),
                static_cast<long long>(bytes.size()));
    return 0;
}
