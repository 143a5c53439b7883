// The reference for fareunit-tool's --help: a Qt Core program that parses the same options with
// QCommandLineParser and prints the same help, doing nothing else.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

// Declares the options and positional arguments, parses the command line once and, if help was
// asked for, writes the generated text to standard output. No file is opened and no command is
// carried out: a command line that parses without the help option ends silently with 0. The
// declarations serve both steps, since the parser checks the arguments against them and builds the
// help from them.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fareunit-tool"));
    QCommandLineParser parser;
    // The line breaks and the padding that aligns the columns are part of the string, so an edit
    // has to keep the alignment by hand.
    parser.setApplicationDescription(QStringLiteral(
        "運賃表示器シミュレーターのデータファイルを作り、確かめます。\n"
        "  route build ROUTE.csv -o N.hy3  CSV（UTF-8、1行1停留所）から運賃データを作る\n"
        "  route dump N.hy3                運賃データを CSV にして標準出力へ\n"
        "  route check N.hy3               シミュレーターが読み込めるか確かめる\n"
        "  route from-gtfs FEED.zip --route ROUTE [--direction 0|1 | --trip TRIP_ID]\n"
        "      [--tickets MAP.csv] [--number N] -o OUTDIR\n"
        "                                  GTFS-JP の系統から運賃データと放送ファイルを作る\n"
        "  settings dump FILE.in4          設定ファイルの全項目を表示する\n"
        "  settings init --examples DIR -o FILE.in4\n"
        "                                  サンプル（DIR）を使う設定ファイルを新しく作る\n"
        "終了コード: 0 成功、1 ファイルに問題あり、2 引数の誤りか読み書きできない"));
    parser.addHelpOption();
    // Positional arguments are declared for the help text only; parse() does not reject a missing
    // or unknown one.
    parser.addPositionalArgument(QStringLiteral("kind"), QStringLiteral("route または settings"));
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("build、dump、check または from-gtfs"));
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("読むファイル"));
    // Two names make one option, so -o and --output set the same value. The third argument names
    // the value in the help and also makes the option require one.
    const QCommandLineOption output(
        {QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("route build が書き出す運賃データ、from-gtfs が書き出すフォルダー"),
        QStringLiteral("OUT"));
    parser.addOption(output);
    const QCommandLineOption examples(QStringLiteral("examples"),
                                      QStringLiteral("settings init が使うサンプルのフォルダー"),
                                      QStringLiteral("DIR"));
    parser.addOption(examples);
    // The option --route and the positional word route do not clash: in "route from-gtfs FEED.zip
    // --route 12", 12 is the option's value and the other three words are positional.
    const QCommandLineOption route(QStringLiteral("route"),
                                   QStringLiteral("from-gtfs: 系統の route_id か route_short_name"),
                                   QStringLiteral("ROUTE"));
    // "0|1" is only the name shown for the value; the parser accepts other text as well.
    const QCommandLineOption direction(
        QStringLiteral("direction"),
        QStringLiteral("from-gtfs: この direction_id の便から停留所の最も多い便を使う"),
        QStringLiteral("0|1"));
    const QCommandLineOption trip(QStringLiteral("trip"),
                                  QStringLiteral("from-gtfs: 停留所の並びを取る便の trip_id"),
                                  QStringLiteral("TRIP_ID"));
    const QCommandLineOption tickets(
        QStringLiteral("tickets"),
        QStringLiteral("from-gtfs: 停留所ごとの整理券番号（列 stop_id, ticket_number の CSV）"),
        QStringLiteral("MAP.csv"));
    const QCommandLineOption number(
        QStringLiteral("number"),
        QStringLiteral("from-gtfs: ファイル名にする系統番号（route_short_name の代わり）"),
        QStringLiteral("N"));
    const QList<QCommandLineOption> gtfsOptions{route, direction, trip, tickets, number};
    parser.addOptions(gtfsOptions);
    // parse() only reports failure, for instance on an unknown option or a missing value, where
    // process() would print a message and exit by itself. That is why the help option is handled
    // by hand below.
    if (!parser.parse(QCoreApplication::arguments())) return 2;
    if (parser.isSet(QStringLiteral("help"))) {
        // Written as UTF-8 bytes with an explicit length, so the Japanese text does not pass
        // through a locale conversion.
        const QByteArray text = parser.helpText().toUtf8();
        std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
    }
    return 0;
}
