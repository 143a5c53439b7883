// Writes the sample route fare file examples/routes/12.hy3: route 12 of a made-up town, ten
// stops from the station to the depot, and its announcement file 12tp.csv.
//   make_sample_route OUTPUT_FOLDER
// At stop k the passengers who drew ticket i (boarded at stop i) pay 170 yen plus 30 yen for
// every stop beyond the next one; tickets not yet issued hold 0, which the cells show blank.
// Data column 30 picks the step sound: 1 at an ordinary stop, 2 at the terminal.
// The announcements: a greeting at the station, then "次は、…" for every stop, each stepping the
// fares on to that stop (the panel then shows it as the next stop), and a farewell at the depot.

#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <vector>

#include "route/route_file.h"
#include "sound/tape_file.h"

namespace {

const QStringList& stopNames() {
    static const QStringList names = {
        QStringLiteral("駅前"),           QStringLiteral("市役所前"),   QStringLiteral("中央通り"),
        QStringLiteral("本町二丁目"),     QStringLiteral("図書館入口"), QStringLiteral("緑が丘"),
        QStringLiteral("桜ヶ丘団地"),     QStringLiteral("市民病院"),   QStringLiteral("北高校前"),
        QStringLiteral("車庫前（終点）"),
    };
    return names;
}

std::vector<StopRecord> sampleRoute() {
    const QStringList& names = stopNames();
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

std::vector<TapeEntry> sampleAnnouncements() {
    const QStringList& names = stopNames();
    std::vector<TapeEntry> entries = {
        {QStringLiteral("ご乗車ありがとうございます。このバスは、市民病院経由、車庫前ゆきです。"
                        "整理券をお取りください。運賃は後払いです。"),
         0, 0},
    };
    const qsizetype last = names.size() - 1;
    for (qsizetype k = 1; k < last; ++k)
        entries.push_back(
            {QStringLiteral("次は、%1です。お降りの方はボタンでお知らせください。").arg(names[k]),
             1, 1});
    entries.push_back(
        {QStringLiteral("次は、終点、車庫前です。お忘れ物のないようご注意ください。"), 1, 2});
    entries.push_back({QStringLiteral("ご乗車ありがとうございました。"), 0, 0});
    return entries;
}

bool writeFile(const QDir& folder, const QString& name, const QByteArray& bytes) {
    QFile out(folder.filePath(name));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out.fileName()));
        return false;
    }
    std::printf("%s: %lld bytes\n", qPrintable(out.fileName()),
                static_cast<long long>(bytes.size()));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample_route OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) return 1;
    const std::vector<StopRecord> stops = sampleRoute();
    const std::vector<TapeEntry> announcements = sampleAnnouncements();
    return writeFile(folder, QStringLiteral("12.hy3"), encodeRouteFile(stops)) &&
                   writeFile(folder, QStringLiteral("12tp.csv"), encodeTapeFile(announcements))
               ? 0
               : 1;
}
