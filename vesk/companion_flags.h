// How the indicator reads the flags the courseware writes for it.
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

// Only the exact "True" sets a flag; anything else, missing included
// ("true", "1"), leaves it unset and the indicator waiting. `section` is the
// course's own (common::CompanionSection).
CompanionFlags ReadCompanionFlags(platform::UserSettingsStore& store, const std::string& section);

}  // namespace quenlory::vesk
