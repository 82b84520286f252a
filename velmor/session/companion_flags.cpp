#include "velmor/session/companion_flags.h"

#include "common/companion_section.h"
#include "common/failures.h"
#include "velmor/session/session.h"

namespace quenlory::velmor {
namespace {

// This course's own section: a course of another folder runs its own indicator.
std::string OwnSection(Session& p) { return common::CompanionSection(p.platform.processes.programFolder()); }

}  // namespace

void SaveCompanionFlag(Session& p, const char* key, bool value) {
  common::Step([&] {
    p.platform.userSettings.saveSessionSetting(common::kCompanionApp, OwnSection(p), key,
                                               value ? common::kCompanionTrue : common::kCompanionFalse);
  });
}

void SaveCompanionOwner(Session& p) {
  common::Step([&] {
    p.platform.userSettings.saveSetting(common::kCompanionApp, OwnSection(p), common::kCompanionOwner,
                                        p.platform.processes.ownProcess());
  });
}

}  // namespace quenlory::velmor
