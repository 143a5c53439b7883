// Compiled, not run: the misspelt name must not build.
#include "options/option_table.h"

#ifdef MISSPELT
constexpr OptionId kId = opt("Check3(O)");
#else
constexpr OptionId kId = opt("Check3(0)");
#endif
static_assert(kId.row().control.size() == 9);
