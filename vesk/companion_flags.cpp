/*
 * Reads one section's companion settings from the user settings store, taking a missing flag as
 * false and a missing owner as empty.
 */
#include "vesk/companion_flags.h"

#include <optional>
#include <string>

namespace quenlory::vesk {
namespace {

bool IsSet(platform::UserSettingsStore& store, const std::string& section, const char* key) {
  const std::optional<std::string> value = store.getSetting(kCompanionApp, section, key);
  // The text must match exactly; any other value counts as not set.
  return value && *value == kCompanionTrue;
}

}  // namespace

CompanionFlags ReadCompanionFlags(platform::UserSettingsStore& store, const std::string& section) {
  return {.visible = IsSet(store, section, kCompanionVisible),
          .nothing = IsSet(store, section, kCompanionNothing),
          .owner = store.getSetting(kCompanionApp, section, kCompanionOwner).value_or("")};
}

}  // namespace quenlory::vesk
