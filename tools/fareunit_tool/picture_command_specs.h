#pragma once

#include <vector>

#include "tools/fareunit_tool/tool_command.h"

// render, route sheet and record as their command lines read, without what runs them: the
// panel is drawn by fareunit-picture, beside the tool, which gives each its work; the tool hands
// these commands over to it (pictureCommands in tool_commands.h).
std::vector<ToolCommand> pictureCommandSpecs();

// The program that draws them, looked for in the tool's own folder.
inline constexpr char kPictureProgram[] = "fareunit-picture";
