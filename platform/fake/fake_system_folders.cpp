/*
 * Looks special folders up in a map the test edits, where a missing entry means no such folder.
 */
#include "platform/fake/fake_system_folders.h"

namespace quenlory::fake {

std::optional<std::string> FakeSystemFolders::specialFolder(int csidl) {
  const auto it = specialFolders_.find(csidl);
  if (it == specialFolders_.end()) return std::nullopt;
  return it->second;
}

void FakeSystemFolders::setSpecialFolder(int csidl, std::optional<std::string> folder) {
  // std::nullopt can also take away one of the preset folders.
  if (folder)
    specialFolders_[csidl] = std::move(*folder);
  else
    specialFolders_.erase(csidl);
}

}  // namespace quenlory::fake
