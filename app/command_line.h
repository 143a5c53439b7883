#pragma once

#include <QString>
#include <optional>

// The program's own options, read before any window or display: "--help" and "--version" print
// to standard output and end the run. Any other argument is ignored, as the unit's program
// ignores it.
struct CommandLineAnswer {
    QString output;  // what goes to standard output
    int status = 0;  // the exit status
};

// The answer to the first "--help" or "--version" among the arguments (argv[0] aside), or none
// when the simulator is to start. settingsPath is where the settings file lives, for the help.
std::optional<CommandLineAnswer> answerCommandLine(int argc, const char* const* argv,
                                                   const QString& settingsPath);
