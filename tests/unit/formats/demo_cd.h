// The demo course's built CD folder (DEMO_CD), for the round trips of the
// formats over the files the build made.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace quenlory::testing {

inline std::filesystem::path DemoCd() { return DEMO_CD; }

inline std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files of a CD folder, sorted.
inline std::vector<std::filesystem::path> DemoFiles(const std::string& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(DemoCd() / folder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// The CD-relative names of the files in `folder` ending in `extension`, sorted.
inline std::vector<std::string> DemoFileNames(const std::string& folder, const std::string& extension) {
  std::vector<std::string> names;
  for (const std::filesystem::path& file : DemoFiles(folder))
    if (file.extension() == extension) names.push_back(folder + "/" + file.filename().string());
  return names;
}

// A value of the demo's Data/ZuQ.ini, found by its "KEY=" line (only the
// test's own reading: the settings file has a format of its own).
inline std::string DemoSetting(std::string_view key) {
  const std::string text = FileBytes(DemoCd() / "Data" / "ZuQ.ini");
  const std::string start = "\n" + std::string(key) + "=";
  const std::size_t at = text.find(start);
  if (at == std::string::npos) return {};
  const std::size_t from = at + start.size();
  return text.substr(from, text.find_first_of("\r\n", from) - from);
}

}  // namespace quenlory::testing
