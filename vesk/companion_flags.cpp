#include "vesk/companion_flags.h"

#include <optional>
#include <string>

namespace quenlory::vesk {
namespace {

bool IsSet(platform::UserSettingsStore& store, const char* key) {
  const std::optional<std::string> value = store.getSetting(kFlagsApp, kFlagsSection, key);
  return value && *value == kTrue;
}

}  // namespace

CompanionFlags ReadCompanionFlags(platform::UserSettingsStore& store) {
  return {.visible = IsSet(store, kVisibleKey), .nothing = IsSet(store, kNothingKey)};
}

}  // namespace quenlory::vesk
