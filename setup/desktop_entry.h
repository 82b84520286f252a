// The desktop entry Setup writes for the installed course, from its name and
// the program's host path (never one from the CD).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quenlory::setup {

// A text as a desktop entry value: "\\", "\n", "\t", "\r", and "\s" for a
// space at either end (readers drop them); std::nullopt for text that is not
// UTF-8 or holds another control character.
std::optional<std::string> DesktopEntryValue(std::string_view text);

// One Exec argument, before the value escaping: double-quoted, '"', '`', '$'
// and '\' escaped, '%' doubled so no field code is read into it.
std::string QuotedExecArgument(std::string_view argument);

struct Launcher {
  std::string name;                 // the course's name, shown under the icon and in the menu
  std::string program;              // host path of the installed program
  std::optional<std::string> icon;  // host path of its picture, when there is one
};

// The whole entry; std::nullopt when the name or a path cannot be in one.
std::optional<std::string> DesktopEntryText(const Launcher& launcher);

}  // namespace quenlory::setup
