// The two per-user flags that steer the loading-indicator companion Vesk:
// "Visible" while a lesson page is being prepared, "Nothing" once the
// courseware has ended. The courseware only ever writes them.
#pragma once

#include "common/companion_flag_names.h"

namespace quenlory::velmor {

struct Program;

// Stores "True" or "False" under `key`; a failing write is ignored.
void SaveCompanionFlag(Program& p, const char* key, bool value);

}  // namespace quenlory::velmor
