/*
 * Finds the command that a command line names, checks the options and file arguments against its
 * ToolCommand and runs it. runTool handles the tool's own options and the choice of command;
 * runCommand parses the line and passes the result to the command's run as an Invocation. The help
 * texts are built from the same ToolCommand entries, so a new entry in the list brings its parsing
 * and its help with it. A command line refused here ends with kUsage before run is called.
 */
#include "tools/fareunit_tool/tool_command.h"

#include <algorithm>

namespace {

const QString kTool = QStringLiteral("fareunit-tool");

QCommandLineOption quietOption() {
    return QCommandLineOption({QStringLiteral("q"), QStringLiteral("quiet")},
                              QStringLiteral("警告と経過の表示を出さない（エラーは出す）"));
}

QCommandLineOption helpOption() {
    return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                              QStringLiteral("このコマンドの説明を表示する"));
}

QString dashed(const QString& name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// Gives, for example, "-o, --output NNtp.csv"; an option without a value name ends after its
// names.
QString optionLabel(const QCommandLineOption& o) {
    QStringList names;
    for (const QString& n : o.names()) names << dashed(n);
    QString label = names.join(QStringLiteral(", "));
    if (!o.valueName().isEmpty()) label += QStringLiteral(" ") + o.valueName();
    return label;
}

// Rows of "  label  text", the texts lined up in one column.
QString table(const QList<std::pair<QString, QString>>& rows) {
    // Measured in terminal columns, not characters, because the labels can hold Japanese text.
    int width = 0;
    for (const auto& [label, text] : rows) width = std::max(width, displayWidth(label));
    // The cap keeps one long label from pushing all the texts to the right. A label wider than 36
    // gets its own line, and its text starts on the next one at the shared column: 2 + 36 + 2 = 40
    // spaces in.
    width = std::min(width, 36);
    QString out;
    for (const auto& [label, text] : rows) {
        if (displayWidth(label) > width)
            out += QStringLiteral("  ") + label + QStringLiteral("\n  ") +
                   QString(width + 2, u' ') + text + u'\n';
        else
            out +=
                QStringLiteral("  ") + padded(label, width) + QStringLiteral("  ") + text + u'\n';
    }
    return out;
}

QString usageLine(const ToolCommand& c) {
    return kTool + u' ' + c.words + (c.synopsis.isEmpty() ? QString() : u' ' + c.synopsis);
}

QString helpHint(const QString& words) {
    return QStringLiteral("（%1 %2--help で使い方を表示）")
        .arg(kTool, words.isEmpty() ? QString() : words + u' ');
}

// The parser's complaint in Japanese: it names the option, as Qt's own text does in English.
QString parseErrorText(const QCommandLineParser& parser, const QStringList& arguments) {
    // Qt gives these names without their dashes, so dashed puts them back.
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        QStringList shown;
        for (const QString& n : unknown) shown << dashed(n);
        return QStringLiteral("このコマンドにない指定です: %1")
            .arg(shown.join(QStringLiteral(", ")));
    }
    // Qt names the option as it was written ("-o", "--output") in its English text.
    const QString english = parser.errorText();
    for (const QString& a : arguments) {
        // Cuts off a value joined with "=", so --quiet=1 is looked up as --quiet, the form Qt puts
        // between quotes.
        const QString name = a.section(u'=', 0, 0);
        if (!name.startsWith(u'-') || name == QStringLiteral("-") ||
            !english.contains(u'\'' + name + u'\''))
            continue;
        // This depends on the wording of Qt's untranslated messages. If neither beginning fits,
        // the loop runs out and the general sentence below is given.
        if (english.startsWith(QStringLiteral("Missing value")))
            return QStringLiteral("指定 %1 の後に値が要ります。").arg(name);
        if (english.startsWith(QStringLiteral("Unexpected value")))
            return QStringLiteral("指定 %1 は値を取りません。").arg(name);
    }
    return QStringLiteral("コマンドラインを読めません。");
}

// Takes the whole command line with the program's name, as QCommandLineParser::parse expects;
// wordCount says how many words name the command.
int runCommand(const ToolCommand& command, const QStringList& arguments, int wordCount) {
    QCommandLineParser parser;
    // Lets short options be joined: -qh means -q -h.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.addOptions(command.options);
    parser.addOption(quietOption());
    parser.addOption(helpOption());
    ToolIo io;
    // Unlike process(), parse() neither prints nor exits, so the message and the exit status stay
    // in the tool's hands.
    if (!parser.parse(arguments)) {
        io.error({}, parseErrorText(parser, arguments) + helpHint(command.words));
        return kUsage;
    }
    // Comes before the file arguments are counted, so that "tape build --help" works without a
    // file.
    if (parser.isSet(QStringLiteral("help"))) {
        io.out(commandHelp(command));
        return kDone;
    }
    io.setQuiet(parser.isSet(QStringLiteral("quiet")));
    // QCommandLineParser::value gives the last of several values, so without this check an earlier
    // -o would be dropped silently. Options that take no value may be repeated.
    for (const QCommandLineOption& o : command.options) {
        // The last name of an option is the one that repeatable must list: output for -o,
        // --output. The parser counts values under all its names, so "-o a --output b" makes two.
        const QString& name = o.names().constLast();
        if (!o.valueName().isEmpty() && !command.repeatable.contains(name) &&
            parser.values(name).size() > 1) {
            io.error({}, QStringLiteral("指定 %1 が %2 回あります。1 回だけ指定してください。")
                             .arg(dashed(o.names().constFirst()))
                             .arg(parser.values(name).size()));
            return kUsage;
        }
    }
    // The positional arguments begin with the command's words. For "tape build NN.csv" they are
    // tape, build and NN.csv, and dropping two leaves the file.
    const QStringList files = parser.positionalArguments().mid(wordCount);
    // A negative maxFiles sets no upper limit.
    if (command.maxFiles >= 0 && files.size() > command.maxFiles) {
        io.error({},
                 QStringLiteral("余分な引数です: %1").arg(files.mid(command.maxFiles).join(u' ')) +
                     helpHint(command.words));
        return kUsage;
    }
    if (files.size() < command.minFiles) {
        io.error({}, QStringLiteral("引数が足りません。使い方: %1").arg(usageLine(command)));
        return kUsage;
    }
    // Invocation refers to the parser and io of this function, so a command must not keep it after
    // run returns.
    return command.run(Invocation{files, parser, io});
}

}  // namespace

