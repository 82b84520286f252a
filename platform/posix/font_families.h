// Font family names as fontconfig reads them.
#pragma once

#include <string>
#include <vector>

namespace quenlory::platform::posix {

// Family names (UTF-8, each once, sorted) of the fonts fontconfig knows and of
// the font files directly in `extraFolder` (none when it is empty or missing).
// The extra files are read one by one, so no font cache is written for them.
std::vector<std::string> FontFamilies(const std::string& extraFolder);

}  // namespace quenlory::platform::posix
