// The two flags the courseware keeps for its loading indicator in the
// per-user settings store, and how the indicator reads them. The courseware
// only writes them; the indicator only reads them.
#pragma once

#include <string>

#include "common/companion_flag_names.h"
#include "platform/api/user_settings.h"

namespace quenlory::vesk {

using common::kCompanionApp;
using common::kCompanionNothing;
using common::kCompanionOwner;
using common::kCompanionSection;
using common::kCompanionTrue;
using common::kCompanionVisible;

struct CompanionFlags {
  bool visible = false;
  bool nothing = false;
  std::string owner;  // the courseware's process; empty when none is written
};

// A flag is set only by the exact text the courseware writes, "True". A
// store, file or key that is not there yet, and any other text ("False",
// "true", "1"), leaves it unset: the indicator stays hidden and keeps waiting.
// The owner is read as it is written.
// `section` is the course's own (common::CompanionSection of its folder).
CompanionFlags ReadCompanionFlags(platform::UserSettingsStore& store, const std::string& section);

}  // namespace quenlory::vesk
