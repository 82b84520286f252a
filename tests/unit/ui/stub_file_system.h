// Just enough of a file system for the window layer's tests: entries with
// attributes, listed by folder. Everything else fails.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/api/file_system.h"

namespace quenlory::testing {

// Answers file queries from an in-memory table of paths that a test fills through add(). Existence
// checks go through the attribute lookup, while folder listings scan the whole table and derive
// names from the full paths. Parent folders are not created implicitly, so a folder has attributes
// only if it was added itself.
class StubFileSystem final : public platform::FileSystem {
 public:
  // Adding a path again replaces its attributes.
  void add(const std::string& path, platform::FileAttributes attrs = {}) { entries_[path] = attrs; }

  // Hidden and system entries count as absent here, though attributes() and listFiles() still
  // report them.
  bool fileExists(const std::string& path) override {
    const auto a = attributes(path);
    return a && !a->directory && !a->hidden && !a->system;
  }
  std::optional<platform::FileAttributes> attributes(const std::string& path) override {
    const auto it = entries_.find(path);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
  }
  std::vector<std::string> listFiles(const std::string& folder) override {
    // The closing backslash keeps "C:\ab\x.txt" out of a listing of "C:\a"; a root like "C:\"
    // already has one.
    const std::string prefix = folder.ends_with('\\') ? folder : folder + '\\';
    std::vector<std::string> names;
    for (const auto& [path, attrs] : entries_) {
      if (attrs.directory || !path.starts_with(prefix)) continue;
      const std::string name = path.substr(prefix.size());
      // For "C:\a", "C:\a\sub\c.txt" leaves "sub\c.txt", which is dropped as lying deeper.
      if (name.find('\\') == std::string::npos) names.push_back(name);
    }
    return names;
  }

  bool folderExists(const std::string&) override { return false; }
  bool setAttributes(const std::string&, const platform::FileAttributes&) override { return false; }
  bool createFolder(const std::string&) override { return false; }
  bool removeFolder(const std::string&) override { return false; }
  bool deleteFile(const std::string&) override { return false; }
  bool copyFile(const std::string&, const std::string&) override { return false; }
  bool rename(const std::string&, const std::string&) override { return false; }
  std::optional<std::string> readFile(const std::string&, std::uint64_t) override { return std::nullopt; }
  bool writeFile(const std::string&, const std::string&) override { return false; }
  bool replaceFile(const std::string&, const std::string&) override { return false; }
  std::unique_ptr<platform::ReadableFile> openForReading(const std::string&) override { return nullptr; }
  std::optional<std::uint64_t> fileSize(const std::string&) override { return std::nullopt; }
  std::vector<std::string> listFolders(const std::string&) override { return {}; }
  std::optional<std::string> hostPath(const std::string&) override { return std::nullopt; }
  std::string windowsPath(const std::string& host) override { return host; }

 private:
  // Keys match exactly, case included, and their sorted order fixes the order of listings.
  std::map<std::string, platform::FileAttributes> entries_;
};

}  // namespace quenlory::testing
