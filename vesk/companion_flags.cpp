/*
 * Reads the flags and the owner afresh from the settings store on each call, keeping nothing in
 * between.
 */
#include "vesk/companion_flags.h"

#include <optional>
#include <string>

namespace quenlory::vesk {
namespace {

bool IsSet(platform::UserSettingsStore& store, const char* key) {
  const std::optional<std::string> value = store.getSetting(kCompanionApp, kCompanionSection, key);
  // The presence test must come first, because dereferencing an empty optional is undefined.
  return value && *value == kCompanionTrue;
}

}  // namespace

CompanionFlags ReadCompanionFlags(platform::UserSettingsStore& store) {
  return {.visible = IsSet(store, kCompanionVisible),
          .nothing = IsSet(store, kCompanionNothing),
          .owner = store.getSetting(kCompanionApp, kCompanionSection, kCompanionOwner).value_or("")};
}

}  // namespace quenlory::vesk
