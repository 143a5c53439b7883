// fareunit-tool: makes and inspects the simulator's data files from the command line.
//   fareunit-tool route build ROUTE.csv -o 12.hy3
//   fareunit-tool route dump 12.hy3
//   fareunit-tool route check 12.hy3
//   fareunit-tool settings dump fareunit.in4
//   fareunit-tool settings init --examples examples -o fareunit.in4
// Exit status: 0 done; 1 the file has a problem (named on stderr, or listed by check); 2 the
// command line was wrong or a file could not be read or written.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>
#include <optional>

#include "route/route_file.h"
#include "tools/fareunit_tool/route_check.h"
#include "tools/fareunit_tool/route_csv.h"
#include "tools/fareunit_tool/settings_dump.h"
#include "tools/fareunit_tool/settings_init.h"

namespace {

enum Exit { kDone = 0, kProblem = 1, kUsage = 2 };

void write(std::FILE* to, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), to);
}

void fail(const QString& file, const QString& text) {
    write(stderr, (file.isEmpty() ? QString() : file + QStringLiteral(": ")) + text + u'\n');
}

std::optional<QByteArray> readAll(const QString& path) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        fail(path, QStringLiteral("ファイルを読めません（%1）。").arg(in.errorString()));
        return std::nullopt;
    }
    return in.readAll();
}

bool writeAll(const QString& path, const QByteArray& bytes) {
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        fail(path, QStringLiteral("書き込めません（%1）。").arg(out.errorString()));
        return false;
    }
    return true;
}

int routeBuild(const QString& csvPath, const QString& output) {
    if (output.isEmpty()) {
        fail({}, QStringLiteral("書き出すファイルを -o で指定してください。"));
        return kUsage;
    }
    const std::optional<QByteArray> csv = readAll(csvPath);
    if (!csv) return kUsage;
    const RouteCsv route = routeFromCsv(*csv);
    if (route.problem) {
        const RouteCsvProblem& p = *route.problem;
        QString where = QStringLiteral("%1 行").arg(p.line);
        if (p.column > 0) where += QStringLiteral(" %1 列目").arg(p.column);
        if (p.character > 0) where += QStringLiteral(" %1 文字目").arg(p.character);
        fail(csvPath, where + QStringLiteral(": ") + p.message);
        return kProblem;
    }
    if (route.stops.empty()) {
        fail(csvPath, QStringLiteral("停留所が 1 件もありません。"));
        return kProblem;
    }
    if (route.stops.size() == 1)
        fail(csvPath, QStringLiteral("警告: 停留所が 1 件だけなので、シミュレーターはこの系統を"
                                     "どの区間からも読み込めません。"));
    return writeAll(output, encodeRouteFile(route.stops)) ? kDone : kUsage;
}

int routeDump(const QString& path) {
    const std::optional<QByteArray> bytes = readAll(path);
    if (!bytes) return kUsage;
    const RouteFileContents contents = readRouteFile(*bytes);
    if (contents.error != RouteError::None || contents.count.value_or(0) <= 0) {
        fail(path, QStringLiteral(
                       "運賃データとして読めません。詳しくは route check で確かめてください。"));
        return kProblem;
    }
    write(stdout, QString::fromUtf8(routeToCsv(contents.records)));
    return kDone;
}

int routeCheck(const QString& path) {
    const std::optional<QByteArray> bytes = readAll(path);
    if (!bytes) return kUsage;
    const std::vector<RouteFinding> findings = checkRouteFile(*bytes);
    for (const RouteFinding& f : findings) write(stdout, findingText(f) + u'\n');
    const bool loads = routeLoads(findings);
    write(stdout, loads ? QStringLiteral("シミュレーターはこのファイルを読み込めます。\n")
                        : QStringLiteral("シミュレーターはこのファイルを読み込めません。\n"));
    return loads ? kDone : kProblem;
}

int settingsDump(const QString& path) {
    const std::optional<QByteArray> bytes = readAll(path);
    if (!bytes) return kUsage;
    const SettingsDump dump = dumpSettings(*bytes);
    write(stdout, dump.text);
    if (!dump.problem) return kDone;
    fail(path, *dump.problem);
    return kProblem;
}

// Writes the settings file of the sample world; an existing file is left as it is, so that a
// user's own settings are never lost.
int settingsInit(const QString& examples, const QString& output) {
    if (examples.isEmpty() || output.isEmpty()) {
        fail({}, QStringLiteral("サンプルのフォルダーを --examples で、書き出すファイルを -o で"
                                "指定してください。"));
        return kUsage;
    }
    if (!QFileInfo(examples).isDir()) {
        fail(examples, QStringLiteral("フォルダーがありません。"));
        return kUsage;
    }
    if (QFileInfo::exists(output)) {
        fail(output, QStringLiteral("すでにあるので、書き換えません。"));
        return kUsage;
    }
    return writeAll(output, encodeSettings(exampleSettings(examples))) ? kDone : kUsage;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fareunit-tool"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "運賃表示器シミュレーターのデータファイルを作り、確かめます。\n"
        "  route build ROUTE.csv -o N.hy3  CSV（UTF-8、1行1停留所）から運賃データを作る\n"
        "  route dump N.hy3                運賃データを CSV にして標準出力へ\n"
        "  route check N.hy3               シミュレーターが読み込めるか確かめる\n"
        "  settings dump FILE.in4          設定ファイルの全項目を表示する\n"
        "  settings init --examples DIR -o FILE.in4\n"
        "                                  サンプル（DIR）を使う設定ファイルを新しく作る\n"
        "終了コード: 0 成功、1 ファイルに問題あり、2 引数の誤りか読み書きできない"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("kind"), QStringLiteral("route または settings"));
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("build、dump または check"));
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("読むファイル"));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("route build が書き出す運賃データ"),
                                    QStringLiteral("N.hy3"));
    parser.addOption(output);
    const QCommandLineOption examples(QStringLiteral("examples"),
                                      QStringLiteral("settings init が使うサンプルのフォルダー"),
                                      QStringLiteral("DIR"));
    parser.addOption(examples);
    if (!parser.parse(QCoreApplication::arguments())) {
        fail({}, parser.errorText());
        return kUsage;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        write(stdout, parser.helpText());
        return kDone;
    }
    const QStringList args = parser.positionalArguments();
    const QString command = args.mid(0, 2).join(u' ');
    if (command == QStringLiteral("settings init") && args.size() == 2)
        return settingsInit(parser.value(examples), parser.value(output));
    if (parser.isSet(examples)) {
        fail({}, QStringLiteral("--examples は settings init にだけ使えます。"));
        return kUsage;
    }
    if (args.size() == 3) {
        const QString& file = args[2];
        if (command == QStringLiteral("route build")) return routeBuild(file, parser.value(output));
        if (parser.isSet(output)) {
            fail({}, QStringLiteral("-o は route build にだけ使えます。"));
            return kUsage;
        }
        if (command == QStringLiteral("route dump")) return routeDump(file);
        if (command == QStringLiteral("route check")) return routeCheck(file);
        if (command == QStringLiteral("settings dump")) return settingsDump(file);
    }
    fail({},
         QStringLiteral("使い方: fareunit-tool route build|dump|check FILE [-o OUT] / "
                        "fareunit-tool settings dump FILE / "
                        "fareunit-tool settings init --examples DIR -o OUT（--help で詳しく）"));
    return kUsage;
}
