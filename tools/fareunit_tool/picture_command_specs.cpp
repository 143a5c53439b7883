/*
 * Describes three picture commands as plain data: the name, usage line, help text, options and
 * number of files each one takes. The last field of each entry, the function that runs it, is left
 * empty here. pictureCommands takes the list and puts handOver in that field, so an entry cannot
 * be run straight from this list. The small helpers build the options that more than one command
 * takes, which keeps their names and wording the same.
 */
#include "tools/fareunit_tool/picture_command_specs.h"

namespace {

// Used by all three commands. The third argument names a value, which is what makes Qt expect one
// after the option; an option built without it, such as --pdf or --tape, is a plain switch.
QCommandLineOption settingsOption() {
    return QCommandLineOption(
        QStringLiteral("settings"),
        QStringLiteral("パネルの見た目を取る設定ファイル（省略時は初めての起動の既定値）"),
        QStringLiteral("FILE.in4"));
}

// Shared by render and record; route sheet does not take it. The range and the default stand only
// in the help text: the option carries no default value and takes any text, so whoever reads it
// must apply both.
QCommandLineOption scaleOption() {
    return QCommandLineOption(QStringLiteral("scale"),
                              QStringLiteral("1 画素を N × N 画素にする（1〜8、既定 1）"),
                              QStringLiteral("N"));
}

// The description and the value name are parameters because each command writes a different kind
// of file. Both spellings belong to one option, so looking up either name finds a value given as
// -o or as --output.
QCommandLineOption outputOption(const QString& text, const QString& value) {
    return QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")}, text, value);
}

}  // namespace

std::vector<ToolCommand> pictureCommandSpecs() {
    // The fields are filled by position, so a change to the order in ToolCommand must be followed
    // here. The two numbers are the least and the most files accepted: 1 and 1 mean exactly one
    // route.
    return {
        {QStringLiteral("render"),
         QStringLiteral("ROUTE.hy3 [--stop K] -o PANEL.png"),
         QStringLiteral("停留所 K での運賃表示器を画像にする"),
         QStringLiteral(
             "系統を区間 1 から読み込んで停留所 K まで送ったときの運賃表示器を、シミュレーター\n"
             "の画面と同じ画素で PNG に書きます（運賃、情報表示、「次は」付きの停留所名の\n"
             "スクロールの始め、整理券番号、バックライトの絵）。画面は要りません。\n"
             "--after で、着いてからその秒数だけ表示の時計（1 秒 48 コマ）を進めた所を描きます。\n"
             "ROUTE.hy3 の名前（12.hy3 なら系統 12）が系統番号で、同じフォルダーの案内ファイル\n"
             "も読まれます。ROUTE.hy3 が - なら標準入力から系統 0 として読み、-o - なら標準出力\n"
             "へ書きます。\n"
             "描くのは同じフォルダーの fareunit-picture です。"),
         {QCommandLineOption(QStringLiteral("stop"),
                             QStringLiteral("停留所の番号（1 から、既定 1）"), QStringLiteral("K")),
          QCommandLineOption(
              QStringLiteral("after"),
              QStringLiteral("停留所に着いて SECONDS 秒後の表示（スクロールが進む）"),
              QStringLiteral("SECONDS")),
          outputOption(QStringLiteral("書き出す PNG（- で標準出力）"), QStringLiteral("PANEL.png")),
          settingsOption(), scaleOption()},
         {},
         1,
         1,
         {}},
        {QStringLiteral("route sheet"),
         QStringLiteral("ROUTE.hy3 -o SHEET.png"),
         QStringLiteral("全停留所の表示と運賃表を 1 枚の画像にする"),
         QStringLiteral(
             "系統の停留所を順に小さな運賃表示器で並べ（下に番号と名前）、横に運賃表（乗った\n"
             "整理券番号 × 降りる停留所、金額で色分け、表示されない所は空白）を描きます。\n"
             "印: ▼ 前の停留所より安くなる運賃（同じ整理券番号）、半 停留所名に半角文字\n"
             "（表示が 1 バイトずつに分かれます）。\n"
             "--pdf で PNG の代わりに PDF を書きます。"),
         {outputOption(QStringLiteral("書き出す画像（- で標準出力）"), QStringLiteral("SHEET.png")),
          QCommandLineOption(QStringLiteral("pdf"), QStringLiteral("PDF で書く")),
          settingsOption()},
         {},
         1,
         1,
         {}},
        {QStringLiteral("record"),
         QStringLiteral("ROUTE.hy3 -o TRIP.mp4"),
         QStringLiteral("系統を走る運賃表示器を音付きの動画にする"),
         QStringLiteral(
             "運賃表示器が停留所を順に送る様子を動画にします。各停留所を --hold 秒（既定 8）\n"
             "映し、その間の停留所名のスクロールと止まりは設定のとおりです。データ送りの音は\n"
             "音声トラックに混ぜます。--tape では案内ファイルの「送り」を 1 回ずつ押して進め\n"
             "（その放送前の音と読み上げも入ります。データ送りはその行の指定どおり）、--to の\n"
             "停留所に着くまで続けます。表示器の 1 秒 48 コマで仮想の時計で描くので、どの機械で\n"
             "も同じ結果になり、実時間より速く済みます。\n"
             "出力の拡張子で形式が決まります: .mp4（H.264 と AAC）、.webp と .apng（音なしの\n"
             "動く画像）。端末では進み具合を表示します（-q で出さない）。\n"
             "FFmpeg のライブラリ（libavcodec など）を入れて作ったときだけ使えます。"),
         {outputOption(QStringLiteral("書き出す動画（.mp4、.webp、.apng）"),
                       QStringLiteral("TRIP.mp4")),
          QCommandLineOption(QStringLiteral("from"), QStringLiteral("最初の停留所の番号（既定 1）"),
                             QStringLiteral("K")),
          QCommandLineOption(QStringLiteral("to"),
                             QStringLiteral("最後の停留所の番号（既定 最後の停留所）"),
                             QStringLiteral("L")),
          QCommandLineOption(
              QStringLiteral("tape"),
              QStringLiteral("案内ファイルの「送り」で進める（放送前の音と読み上げ付き）")),
          QCommandLineOption(QStringLiteral("hold"), QStringLiteral("1 停留所を映す秒数（既定 8）"),
                             QStringLiteral("SECONDS")),
          settingsOption(), scaleOption()},
         {},
         1,
         1,
         {}},
    };
}
