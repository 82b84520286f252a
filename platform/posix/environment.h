// The process environment, read only here; the rest is handed its values.
#pragma once

#include <optional>
#include <string>

namespace quenlory::platform::posix {

// The variable's value; std::nullopt when it is unset or empty.
std::optional<std::string> EnvironmentValue(const char* name);

// $HOME, else the home folder of the user's account, else "/".
std::string HomeFolder();

// The XDG base folders: the variable when absolute, else the home default.
std::string XdgConfigHome();  // ~/.config
std::string XdgDataHome();    // ~/.local/share

// The first executable file of this name in a $PATH folder; empty when none.
std::string FindProgramOnPath(const std::string& name);

}  // namespace quenlory::platform::posix
