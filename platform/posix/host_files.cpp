#include "platform/posix/host_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <set>

#include "platform/posix/host_names.h"
#include "platform/posix/process_identity.h"

namespace quenlory::platform::posix {

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
  if (this != &other) {
    reset();
    fd_ = other.release();
  }
  return *this;
}

int UniqueFd::release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

void UniqueFd::reset() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

UniqueFd OpenRegularForReading(const std::string& path, Links links) {
  const int noFollow = links == Links::Refused ? O_NOFOLLOW : 0;
  UniqueFd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | noFollow));
  struct stat st {};
  if (!fd.valid() || fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return UniqueFd();
  // Regular files ignore O_NONBLOCK; it only kept the open from waiting on a FIFO.
  return fd;
}

std::optional<std::string> ReadBounded(int fd, std::uint64_t maxBytes) {
  struct stat st {};
  if (fstat(fd, &st) != 0 || st.st_size < 0) return std::nullopt;
  const off_t position = lseek(fd, 0, SEEK_CUR);
  const auto size = static_cast<std::uint64_t>(st.st_size);
  const std::uint64_t start = position > 0 ? static_cast<std::uint64_t>(position) : 0;
  const std::uint64_t expected = size > start ? size - start : 0;
  if (expected > maxBytes) return std::nullopt;
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(expected));
  char chunk[65536];
  for (;;) {
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return bytes;
    if (bytes.size() + static_cast<std::uint64_t>(n) > maxBytes) return std::nullopt;
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
}

HostFileRead ReadHostFile(const std::string& path, std::uint64_t maxBytes, Links links) {
  HostFileRead result;
  struct stat st {};
  if ((links == Links::Refused ? lstat(path.c_str(), &st) : stat(path.c_str(), &st)) != 0) {
    result.status = (errno == ENOENT) ? HostFileRead::Missing : HostFileRead::Failed;
    return result;
  }
  UniqueFd fd = OpenRegularForReading(path, links);
  if (!fd.valid()) return result;
  auto bytes = ReadBounded(fd.get(), maxBytes);
  if (!bytes) return result;
  result.status = HostFileRead::Ok;
  result.bytes = std::move(*bytes);
  return result;
}

namespace {

std::string RandomSuffix() {
  static std::atomic<std::uint64_t> counter{0};
  std::uint64_t value = 0;
  if (getrandom(&value, sizeof value, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof value))
    value = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
            (static_cast<std::uint64_t>(getpid()) << 32);
  value ^= counter.fetch_add(1) * 0x9E3779B97F4A7C15ull;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string suffix(16, '0');
  for (char& c : suffix) {
    c = kHex[value & 0xF];
    value >>= 4;
  }
  return suffix;
}

// ".quenlory-tmp-" + the writer's process identity + "-" + a random suffix.
constexpr std::string_view kTempStem = "tmp-";

std::string TempPrefix() { return std::string(kReservedNamePrefix) + std::string(kTempStem); }

// The writer's identity in a temporary file's name; empty for a name of
// another form (of an older build), whose writer cannot be told.
std::string WriterOf(std::string_view name) {
  const std::string prefix = TempPrefix();
  if (name.substr(0, prefix.size()) != prefix) return {};
  name.remove_prefix(prefix.size());
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos) return {};
  return std::string(name.substr(0, dash));
}

// Once a folder and process, removes the temporary files of writers that no
// longer run (killed half-way); one whose writer runs or cannot be told stays.
void RemoveStaleTempFiles(const std::string& folder) {
  static std::mutex mutex;
  static std::set<std::string> swept;
  {
    const std::lock_guard lock(mutex);
    if (!swept.insert(folder).second) return;
  }
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  const int dirFd = dirfd(dir);
  while (const dirent* entry = readdir(dir)) {
    const std::string writer = WriterOf(entry->d_name);
    if (writer.empty() || IdentityRunning(writer)) continue;
    struct stat st {};
    if (fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
      unlinkat(dirFd, entry->d_name, 0);
  }
  closedir(dir);
}

// Swaps `from` in for the file at `to` and removes the old one: unlike a
// rename over it, ext4 then does not write it out at once (auto_da_alloc),
// which a scratch file replaced every page step pays for. False, nothing
// changed, when `to` is missing or a folder or names cannot be swapped.
bool SwapInAndRemoveOld(const std::string& from, const std::string& to) {
  struct stat st {};
  if (lstat(to.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) != 0) return false;
  unlink(from.c_str());
  return true;
}

void SyncFolder(const std::string& folder) {
  UniqueFd fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.valid()) fsync(fd.get());
}

}  // namespace

TempFile::TempFile(const std::string& folder) : folder_(folder) {
  RemoveStaleTempFiles(folder);
  const std::string stem = TempPrefix() + OwnProcessIdentity() + "-";
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::string path = JoinHostPath(folder, stem + RandomSuffix());
    UniqueFd fd(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
    if (fd.valid()) {
      path_ = std::move(path);
      fd_ = std::move(fd);
      return;
    }
    if (errno != EEXIST) return;
  }
}

TempFile::~TempFile() {
  if (!path_.empty()) unlink(path_.c_str());
}

bool TempFile::commit(const std::string& target, Durability durability) {
  if (!fd_.valid()) return false;
  const bool durable = durability == Durability::Durable;
  if (durable && fsync(fd_.get()) != 0) return false;
  if (close(fd_.release()) != 0) return false;
  const bool swapped = !durable && SwapInAndRemoveOld(path_, target);
  if (!swapped && std::rename(path_.c_str(), target.c_str()) != 0) return false;
  path_.clear();
  if (durable) SyncFolder(folder_);
  return true;
}

bool WriteFileAtomically(const std::string& target, std::string_view bytes, Durability durability) {
  TempFile temp(HostParent(target));
  if (!temp.valid() || !WriteAll(temp.fd(), bytes)) return false;
  struct stat st {};
  if (stat(target.c_str(), &st) == 0 && fchmod(temp.fd(), st.st_mode & 07777) != 0) return false;
  return temp.commit(target, durability);
}

}  // namespace quenlory::platform::posix
