// The demo course's built CD (the build folder's "cd", made by the target
// demo_cd), for the round trips of its files.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quenlory::formats::testing {

inline std::filesystem::path DemoCd() { return QUENLORY_DEMO_CD; }

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The CD-relative names of the built files in `folder` ending in `extension`, sorted.
inline std::vector<std::string> DemoFiles(const std::string& folder, const std::string& extension) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(DemoCd() / folder))
    if (entry.is_regular_file() && entry.path().extension() == extension)
      names.push_back(folder + "/" + entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace quenlory::formats::testing
