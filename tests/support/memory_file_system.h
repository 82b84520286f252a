// An in-memory FileSystem for tests that need no real files: entries by
// exact path with bytes and attributes, listed by folder, and switches that
// make reads or replaces fail. What it does not model fails.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/api/file_system.h"

namespace quenlory::testing {

// All state is one map from the full path string to an entry; paths are compared exactly, case
// included. Folders and files are not tied together: putting a file makes no entry for its folder,
// so folderExists stays false for it until addFolder is called, while listFiles still finds the
// file by its path.
class MemoryFileSystem final : public platform::FileSystem {
 public:
  // Replaces the whole entry, attributes included, unlike writeFile and replaceFile, which change
  // only the bytes.
  void put(const std::string& path, const std::string& bytes, platform::FileAttributes attrs = {}) {
    entries_[path] = Entry{bytes, attrs};
  }
  void addFolder(const std::string& path) { entries_[path] = Entry{{}, {.directory = true}}; }
  // A file with no bytes, or a folder when the attributes say so.
  void add(const std::string& path, platform::FileAttributes attrs = {}) { entries_[path] = Entry{{}, attrs}; }
  // Ignores failReads and any size limit, so a test can check what is stored even while reads are
  // made to fail.
  std::optional<std::string> contents(const std::string& path) const {
    const Entry* e = find(path);
    if (!e || e->attrs.directory) return std::nullopt;
    return e->bytes;
  }

  // Existing files cannot be read (a permission or I/O error).
  bool failReads = false;
  // replaceFile fails and leaves the old file as it was.
  bool failReplace = false;
  // Counts attempts, including those that failReplace turns down.
  int replaceCalls = 0;

  // A hidden or system file does not count as existing here, although attributes, readFile and
  // fileSize still find it.
  bool fileExists(const std::string& path) override {
    const Entry* e = find(path);
    return e && !e->attrs.directory && !e->attrs.hidden && !e->attrs.system;
  }
  bool folderExists(const std::string& path) override {
    const Entry* e = find(path);
    return e && e->attrs.directory;
  }
  std::optional<platform::FileAttributes> attributes(const std::string& path) override {
    const Entry* e = find(path);
    if (!e) return std::nullopt;
    return e->attrs;
  }
  // A file over the limit gives nullopt, not a shortened text: five bytes are returned whole with
  // maxBytes 5 and not at all with 4.
  std::optional<std::string> readFile(const std::string& path, std::uint64_t maxBytes) override {
    const Entry* e = find(path);
    if (!e || e->attrs.directory || failReads || e->bytes.size() > maxBytes) return std::nullopt;
    return e->bytes;
  }
  // A new path gets an entry with default attributes, and an existing one keeps its own. The
  // attributes are not consulted, so a read-only entry is written as well.
  bool writeFile(const std::string& path, const std::string& bytes) override {
    entries_[path].bytes = bytes;
    return true;
  }
  bool replaceFile(const std::string& path, const std::string& bytes) override {
    ++replaceCalls;
    // Checked before the map is touched, which is what keeps the old bytes in place.
    if (failReplace) return false;
    entries_[path].bytes = bytes;
    return true;
  }
  // failReads has no effect here, so a file can have a size and still fail to be read.
  std::optional<std::uint64_t> fileSize(const std::string& path) override {
    const Entry* e = find(path);
    if (!e || e->attrs.directory) return std::nullopt;
    return e->bytes.size();
  }
  std::vector<std::string> listFiles(const std::string& folder) override {
    // The closing backslash keeps "C:\ab\x.txt" out of a listing of "C:\a".
    const std::string prefix = folder.ends_with('\\') ? folder : folder + '\\';
    std::vector<std::string> names;
    for (const auto& [path, entry] : entries_) {
      if (entry.attrs.directory || !path.starts_with(prefix)) continue;
      const std::string name = path.substr(prefix.size());
      // A backslash left in the remainder means a file deeper down: for "C:\a", the path
      // "C:\a\b\y.txt" leaves "b\y.txt" and is skipped, while "C:\a\x.txt" gives "x.txt".
      if (name.find('\\') == std::string::npos) names.push_back(name);
    }
    return names;
  }

  bool setAttributes(const std::string&, const platform::FileAttributes&) override { return false; }
  bool createFolder(const std::string&) override { return false; }
  bool removeFolder(const std::string&) override { return false; }
  bool deleteFile(const std::string&) override { return false; }
  bool copyFile(const std::string&, const std::string&) override { return false; }
  bool rename(const std::string&, const std::string&) override { return false; }
  std::unique_ptr<platform::ReadableFile> openForReading(const std::string&) override { return nullptr; }
  std::vector<std::string> listFolders(const std::string&) override { return {}; }
  std::optional<std::string> hostPath(const std::string&) override { return std::nullopt; }
  // There is no drive mapping here, so the path comes back unchanged.
  std::string windowsPath(const std::string& host) override { return host; }

 private:
  struct Entry {
    std::string bytes;
    platform::FileAttributes attrs;
  };
  // The pointer leads into the map and stays valid across later insertions; null means that there
  // is no such path.
  const Entry* find(const std::string& path) const {
    const auto it = entries_.find(path);
    return it == entries_.end() ? nullptr : &it->second;
  }

  // Being ordered, it makes listFiles return its names in the same sorted order each time.
  std::map<std::string, Entry> entries_;
};

}  // namespace quenlory::testing
