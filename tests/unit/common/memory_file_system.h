// An in-memory FileSystem with just what the INI code uses: files and
// folders by exact path, whole-file reads and replaces, and switches that
// make reads or replaces fail.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/api/file_system.h"

namespace quenlory::testing {

// Files and folders are kept apart, and nothing links a file to its parent folder. Paths are
// compared byte for byte, so another case or slash is another file, unlike on Windows.
class MemoryFileSystem final : public platform::FileSystem {
 public:
  // Seeds a file directly, without touching replaceCalls or minding the switches, so a test can
  // set up its data at any moment.
  void put(const std::string& path, const std::string& bytes) { files_[path] = bytes; }
  void addFolder(const std::string& path) { folders_.insert(path); }
  // Looks at the stored bytes even while failReads is set. An empty optional means no such file,
  // whereas an empty file gives an empty string.
  std::optional<std::string> contents(const std::string& path) const {
    auto it = files_.find(path);
    if (it == files_.end()) return std::nullopt;
    return it->second;
  }

  // Existing files cannot be read (a permission or I/O error).
  bool failReads = false;
  // replaceFile fails and leaves the old file as it was.
  bool failReplace = false;
  // Counts attempts, including those that failReplace turns down.
  int replaceCalls = 0;

  // Ignores failReads, so a file that cannot be read still exists and can be told from a missing
  // one.
  bool fileExists(const std::string& path) override { return files_.count(path) != 0; }
  bool folderExists(const std::string& path) override { return folders_.count(path) != 0; }
  std::optional<platform::FileAttributes> attributes(const std::string& path) override {
    if (files_.count(path) != 0) return platform::FileAttributes{};
    if (folders_.count(path) != 0) return platform::FileAttributes{.directory = true};
    return std::nullopt;
  }
  // The operations that are not modelled report failure or return nothing, so code that begins to
  // use one does not see a pretended success.
  bool setAttributes(const std::string&, const platform::FileAttributes&) override { return false; }
  bool createFolder(const std::string&) override { return false; }
  bool removeFolder(const std::string&) override { return false; }
  bool deleteFile(const std::string&) override { return false; }
  bool copyFile(const std::string&, const std::string&) override { return false; }
  bool rename(const std::string&, const std::string&) override { return false; }

  // The limit is inclusive: a file of exactly maxBytes is returned. A larger one is refused whole,
  // never cut, and looks the same to the caller as a missing or unreadable one.
  std::optional<std::string> readFile(const std::string& path, std::uint64_t maxBytes) override {
    auto it = files_.find(path);
    if (it == files_.end() || failReads || it->second.size() > maxBytes) return std::nullopt;
    return it->second;
  }
  // Not affected by failReplace and not counted; those belong to replaceFile alone.
  bool writeFile(const std::string& path, const std::string& bytes) override {
    files_[path] = bytes;
    return true;
  }
  bool replaceFile(const std::string& path, const std::string& bytes) override {
    // Counted before the switch is looked at, so a failed attempt shows too.
    ++replaceCalls;
    if (failReplace) return false;
    files_[path] = bytes;
    return true;
  }
  std::unique_ptr<platform::ReadableFile> openForReading(const std::string&) override { return nullptr; }
  std::optional<std::uint64_t> fileSize(const std::string& path) override {
    auto it = files_.find(path);
    if (it == files_.end()) return std::nullopt;
    return it->second.size();
  }
  std::vector<std::string> listFiles(const std::string&) override { return {}; }
  std::vector<std::string> listFolders(const std::string&) override { return {}; }
  std::optional<std::string> hostPath(const std::string&) override { return std::nullopt; }
  std::string windowsPath(const std::string&) override { return {}; }

 private:
  std::map<std::string, std::string> files_;
  std::set<std::string> folders_;
};

}  // namespace quenlory::testing
