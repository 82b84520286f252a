// The courseware's side of Vesk's flags: it only writes them, in its own
// folder's section (common::CompanionSection).
#pragma once

#include "common/companion_flag_names.h"

namespace quenlory::velmor {

struct Session;

// Stores "True" or "False" under `key`; a failing write is ignored.
void SaveCompanionFlag(Session& p, const char* key, bool value);
// Names this process "Owner", so an indicator outliving its courseware ends.
void SaveCompanionOwner(Session& p);

}  // namespace quenlory::velmor
