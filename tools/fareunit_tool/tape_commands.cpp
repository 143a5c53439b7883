// tape build and tape dump: announcement files (Ntp.csv) to and from a spreadsheet's CSV.

#include "sound/tape_file.h"
#include "tools/fareunit_tool/csv_build_input.h"
#include "tools/fareunit_tool/tape_csv.h"
#include "tools/fareunit_tool/tool_commands.h"

namespace {

// Writing is the last step, after the whole CSV was read and checked, so a fault in a late row
// does not leave a half-made tape behind.
int tapeBuild(const Invocation& call) {
    const std::optional<CsvBuildInput> input = readCsvBuildInput(call);
    if (!input) return kUsage;
    const QString& shown = input->shown;
    const TapeCsv tape = tapeFromCsv(input->bytes, input->encoding);
    // This has to come before the test for an empty tape: tapeFromCsv clears the entries when
    // there is a problem, and the user would be told of an empty tape instead of the faulty line.
    if (!reportCsvRead(call, *input, tape.decoded, tape.problem)) return kProblem;
    if (tape.entries.empty()) {
        call.io.error(shown, QStringLiteral("放送文が 1 件もありません（空の放送用データは"
                                            "シミュレーターが読み込みません）。"));
        return kProblem;
    }
    // A failed write gives status 2, since status 1 is kept for faults in the data.
    return call.io.write(input->output, encodeTapeFile(tape.entries)) ? kDone : kUsage;
}

// Taking the first file without a test relies on minFiles being 1 in the table below, which
// runCommand checks before it calls this.
int tapeDump(const Invocation& call) {
    const QString& path = call.files.first();
    const std::optional<QByteArray> bytes = call.io.read(path, kMaxDataFileBytes);
    if (!bytes) return kUsage;
    // A file over the general read limit already ended above with status 2. One that could be read
    // but is over the tape limit is a fault of the data, hence status 1. The shift by 20 bits
    // turns the limit from bytes into units of 1048576.
    if (bytes->size() > kMaxTapeFileBytes) {
        call.io.error(
            shownPath(path),
            QStringLiteral("%1 MB を超えています。シミュレーターはこのファイルを読み込みま"
                           "せん。")
                .arg(kMaxTapeFileBytes >> 20));
        return kProblem;
    }
    const TapeFileContents contents = readTapeFile(*bytes);
    if (contents.error != TapeFileError::None) {
        const QString where =
            contents.line > 0 ? QStringLiteral("%1 行: ").arg(contents.line) : QString();
        call.io.error(shownPath(path), where + tapeFileErrorText(contents.error) +
                                           QStringLiteral("シミュレーターはこのファイルを読み込みま"
                                                          "せん。"));
        return kProblem;
    }
    return call.io.write(QStringLiteral("-"),
                         tapeToCsv(contents.entries, call.isSet(QStringLiteral("excel"))))
               ? kDone
               : kUsage;
}

}  // namespace

// The fields are filled by position and must keep the order of ToolCommand. The empty list after
// the options is repeatable, so a second -o is refused; the two ones after it are minFiles and
// maxFiles, exactly one file.
std::vector<ToolCommand> tapeCommands() {
    return {
        {QStringLiteral("tape build"),
         QStringLiteral("NN.csv -o NNtp.csv [--encoding CODE]"),
         QStringLiteral("CSV（1 行 1 放送）から放送用データを作る"),
         QStringLiteral(
             "CSV（1 行に 1 放送: 放送文、データ送り、サウンド。フラグを省けば 0）から\n"
             "放送用データ（NNtp.csv、コードページ932、改行 CR LF）を作ります。NN.csv が - なら\n"
             "標準入力から読みます。文字コードは UTF-8（BOM はあってもなくてもよい）を先に\n"
             "試し、UTF-8 でなければコードページ932（Shift_JIS）として読みます。1 行目は、\n"
             "2 列目が数でなければ見出しとして読み飛ばします。\n"
             "問題のある行があれば、その行と列を示して何も書きません。"),
         {QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")},
                             QStringLiteral("書き出す放送用データ（- で標準出力）"),
                             QStringLiteral("NNtp.csv")),
          csvEncodingOption()},
         {},
         1,
         1,
         tapeBuild},
        {QStringLiteral("tape dump"),
         QStringLiteral("NNtp.csv [--excel]"),
         QStringLiteral("放送用データを CSV にして標準出力へ"),
         QStringLiteral("放送用データを tape build が読む CSV（UTF-8、改行 LF、見出し付き）にして\n"
                        "標準出力へ書きます。シミュレーターが読み込まないファイルは、その行と\n"
                        "わけを示して終了コード 1 で終わります。"),
         {QCommandLineOption(
             QStringLiteral("excel"),
             QStringLiteral("Excel が開ける形で書く（UTF-8 の BOM 付き、改行 CR LF）"))},
         {},
         1,
         1,
         tapeDump},
    };
}
