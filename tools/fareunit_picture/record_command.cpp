#include "tools/fareunit_picture/picture_commands.h"

int recordTrip(const Invocation&) { return kUsage; }
