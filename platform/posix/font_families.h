// Font family names as fontconfig reads them.
#pragma once

#include <string>
#include <vector>

namespace quenlory::platform::posix {

// Font families (UTF-8, sorted, unique) of fontconfig and of the files in
// `extraFolder`, read one by one so no font cache is written for them.
std::vector<std::string> FontFamilies(const std::string& extraFolder);

}  // namespace quenlory::platform::posix
