// settings dump and settings init: every field of a settings file, and the settings file of the
// sample world.

#include <QFileInfo>

#include "platform/cp932.h"
#include "settings/settings_file.h"
#include "tools/fareunit_tool/settings_dump.h"
#include "tools/fareunit_tool/settings_init.h"
#include "tools/fareunit_tool/tool_commands.h"

namespace {

int settingsDump(const Invocation& call) {
    const QString& path = call.files.first();
    const std::optional<QByteArray> bytes = call.io.read(path, kMaxDataFileBytes);
    if (!bytes) return kUsage;
    const SettingsDump dump = dumpSettings(*bytes);
    call.io.out(dump.text);
    for (const QString& warning : dump.warnings) call.io.warn(shownPath(path), warning);
    if (!dump.problem) return kDone;
    call.io.error(shownPath(path), *dump.problem);
    return kProblem;
}

// Writes the settings file of the sample world; an existing file is left as it is, so that a
// user's own settings are never lost.
int settingsInit(const Invocation& call) {
    const QString examples = call.value(QStringLiteral("examples"));
    const QString output = call.value(QStringLiteral("output"));
    if (examples.isEmpty() || output.isEmpty()) {
        call.io.error({}, QStringLiteral("サンプルのフォルダーを --examples で、書き出すファイルを "
                                         "-o で指定してください。"));
        return kUsage;
    }
    if (!QFileInfo(examples).isDir()) {
        call.io.error(examples, QStringLiteral("フォルダーがありません。"));
        return kUsage;
    }
    if (QFileInfo::exists(output)) {
        call.io.error(output, QStringLiteral("すでにあるので、書き換えません。"));
        return kUsage;
    }
    // The settings file keeps its paths in code page 932: a folder it cannot name unchanged
    // would be written as another folder, or none.
    if (const QString named = cp932::namedUnheldCharacters(QFileInfo(examples).absoluteFilePath());
        !named.isEmpty()) {
        call.io.error(examples, QStringLiteral("設定ファイルに保存できない文字がパスにあるため、"
                                               "使えません（使えない文字：%1）。")
                                    .arg(named));
        return kUsage;
    }
    // A folder without any of the sample files is not the sample world: a settings file of
    // paths that lead nowhere would only load a simulator that finds nothing.
    QStringList missing;
    const QStringList files = exampleFiles(examples);
    for (const QString& file : files)
        if (!QFileInfo::exists(file)) missing << file;
    if (missing.size() == files.size()) {
        call.io.error(examples,
                      QStringLiteral("サンプルのフォルダーではありません（routes、sounds、"
                                     "plugins、pictures のどれもありません）。"));
        return kUsage;
    }
    for (const QString& file : missing)
        call.io.warn(file, QStringLiteral("ありません。設定にはこのまま書きます。"));
    return call.io.write(output, encodeSettings(exampleSettings(examples))) ? kDone : kUsage;
}

}  // namespace

std::vector<ToolCommand> settingsCommands() {
    return {
        {QStringLiteral("settings dump"),
         QStringLiteral("FILE.in4"),
         QStringLiteral("設定ファイルの全項目を表示する"),
         QStringLiteral(
             "設定ファイル（.in4）の全項目を、ファイルの順に 1 行 1 項目で標準出力へ書きます。\n"
             "オプション画面の項目はコントロール名で示し、# の後に画面の見出しを添えます。\n"
             "途中で終わっているファイルや、シミュレーターが読み込まない値（0 か 1 でない\n"
             "チェックボックスなど）のあるファイルは、その項目までを書いて終了コード 1 で\n"
             "終わります（運賃データなど、設定ファイルでないファイルはこうなります）。"),
         {},
         {},
         1,
         1,
         settingsDump},
        {QStringLiteral("settings init"),
         QStringLiteral("--examples DIR -o FILE.in4"),
         QStringLiteral("サンプル（DIR）を使う設定ファイルを新しく作る"),
         QStringLiteral(
             "同梱のサンプル（DIR の routes、sounds、pictures、plugins）を使う設定ファイルを\n"
             "新しく作ります。すでにあるファイルは書き換えません。"),
         {QCommandLineOption(QStringLiteral("examples"), QStringLiteral("サンプルのフォルダー"),
                             QStringLiteral("DIR")),
          QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")},
                             QStringLiteral("書き出す設定ファイル"), QStringLiteral("FILE.in4"))},
         {},
         0,
         0,
         settingsInit},
    };
}
