// A few small files read lately, so rereading one unchanged (an INI file key
// by key) costs an open and a stat, not a read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <string>

#include "platform/api/file_system.h"

namespace quenlory::platform::posix {

class ReadCache {
 public:
  static constexpr std::size_t kMaxFileBytes = 256 * 1024;
  static constexpr std::size_t kMaxTotalBytes = 1024 * 1024;
  static constexpr std::size_t kMaxFiles = 16;
  // A file changed this lately may change again within the file system's
  // timestamp granularity without a new stamp: it is not kept.
  static constexpr std::int64_t kSettledNs = 2'000'000'000;

  // The bytes kept for this path when read from the same version.
  std::optional<std::string> find(const std::string& hostPath, const FileStamp& stamp);
  // Keeps what was read if small and settled (`nowNs` on the stamp's clock).
  void keep(const std::string& hostPath, const FileStamp& stamp, const std::string& bytes, std::int64_t nowNs);

 private:
  struct Entry {
    std::string hostPath;
    FileStamp stamp;
    std::string bytes;
  };
  std::mutex mutex_;
  std::list<Entry> entries_;  // most recently used first
  std::size_t totalBytes_ = 0;
};

}  // namespace quenlory::platform::posix
