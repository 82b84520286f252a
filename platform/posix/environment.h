// The process environment, read in this one place: the programs themselves read
// none, and every other part of this layer is handed the values it needs.
#pragma once

#include <optional>
#include <string>

namespace quenlory::platform::posix {

// The variable's value; std::nullopt when it is unset or empty.
std::optional<std::string> EnvironmentValue(const char* name);

// $HOME, else the home folder of the user's account, else "/".
std::string HomeFolder();

// The XDG base folders: the variable when it holds an absolute path (relative
// values are invalid and ignored), else the default under the home folder.
std::string XdgConfigHome();  // ~/.config
std::string XdgDataHome();    // ~/.local/share

// The first executable file of this name in a $PATH folder; empty when none.
std::string FindProgramOnPath(const std::string& name);

}  // namespace quenlory::platform::posix
