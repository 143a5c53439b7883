#pragma once

#include "tools/fareunit_tool/tool_command.h"

// What fareunit-picture runs for each picture command.
int renderPanel(const Invocation& call);     // render
int drawRouteSheet(const Invocation& call);  // route sheet
int recordTrip(const Invocation& call);      // record

// The display's own frame rate: the virtual clock of render --after and of record moves in
// frames of 1/48 s.
inline constexpr int kDisplayFramesPerSecond = 48;
