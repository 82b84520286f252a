// Whole-file reads and writes on host paths: bounded reads, and replacing
// writes that go to a temporary file beside the target and are renamed over it.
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

// Opens an existing regular file for reading (never blocking on a FIFO or a
// device: anything but a regular file is refused, after an open that does
// not wait). With Links::Refused a last component that is a symbolic link
// is refused too. Invalid when it cannot.
enum class Links { Followed, Refused };
UniqueFd OpenRegularForReading(const std::string& path, Links links = Links::Followed);

// The rest of an open file, when it holds no more than maxBytes; the size is
// checked before anything is allocated, and a file that grows meanwhile is
// refused too.
std::optional<std::string> ReadBounded(int fd, std::uint64_t maxBytes);

struct HostFileRead {
  enum Status { Ok, Missing, Failed } status = Failed;
  std::string bytes;
};
// A whole regular file of at most maxBytes; Missing when nothing is there.
// With Links::Refused a link there is Failed.
HostFileRead ReadHostFile(const std::string& path, std::uint64_t maxBytes, Links links = Links::Followed);

enum class Durability { Durable, Scratch };

// A new, empty file with a reserved name in a folder, removed again unless it
// is committed. The name carries the writing process's identity, so that the
// first one made in a folder by a process removes those of writers that were
// killed before they could (process_identity.h).
class TempFile {
 public:
  // Invalid (see valid()) when the folder takes no new file.
  explicit TempFile(const std::string& folder);
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  bool valid() const { return fd_.valid(); }
  int fd() const { return fd_.get(); }
  // Flushes the content to disk and renames the file to `target` (in the same
  // folder), replacing what is there. A scratch file (read back soon and
  // thrown away) goes in without the flush, swapped with the file it
  // replaces: readers still never see it half-written, only a crash may
  // leave it empty.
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
