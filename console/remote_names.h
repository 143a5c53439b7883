#pragma once

#include <QString>
#include <string_view>

// The names a running simulator answers to on the user's session bus, shared by the simulator
// and its command-line client (Qt Core only, so that fareunit-tool links it without windows).
namespace remote {

// Every simulator's bus name begins with this; the rest is made from its settings file.
inline constexpr char kServicePrefix[] = "jp.fareunit.Simulator.s";
// The console's object and its interface.
inline constexpr char kConsolePath[] = "/Console";
inline constexpr char kConsoleInterface[] = "jp.fareunit.Console";
// The application's object: brings the windows to the front.
inline constexpr char kSimulatorPath[] = "/Simulator";
inline constexpr char kSimulatorInterface[] = "jp.fareunit.Simulator";

// The errors the console answers with.
inline constexpr char kUnknownCommand[] = "jp.fareunit.Error.UnknownCommand";
inline constexpr char kNotAvailable[] = "jp.fareunit.Error.NotAvailable";
inline constexpr char kBadArgument[] = "jp.fareunit.Error.BadArgument";

// The bus name of the simulator of a settings file: one per file, the same whatever path
// reaches it (its folder is resolved through links when the folder exists).
QString serviceName(const QString& settingsPath);

// The method of a console command: "step.next" is StepNext, "keypad.0" Keypad0.
QString methodName(std::string_view commandId);

}  // namespace remote
