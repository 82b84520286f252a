// The user's folders in the XDG user-dirs file ($XDG_CONFIG_HOME/user-dirs.dirs):
// lines such as XDG_DESKTOP_DIR="$HOME/Desktop".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quenlory::platform::posix {

// The folder the last valid line for `key` names: a quoted value that is
// "$HOME" or starts with "$HOME/" (the home folder is put in) or with "/";
// backslash escapes the next character. std::nullopt when no line is valid.
std::optional<std::string> ParseUserDir(std::string_view text, std::string_view key, const std::string& home);

}  // namespace quenlory::platform::posix
