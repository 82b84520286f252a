// The launcher Setup writes for the installed course: a freedesktop desktop
// entry made from the course's name and the installed program's host path,
// never one that came on the CD.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quenlory::setup {

// A text as the value of a desktop entry key: backslash, line end, tab and
// carriage return as their escapes, a space at either end as "\s" (readers
// drop blanks around a value). std::nullopt for a text no value can hold:
// one that is not UTF-8 or holds another control character.
std::optional<std::string> DesktopEntryValue(std::string_view text);

// One argument of an Exec line, before the value's own escaping: in double
// quotes, with '"', '`', '$' and '\' after a backslash, and '%' doubled so
// that no field code is read into it.
std::string QuotedExecArgument(std::string_view argument);

struct Launcher {
  std::string name;                 // the course's name, shown under the icon and in the menu
  std::string program;              // host path of the installed program
  std::optional<std::string> icon;  // host path of its picture, when there is one
};

// The whole entry; std::nullopt when the name or a path cannot be written
// into one (the learner is then told where the program is instead).
std::optional<std::string> DesktopEntryText(const Launcher& launcher);

}  // namespace quenlory::setup
