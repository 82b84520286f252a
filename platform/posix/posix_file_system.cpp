// PosixFileSystem's reads and attributes: existence, attributes, whole-file
// reads through the read cache, open files and the path translations.
#include "platform/posix/posix_file_system.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/posix/dos_attribute_bits.h"
#include "platform/posix/host_files.h"
#include "platform/posix/host_stat.h"

namespace quenlory::platform::posix {

namespace {

constexpr std::uint32_t kHiddenOrSystem = kDosHidden | kDosSystem;

// The seconds are widened to 64 bits before the multiplication, so the sum doesn't overflow for
// present-day times: 2 s and 5 ns give 2,000,000,005.
std::int64_t Nanoseconds(const struct timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// Device and inode tell which file it is; size and the two times tell whether it has changed.
// readFile looks up kept bytes by this stamp.
FileStamp StampOf(const struct stat& st) {
  return {.device = static_cast<std::uint64_t>(st.st_dev),
          .inode = static_cast<std::uint64_t>(st.st_ino),
          .size = static_cast<std::uint64_t>(st.st_size),
          .modifiedNs = Nanoseconds(st.st_mtim),
          .changedNs = Nanoseconds(st.st_ctim)};
}

// On the clock of the file system's timestamps.
std::int64_t NowNs() {
  struct timespec now {};
  clock_gettime(CLOCK_REALTIME, &now);
  return Nanoseconds(now);
}

// An open file whose size and stamp stay as they were at opening, even if the file changes later.
// It owns the descriptor and, once mapped() has succeeded, the mapping as well.
class PosixReadableFile final : public ReadableFile {
 public:
  PosixReadableFile(UniqueFd fd, const struct stat& st)
      : fd_(std::move(fd)), size_(static_cast<std::uint64_t>(st.st_size)), stamp_(StampOf(st)) {}
  // The length must be the one given to mmap, which holds because size_ doesn't change after
  // construction.
  ~PosixReadableFile() override {
    if (map_ != nullptr) munmap(map_, static_cast<std::size_t>(size_));
  }
  PosixReadableFile(const PosixReadableFile&) = delete;
  PosixReadableFile& operator=(const PosixReadableFile&) = delete;

  std::uint64_t size() const override { return size_; }
  std::optional<FileStamp> stamp() const override { return stamp_; }

  std::optional<std::string> readAt(std::uint64_t offset, std::size_t count) override {
    // Never more than the file held when it was opened.
    if (offset >= size_) return std::string();
    // The minimum is taken in 64 bits before narrowing. With a size of 10, an offset of 8 and a
    // count of 5, the buffer gets 2 bytes.
    std::string bytes(static_cast<std::size_t>(std::min<std::uint64_t>(count, size_ - offset)), '\0');
    std::size_t filled = 0;
    // pread may deliver less than asked, so the loop goes on from what is filled. It also leaves
    // the descriptor's own position alone.
    while (filled < bytes.size()) {
      const ssize_t n = pread(fd_.get(), bytes.data() + filled, bytes.size() - filled,
                              static_cast<off_t>(offset + filled));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return std::nullopt;
      // The file has become shorter since it was opened; the caller gets the bytes read so far,
      // not a failure.
      if (n == 0) break;
      filled += static_cast<std::size_t>(n);
    }
    bytes.resize(filled);
    return bytes;
  }

  // Maps the whole file on the first call and hands out the same mapping afterwards. The view
  // points into that mapping, so it must not outlive this object. A failed attempt is remembered
  // and not repeated.
  std::optional<std::string_view> mapped() override {
    // mmap refuses a length of zero, so an empty file gets an empty view without a mapping.
    if (size_ == 0) return std::string_view();
    if (map_ == nullptr && !mapFailed_) {
      void* at = size_ <= SIZE_MAX
                     ? mmap(nullptr, static_cast<std::size_t>(size_), PROT_READ, MAP_PRIVATE, fd_.get(), 0)
                     : MAP_FAILED;
      if (at == MAP_FAILED)
        mapFailed_ = true;
      else
        map_ = at;
    }
    if (map_ == nullptr) return std::nullopt;
    return std::string_view(static_cast<const char*>(map_), static_cast<std::size_t>(size_));
  }

 private:
  UniqueFd fd_;
  std::uint64_t size_;
  FileStamp stamp_;
  void* map_ = nullptr;
  bool mapFailed_ = false;
};

}  // namespace

PosixFileSystem::PosixFileSystem(const DriveMap& drives, AttributeStorage storage)
    : paths_(drives), attributes_(storage) {}

bool PosixFileSystem::fileExists(const std::string& path) {
  const auto host = paths_.resolve(path);
  struct stat st {};
  if (!host || !StatOf(host->path, st) || !S_ISREG(st.st_mode)) return false;
  // A hidden or system file is reported as absent here, although attributes(), fileSize() and
  // readFile() still reach it.
  return (attributes_.get(*host) & kHiddenOrSystem) == 0;
}

bool PosixFileSystem::folderExists(const std::string& path) {
  const auto host = paths_.resolve(path);
  struct stat st {};
  return host && StatOf(host->path, st) && S_ISDIR(st.st_mode);
}

std::optional<FileAttributes> PosixFileSystem::attributes(const std::string& path) {
  const auto host = paths_.resolve(path);
  struct stat st {};
  if (!host || !StatOf(host->path, st)) return std::nullopt;
  const std::uint32_t bits = attributes_.get(*host);
  FileAttributes attrs;
  attrs.readOnly = IsReadOnly(st);
  attrs.hidden = (bits & kDosHidden) != 0;
  attrs.system = (bits & kDosSystem) != 0;
  attrs.directory = S_ISDIR(st.st_mode);
  return attrs;
}

// Applies the read-only, hidden and system flags; attrs.directory isn't looked at. The bits go
// first and the final mode last, because storing the bits may need a write permission that the
// wanted mode takes away.
bool PosixFileSystem::setAttributes(const std::string& path, const FileAttributes& attrs) {
  const auto host = paths_.resolve(path);
  struct stat st {};
  if (!host || !StatOf(host->path, st)) return false;
  const mode_t mode = st.st_mode & 07777;
  // Read-only turns 0644 into 0444; clearing it turns 0444 into 0644, with write permission for
  // the owner alone.
  const mode_t wantedMode = attrs.readOnly ? (mode & ~mode_t{0222}) : (mode | S_IWUSR);
  const std::uint32_t bits = (attrs.hidden ? kDosHidden : 0u) | (attrs.system ? kDosSystem : 0u);
  bool ok = true;
  bool modeTouched = false;
  if ((attributes_.get(*host) & kHiddenOrSystem) != bits) {
    // Writing a user extended attribute takes write permission on the entry.
    if (IsReadOnly(st)) modeTouched = chmod(host->path.c_str(), mode | S_IWUSR) == 0;
    ok = attributes_.setHiddenSystem(*host, bits);
  }
  // modeTouched matters when the mode itself isn't meant to change: hiding a 0444 file makes it
  // 0644 for a moment, and this puts 0444 back. It runs even when storing the bits failed, and
  // that failure still reaches the caller through ok.
  if (wantedMode != mode || modeTouched) ok = chmod(host->path.c_str(), wantedMode) == 0 && ok;
  return ok;
}

std::optional<std::string> PosixFileSystem::readFile(const std::string& path, std::uint64_t maxBytes) {
  const auto host = paths_.resolve(path);
  if (!host) return std::nullopt;
  // The file is opened before it is examined, so the stamp and the bytes come from the same file
  // even if the path is replaced in between.
  const UniqueFd fd = OpenRegularForReading(host->path, LinksOf(*host));
  struct stat st {};
  if (!fd.valid() || fstat(fd.get(), &st) != 0) return std::nullopt;
  const FileStamp stamp = StampOf(st);
  if (std::optional<std::string> kept = readCache_.find(host->path, stamp)) {
    // Kept bytes obey the limit of this call, not of the one that stored them: 500 kept bytes fail
    // a call with a limit of 100.
    if (kept->size() > maxBytes) return std::nullopt;
    return kept;
  }
  std::optional<std::string> bytes = ReadBounded(fd.get(), maxBytes);
  // The stamp dates from before the read, and the current time goes along so the cache can set it
  // against the file's times.
  if (bytes) readCache_.keep(host->path, stamp, *bytes, NowNs());
  return bytes;
}

// Goes round the read cache: the caller reads from the descriptor, which the returned object takes
// over. A null pointer stands for every failure up to the fstat.
std::unique_ptr<ReadableFile> PosixFileSystem::openForReading(const std::string& path) {
  const auto host = paths_.resolve(path);
  if (!host) return nullptr;
  UniqueFd fd = OpenRegularForReading(host->path, LinksOf(*host));
  struct stat st {};
  if (!fd.valid() || fstat(fd.get(), &st) != 0) return nullptr;
  return std::make_unique<PosixReadableFile>(std::move(fd), st);
}

// The size of a regular file only; a folder gives no value.
std::optional<std::uint64_t> PosixFileSystem::fileSize(const std::string& path) {
  const auto host = paths_.resolve(path);
  struct stat st {};
  if (!host || !StatOf(host->path, st) || !S_ISREG(st.st_mode)) return std::nullopt;
  return static_cast<std::uint64_t>(st.st_size);
}

void PosixFileSystem::refuseLinksBelow(const std::string& folder) { paths_.refuseLinksBelow(folder); }

std::optional<std::string> PosixFileSystem::hostPath(const std::string& path) {
  const auto host = paths_.resolve(path);
  if (!host) return std::nullopt;
  return host->path;
}

std::string PosixFileSystem::windowsPath(const std::string& hostPath) { return paths_.windowsPath(hostPath); }

}  // namespace quenlory::platform::posix
