// DOS attributes without user xattrs: a reserved file a folder, one line
// "name<TAB>0xNN" for each entry with bits (none: no line, no file).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quenlory::platform::posix {

inline constexpr std::string_view kSidecarName = ".quenlory-dosattrib";

// Bits of the entry `name` of `folder`; none when the sidecar is missing,
// unreadable, or has no valid line for it.
std::uint32_t SidecarRead(const std::string& folder, std::string_view name);
// Sets the entry's bits (none removes its line), rewriting only on a change;
// false when it cannot be written or `name` cannot be a line.
bool SidecarWrite(const std::string& folder, std::string_view name, std::uint32_t bits);
// Carries an entry's bits to its new name after a rename.
bool SidecarMove(const std::string& fromFolder, std::string_view fromName, const std::string& toFolder,
                 std::string_view toName);

}  // namespace quenlory::platform::posix
