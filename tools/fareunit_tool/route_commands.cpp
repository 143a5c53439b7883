// route build, route dump and route check: route fare files to and from CSV, and what the
// simulator would make of one.

#include "route/route_file.h"
#include "tools/fareunit_tool/csv_build_input.h"
#include "tools/fareunit_tool/feed_names.h"
#include "tools/fareunit_tool/route_check.h"
#include "tools/fareunit_tool/route_csv.h"
#include "tools/fareunit_tool/tool_commands.h"

namespace {

// Reads the CSV, settles the stop names, then encodes and writes. The write is the last step, so
// each earlier return leaves the output untouched.
int routeBuild(const Invocation& call) {
    const std::optional<CsvBuildInput> input = readCsvBuildInput(call);
    if (!input) return kUsage;
    const QString& shown = input->shown;
    const RouteCsv route = routeFromCsv(input->bytes, input->encoding);
    if (!reportCsvRead(call, *input, route.decoded, route.problem)) return kProblem;
    // A copy, as --full-width changes the names in place.
    std::vector<StopRecord> stops = route.stops;
    const bool fullWidth = call.isSet(QStringLiteral("full-width"));
    for (std::size_t k = 0; k < stops.size(); ++k) {
        QString& name = stops[k].StopName;
        if (!hasSingleByteCharacters(name)) continue;
        // Without the option the name is kept and only warned about, and the file is still built.
        if (!fullWidth) {
            call.io.warn(shown, QStringLiteral("%1 件目: ").arg(k + 1) + singleByteNameText(name));
            continue;
        }
        name = fullWidthName(name);
        // Tested after the conversion because the name has changed: a full-width character takes
        // two bytes in code page 932 where the half-width one took one, so the name can grow. The
        // first name with a problem ends the command.
        if (std::optional<QString> why = stopNameProblem(name)) {
            call.io.error(shown, QStringLiteral("%1 件目: ").arg(k + 1) + *why);
            return kProblem;
        }
    }
    if (stops.empty()) {
        call.io.error(shown, QStringLiteral("停留所が 1 件もありません。"));
        return kProblem;
    }
    // Only a warning, so the file is still written. The start section may be at most N - 1, which
    // is 0 for one stop, while sections count from 1.
    if (stops.size() == 1)
        call.io.warn(shown, QStringLiteral("停留所が 1 件だけなので、シミュレーターはこの系統を"
                                           "どの区間からも読み込めません。"));
    return call.io.write(input->output, encodeRouteFile(stops)) ? kDone : kUsage;
}

// Writes the records to standard output as CSV, but only if the whole file was read without an
// error; no partial list is given for a damaged one.
int routeDump(const Invocation& call) {
    const QString& path = call.files.first();
    const std::optional<QByteArray> bytes = call.io.read(path, kMaxDataFileBytes);
    if (!bytes) return kUsage;
    const RouteFileContents contents = readRouteFile(*bytes);
    // A missing count is taken as 0, so a file with no stops is turned away here along with those
    // that fail to read.
    if (contents.error != RouteError::None || contents.count.value_or(0) <= 0) {
        // Gives no details of its own and points to route check, which lists them with record and
        // offset.
        call.io.error(
            shownPath(path),
            QStringLiteral("運賃データとして読めません。詳しくは fareunit-tool route check "
                           "で確かめてください。"));
        return kProblem;
    }
    // Filled by position: all columns first, then the Excel form.
    const RouteCsvLayout layout{call.isSet(QStringLiteral("all-columns")),
                                call.isSet(QStringLiteral("excel"))};
    return call.io.write(QStringLiteral("-"), routeToCsv(contents.records, layout)) ? kDone
                                                                                    : kUsage;
}

// Checks each file in turn; with several, each file's findings come under its name and a last
// line counts the files the simulator loads.
int routeCheck(const Invocation& call) {
    const bool several = call.files.size() > 1;
    // Each file adds to exactly one of the three, so together they make up the total in the last
    // line.
    int loadable = 0, refused = 0, unreadable = 0;
    for (const QString& path : call.files) {
        if (several) call.io.out(shownPath(path) + QStringLiteral(":\n"));
        const std::optional<QByteArray> bytes = call.io.read(path, kMaxDataFileBytes);
        // A file that cannot be read does not end the run; the ones after it are still checked,
        // and the exit status tells of it at the end.
        if (!bytes) {
            ++unreadable;
            continue;
        }
        const std::vector<RouteFinding> findings = checkRouteFile(*bytes);
        for (const RouteFinding& f : findings) call.io.out(findingText(f) + u'\n');
        const bool loads = routeLoads(findings);
        (loads ? loadable : refused)++;
        call.io.out(loads ? QStringLiteral("シミュレーターはこのファイルを読み込めます。\n")
                          : QStringLiteral("シミュレーターはこのファイルを読み込めません。\n"));
    }
    if (several)
        call.io.out(QStringLiteral("%1 ファイルのうち、読み込めるもの %2、読み込めないもの %3、"
                                   "読めなかったもの %4\n")
                        .arg(call.files.size())
                        .arg(loadable)
                        .arg(refused)
                        .arg(unreadable));
    // An unreadable file outweighs a refused one: with two refused and one unreadable the result
    // is kUsage, not kProblem.
    if (unreadable > 0) return kUsage;
    return refused > 0 ? kProblem : kDone;
}

}  // namespace

