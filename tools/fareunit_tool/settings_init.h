#pragma once

// `settings init` writes the sample world's settings, which the simulator's first start writes
// too: exampleSettings and exampleFiles live with the settings file.
#include "settings/example_settings.h"
