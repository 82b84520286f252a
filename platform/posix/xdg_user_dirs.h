// The user's folders in the XDG user-dirs file ($XDG_CONFIG_HOME/user-dirs.dirs):
// lines such as XDG_DESKTOP_DIR="$HOME/Desktop".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quenlory::platform::posix {

// The folder of the last valid line for `key`: quoted, "$HOME", "$HOME/..." or
// "/..."; backslash escapes. std::nullopt when no line is valid.
std::optional<std::string> ParseUserDir(std::string_view text, std::string_view key, const std::string& home);

}  // namespace quenlory::platform::posix
