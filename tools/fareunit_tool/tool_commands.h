#pragma once

#include <vector>

#include "tools/fareunit_tool/tool_command.h"

// The commands of fareunit-tool by family, in the order the tool's --help lists them.
std::vector<ToolCommand> routeCommands();     // route build, dump, check
std::vector<ToolCommand> fromGtfsCommands();  // route from-gtfs
std::vector<ToolCommand> gtfsCommands();      // gtfs routes, stops
std::vector<ToolCommand> tapeCommands();      // tape build, dump
std::vector<ToolCommand> settingsCommands();  // settings dump, init
// render, route sheet, record: handed over to fareunit-picture, which draws the panel
std::vector<ToolCommand> pictureCommands();
std::vector<ToolCommand> remoteCommands();  // remote, drive

// Largest data file the tool reads (route files, CSV, settings, maps): far above any real one,
// and small enough that reading it can never take the machine's memory.
inline constexpr qint64 kMaxDataFileBytes = qint64(256) << 20;
