#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "tools/fareunit_tool/tool_io.h"

// Exit status of every command: 0 done; 1 the file or the data has a problem (named on stderr,
// or listed by check); 2 the command line was wrong or a file could not be read or written.
enum ToolExit { kDone = 0, kProblem = 1, kUsage = 2 };

// What a command was given: its file arguments, its options and where it speaks.
struct Invocation {
    QStringList files;
    const QCommandLineParser& parser;
    const ToolIo& io;

    bool isSet(const QString& option) const { return parser.isSet(option); }
    QString value(const QString& option) const { return parser.value(option); }
    QStringList values(const QString& option) const { return parser.values(option); }
};

// One command of fareunit-tool ("route build"), with what its --help says.
struct ToolCommand {
    QString words;     // "route build"
    QString synopsis;  // the arguments after the words: "ROUTE.csv -o N.hy3"
    QString summary;   // one line for the list of commands
    QString help;      // what the command does, for its own --help; may be several lines
    QList<QCommandLineOption> options;
    QStringList repeatable;  // options that may be given more than once (others refused then)
    int minFiles = 1;        // file arguments after the words
    int maxFiles = 1;        // -1: any number
    std::function<int(const Invocation&)> run;
};

// Runs fareunit-tool with its command line (the program's name first): the command the first
// words name, or the tool's own --help and --version. Returns the exit status.
int runTool(const QStringList& arguments, const std::vector<ToolCommand>& commands);

// The help of the whole tool and of one command, as --help prints them.
QString toolHelp(const std::vector<ToolCommand>& commands);
QString commandHelp(const ToolCommand& command);

// A whole number from low to high, for an option's value.
std::optional<int> wholeNumber(const QString& text, int low, int high);
