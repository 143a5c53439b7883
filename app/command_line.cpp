/*
 * Scans the arguments once and returns finished text instead of printing it, so that the caller
 * does the output and ends the run.
 */
#include "app/command_line.h"

#include <QDir>
#include <cstring>

namespace {

QString versionText() { return QStringLiteral("fareunit " FAREUNIT_VERSION "\n"); }

QString helpText(const QString& settingsPath) {
    // The version is joined in at compile time, so FAREUNIT_VERSION must be a string literal;
    // arg() then fills %1 with the path.
    return QStringLiteral(
               "fareunit " FAREUNIT_VERSION
               " - 路線バスの運賃表示器のシミュレーター\n"
               "\n"
               "使い方: fareunit [--help | --version]\n"
               "  --help     この説明を表示して終了します。\n"
               "  --version  版を表示して終了します。\n"
               "ほかの引数は受け付けません (与えても無視します)。\n"
               "\n"
               "設定は実行ファイルと同じフォルダーの、実行ファイルの名前に \".in4\" を付けた"
               "ファイルに保存されます:\n"
               "  %1\n"
               "同じ設定ファイルのシミュレーターが既に起動していれば、その窓を前面に出して"
               "終了します。\n"
               "起動中のシミュレーターは fareunit-tool remote と fareunit-tool drive で"
               "操作できます。\n")
        .arg(QDir::toNativeSeparators(settingsPath));
}

}  // namespace

std::optional<CommandLineAnswer> answerCommandLine(int argc, const char* const* argv,
                                                   const QString& settingsPath) {
    // Whole, case-sensitive matches only, and the first one wins: "--version --help" gives the
    // version, while "--help=x" matches nothing and the simulator starts.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) return CommandLineAnswer{helpText(settingsPath)};
        if (std::strcmp(argv[i], "--version") == 0) return CommandLineAnswer{versionText()};
    }
    return std::nullopt;
}
