/*
 * Writes the companion's settings under one application and section name, each inside a Step so
 * that a failed write does not stop the caller.
 */
#include "velmor/shell/companion_flags.h"

#include "common/failures.h"
#include "velmor/shell/program.h"

namespace quenlory::velmor {

void SaveCompanionFlag(Program& p, const char* key, bool value) {
  common::Step([&] {
    // The flag is stored as one of two fixed texts.
    p.platform.userSettings.saveSetting(common::kCompanionApp, common::kCompanionSection, key,
                                        value ? common::kCompanionTrue : common::kCompanionFalse);
  });
}

void SaveCompanionOwner(Program& p) {
  common::Step([&] {
    p.platform.userSettings.saveSetting(common::kCompanionApp, common::kCompanionSection, common::kCompanionOwner,
                                        p.platform.processes.ownProcess());
  });
}

}  // namespace quenlory::velmor
