// Bounded whole-file reads on host paths, and writes by a file renamed over.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quenlory::platform::posix {

class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  ~UniqueFd() { reset(); }
  UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept;
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  int release();
  void reset();

 private:
  int fd_ = -1;
};

bool WriteAll(int fd, std::string_view bytes);

// Opens a regular file for reading (anything else refused after an open that
// never waits); Links::Refused refuses a last link too. Invalid when it cannot.
enum class Links { Followed, Refused };
UniqueFd OpenRegularForReading(const std::string& path, Links links = Links::Followed);

// The rest of an open file of at most maxBytes, checked before allocating; a
// file that grows meanwhile is refused.
std::optional<std::string> ReadBounded(int fd, std::uint64_t maxBytes);

struct HostFileRead {
  enum Status { Ok, Missing, Failed } status = Failed;
  std::string bytes;
};
// A whole regular file of at most maxBytes; Missing when nothing is there.
// With Links::Refused a link there is Failed.
HostFileRead ReadHostFile(const std::string& path, std::uint64_t maxBytes, Links links = Links::Followed);

enum class Durability { Durable, Scratch };

// A new temporary file, removed unless committed. Its name carries its
// writer's identity, so a later writer removes those of killed ones.
class TempFile {
 public:
  // Invalid (see valid()) when the folder takes no new file.
  explicit TempFile(const std::string& folder);
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  bool valid() const { return fd_.valid(); }
  int fd() const { return fd_.get(); }
  // Flushes and renames the file over `target` (same folder). A scratch file
  // skips the flush and is swapped in: never seen half-written, though a
  // crash may leave it empty.
  bool commit(const std::string& target, Durability durability = Durability::Durable);

 private:
  std::string folder_;
  std::string path_;
  UniqueFd fd_;
};

// Replaces `target` (or creates it) with `bytes` through a TempFile; an
// existing target keeps its permission bits.
bool WriteFileAtomically(const std::string& target, std::string_view bytes,
                         Durability durability = Durability::Durable);

}  // namespace quenlory::platform::posix
