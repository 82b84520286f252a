// The two per-user flags that steer the loading-indicator companion Vesk:
// "Visible" while a lesson page is being prepared, "Nothing" once the
// courseware has ended; and "Owner", the courseware's process. The
// courseware only ever writes them, in the section of its own program folder
// (common::CompanionSection).
#pragma once

#include "common/companion_flag_names.h"

namespace quenlory::velmor {

struct Session;

// Stores "True" or "False" under `key`; a failing write is ignored.
void SaveCompanionFlag(Session& p, const char* key, bool value);
// Stores this process as the indicator's owner ("Owner"), so that an
// indicator outliving its courseware, or left from an earlier start, ends.
void SaveCompanionOwner(Session& p);

}  // namespace quenlory::velmor