std::vector<ToolCommand> routeCommands() {
    // Belongs to route build alone; route dump writes to standard output and route check only
    // prints its findings.
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("書き出す運賃データ（- で標準出力）"),
                                    QStringLiteral("N.hy3"));
    // The numbers are the least and the most files: build and dump take exactly one, while -1
    // leaves route check without an upper limit. An entry without options of its own still needs
    // its empty braces, as the fields go by position.
    return {
        {QStringLiteral("route build"),
         QStringLiteral("ROUTE.csv -o N.hy3 [--encoding CODE]"),
         QStringLiteral("CSV（1 行 1 停留所）から運賃データを作る"),
         QStringLiteral(
             "CSV（1 行に 1 停留所: 停留所名、整理券番号、データ列 1〜150。行末の 0 は省ける）\n"
             "から運賃データ（.hy3）を作ります。ROUTE.csv が - なら標準入力から読みます。\n"
             "文字コードは UTF-8（BOM はあってもなくてもよい）を先に試し、UTF-8 でなければ\n"
             "コードページ932（Shift_JIS、日本語版 Excel の「CSV」）として読みます。\n"
             "問題のある行があれば、その行と列を示して何も書きません。\n"
             "半角の文字のある停留所名は警告します（--full-width で全角にします）。"),
         {output, csvEncodingOption(),
          QCommandLineOption(QStringLiteral("full-width"),
                             QStringLiteral("停留所名の半角の文字を全角にする"))},
         {},
         1,
         1,
         routeBuild},
        {QStringLiteral("route dump"),
         QStringLiteral("N.hy3 [--excel] [--all-columns]"),
         QStringLiteral("運賃データを CSV にして標準出力へ"),
         QStringLiteral(
             "運賃データを route build が読む CSV（UTF-8、改行 LF）にして標準出力へ書きます。\n"
             "データ列は、どの停留所でも 0 の末尾の列を省きます。"),
         {QCommandLineOption(
              QStringLiteral("excel"),
              QStringLiteral("Excel が開ける形で書く（UTF-8 の BOM 付き、改行 CR LF）")),
          QCommandLineOption(QStringLiteral("all-columns"),
                             QStringLiteral("データ列 1〜150 をすべて書く"))},
         {},
         1,
         1,
         routeDump},
        {QStringLiteral("route check"),
         QStringLiteral("N.hy3 [N.hy3 ...]"),
         QStringLiteral("シミュレーターが読み込めるか確かめる"),
         QStringLiteral(
             "運賃データのうちシミュレーターが読み込めない所（エラー）と読み飛ばす所\n"
             "（警告）を、レコードとバイト位置を付けて標準出力へ並べます。複数のファイル\n"
             "を渡すと、ファイルごとに並べて最後に数をまとめます。\n"
             "終了コードは、すべて読み込めれば 0、読み込めないものがあれば 1 です。"),
         {},
         {},
         1,
         -1,
         routeCheck},
    };
}
