#include "tools/fareunit_picture/picture_commands.h"

int drawRouteSheet(const Invocation&) { return kUsage; }
