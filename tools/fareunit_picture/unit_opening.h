#pragma once

#include <memory>
#include <optional>

#include "tools/fareunit_picture/headless_unit.h"
#include "tools/fareunit_tool/tool_command.h"

// The simulator over --settings with the command's route loaded, or nothing when a file is
// missing or refused (said on stderr; status in exitStatus).
std::unique_ptr<HeadlessUnit> openUnitWithRoute(const Invocation& call, int& exitStatus);

// --scale: 1 unless given; nothing (said on stderr) when it is not 1 to 8.
std::optional<int> scaleOf(const Invocation& call);

// -o, said on stderr when it is missing.
std::optional<QString> outputOf(const Invocation& call);

// The picture as PNG bytes.
QByteArray pngBytes(const QImage& image);