// Both bounds are allowed values. ok has to be tested because toInt gives 0 on failure, and 0 may
// lie within the range.
std::optional<int> wholeNumber(const QString& text, int low, int high) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok || value < low || value > high) return std::nullopt;
    return value;
}

QString toolHelp(const std::vector<ToolCommand>& commands) {
    QList<std::pair<QString, QString>> rows;
    for (const ToolCommand& c : commands)
        rows.append({c.words + (c.synopsis.isEmpty() ? QString() : u' ' + c.synopsis), c.summary});
    // arg is applied to the fixed text before the table is joined on, so a percent sign in a
    // command's summary stays as written.
    return QStringLiteral(
               "%1: 運賃表示器シミュレーターのデータファイルを作り、確かめます。\n\n"
               "使い方: %1 コマンド [ファイル] [指定]\n\nコマンド:\n")
               .arg(kTool) +
           table(rows) + QStringLiteral("\nどのコマンドにも使える指定:\n") +
           table({{optionLabel(quietOption()), quietOption().description()},
                  {optionLabel(helpOption()), QStringLiteral("そのコマンドの説明を表示する")}}) +
           QStringLiteral(
               "\n%1 --version でこのツールの版を表示します。\n"
               "ファイルの代わりに - を書くと、標準入力から読むか標準出力へ書きます。\n"
               "終了コード: 0 成功、1 ファイルかデータに問題あり、"
               "2 コマンドラインの誤りか読み書きできない\n")
               .arg(kTool);
}

QString commandHelp(const ToolCommand& c) {
    QList<std::pair<QString, QString>> rows;
    for (const QCommandLineOption& o : c.options) rows.append({optionLabel(o), o.description()});
    rows.append({optionLabel(quietOption()), quietOption().description()});
    rows.append({optionLabel(helpOption()), helpOption().description()});
    // A line end is added only where the help lacks one, so one empty line stands before the
    // options either way.
    return QStringLiteral("使い方: ") + usageLine(c) + QStringLiteral("\n\n") + c.help +
           (c.help.endsWith(u'\n') ? QString() : QStringLiteral("\n")) +
           QStringLiteral("\n指定:\n") + table(rows);
}

// Recognises --help and --version only as the first argument; after a command's words, the options
// are left to runCommand.
int runTool(const QStringList& arguments, const std::vector<ToolCommand>& commands) {
    const ToolIo io;
    const QStringList args = arguments.mid(1);
    if (args.isEmpty()) {
        io.error({}, QStringLiteral("コマンドを指定してください。") + helpHint({}));
        return kUsage;
    }
    if (args.first() == QStringLiteral("-h") || args.first() == QStringLiteral("--help")) {
        if (args.size() > 1) {
            io.error({}, QStringLiteral("余分な引数です: %1").arg(args.mid(1).join(u' ')));
            return kUsage;
        }
        io.out(toolHelp(commands));
        return kDone;
    }
    if (args.first() == QStringLiteral("--version")) {
        if (args.size() > 1) {
            io.error({}, QStringLiteral("余分な引数です: %1").arg(args.mid(1).join(u' ')));
            return kUsage;
        }
        io.out(QStringLiteral("%1 %2\n").arg(kTool, QStringLiteral(FAREUNIT_VERSION)));
        return kDone;
    }
    // An option ahead of the command is refused, so "-q tape build" fails. runCommand relies on
    // the words standing first when it drops wordCount arguments.
    if (args.first().startsWith(u'-')) {
        io.error({}, QStringLiteral("最初にコマンドを書いてください: %1").arg(args.first()) +
                         helpHint({}));
        return kUsage;
    }
    const QString first = args.first();
    // Stays empty when there is just one argument, which rules out the two-word search.
    const QString two = args.size() > 1 ? first + u' ' + args[1] : QString();
    // Two-word names are tried first; otherwise a command named by the first word alone would take
    // the second word as a file.
    for (const ToolCommand& c : commands)
        if (!two.isEmpty() && c.words == two) return runCommand(c, arguments, 2);
    for (const ToolCommand& c : commands)
        if (c.words == first) return runCommand(c, arguments, 1);
    // Collects the second words of the family, so for "tape" it holds build and dump.
    QStringList under;
    for (const ToolCommand& c : commands)
        if (c.words.startsWith(first + u' ')) under << c.words.section(u' ', 1);
    if (!under.isEmpty()) {
        const QString list = under.join(QStringLiteral("、"));
        // "tape" alone or "tape --help" is told that a word is missing; "tape bild" is told that
        // there is no such command. Both get the list.
        if (args.size() < 2 || args[1].startsWith(u'-'))
            io.error({},
                     QStringLiteral("%1 の後にコマンドを書いてください（%2）。").arg(first, list));
        else
            io.error({}, QStringLiteral("コマンド「%1」はありません。%2 のコマンドは %3 です。")
                             .arg(two, first, list));
        return kUsage;
    }
    io.error({}, QStringLiteral("コマンド「%1」はありません。").arg(first) + helpHint({}));
    return kUsage;
}
