#include "platform/posix/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "common/codepage.h"
#include "common/text.h"
#include "platform/posix/dos_attribute_bits.h"
#include "platform/posix/host_files.h"
#include "platform/posix/host_names.h"

namespace quenlory::platform::posix {

namespace {

constexpr std::uint32_t kHiddenOrSystem = kDosHidden | kDosSystem;

bool StatOf(const std::string& path, struct stat& st) { return ::stat(path.c_str(), &st) == 0; }
bool IsReadOnly(const struct stat& st) { return (st.st_mode & S_IWUSR) == 0; }
bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

std::int64_t Nanoseconds(const struct timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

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

class PosixReadableFile final : public ReadableFile {
 public:
  PosixReadableFile(UniqueFd fd, const struct stat& st)
      : fd_(std::move(fd)), size_(static_cast<std::uint64_t>(st.st_size)), stamp_(StampOf(st)) {}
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
    std::string bytes(static_cast<std::size_t>(std::min<std::uint64_t>(count, size_ - offset)), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
      const ssize_t n = pread(fd_.get(), bytes.data() + filled, bytes.size() - filled,
                              static_cast<off_t>(offset + filled));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return std::nullopt;
      if (n == 0) break;
      filled += static_cast<std::size_t>(n);
    }
    bytes.resize(filled);
    return bytes;
  }

  std::optional<std::string_view> mapped() override {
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

bool CopyContent(int from, int to) {
  char chunk[65536];
  for (;;) {
    const ssize_t n = read(from, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    if (!WriteAll(to, std::string_view(chunk, static_cast<std::size_t>(n)))) return false;
  }
}

Links LinksOf(const HostPath& host) { return host.linksRefused ? Links::Refused : Links::Followed; }

enum class EntryKind { File, Folder, Other };

// What a folder entry is, as the lists see it; a link where links are
// refused is Other, as is one that points nowhere.
EntryKind KindOf(int folderFd, const dirent& entry, Links links) {
  unsigned char type = entry.d_type;
  if (type == DT_LNK && links == Links::Refused) return EntryKind::Other;
  if (type == DT_LNK || type == DT_UNKNOWN) {
    struct stat st {};
    const int flags = links == Links::Refused ? AT_SYMLINK_NOFOLLOW : 0;
    if (fstatat(folderFd, entry.d_name, &st, flags) != 0) return EntryKind::Other;
    type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
  }
  if (type == DT_DIR) return EntryKind::Folder;
  if (type == DT_REG) return EntryKind::File;
  return EntryKind::Other;
}

std::vector<std::string> ListEntries(const HostPath& host, EntryKind kind) {
  DIR* dir = opendir(host.path.c_str());
  if (dir == nullptr) return {};
  std::vector<std::pair<std::string, std::string>> keyed;  // folded name, name
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == ".." || IsReservedName(name)) continue;
    if (KindOf(dirfd(dir), *entry, LinksOf(host)) != kind) continue;
    std::string windowsName = common::Utf8ToCp1256(name);
    std::string folded = common::ToLowerAscii(windowsName);
    keyed.emplace_back(std::move(folded), std::move(windowsName));
  }
  closedir(dir);
  std::sort(keyed.begin(), keyed.end());
  std::vector<std::string> names;
  names.reserve(keyed.size());
  for (auto& entry : keyed) names.push_back(std::move(entry.second));
  return names;
}

// Empties a folder of this layer's helper files, when nothing else is in it.
bool RemoveReservedEntries(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return false;
  std::vector<std::string> reserved;
  bool onlyReserved = true;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (!IsReservedName(name) || entry->d_type == DT_DIR) {
      onlyReserved = false;
      break;
    }
    reserved.emplace_back(name);
  }
  closedir(dir);
  if (!onlyReserved) return false;
  for (const std::string& name : reserved)
    if (unlink(JoinHostPath(folder, name).c_str()) != 0 && errno != ENOENT) return false;
  return true;
}

// rename() that never replaces another file. A file system that ignores
// letter case reports the source itself as present under a new spelling.
bool RenameNoReplace(const std::string& from, const std::string& to, const struct stat& source) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  struct stat existing {};
  if (errno == EEXIST)
    return lstat(to.c_str(), &existing) == 0 && SameFile(existing, source) &&
           std::rename(from.c_str(), to.c_str()) == 0;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // The file system has no RENAME_NOREPLACE.
  if (lstat(to.c_str(), &existing) == 0 && !SameFile(existing, source)) return false;
  return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

PosixFileSystem::PosixFileSystem(const DriveMap& drives, AttributeStorage storage)
    : paths_(drives), attributes_(storage) {}

bool PosixFileSystem::fileExists(const std::string& path) {
  const auto host = paths_.resolve(path);
  struct stat st {};
  if (!host || !StatOf(host->path, st) || !S_ISREG(st.st_mode)) return false;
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

bool PosixFileSystem::setAttributes(const std::string& path, const FileAttributes& attrs) {
  const auto host = paths_.resolve(path);
  struct stat st {};
  if (!host || !StatOf(host->path, st)) return false;
  const mode_t mode = st.st_mode & 07777;
  const mode_t wantedMode = attrs.readOnly ? (mode & ~mode_t{0222}) : (mode | S_IWUSR);
  const std::uint32_t bits = (attrs.hidden ? kDosHidden : 0u) | (attrs.system ? kDosSystem : 0u);
  bool ok = true;
  bool modeTouched = false;
  if ((attributes_.get(*host) & kHiddenOrSystem) != bits) {
    // Writing a user extended attribute takes write permission on the entry.
    if (IsReadOnly(st)) modeTouched = chmod(host->path.c_str(), mode | S_IWUSR) == 0;
    ok = attributes_.setHiddenSystem(*host, bits);
  }
  if (wantedMode != mode || modeTouched) ok = chmod(host->path.c_str(), wantedMode) == 0 && ok;
  return ok;
}

bool PosixFileSystem::createFolder(const std::string& path) {
  const auto host = paths_.resolve(path);
  if (!host || host->isDriveRoot() || mkdir(host->path.c_str(), 0777) != 0) return false;
  attributes_.forget(*host);
  return true;
}

bool PosixFileSystem::removeFolder(const std::string& path) {
  const auto host = paths_.resolve(path);
  struct stat st {};
  if (!host || host->isDriveRoot() || lstat(host->path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || IsReadOnly(st))
    return false;
  if (rmdir(host->path.c_str()) != 0) {
    // A sidecar (or a crashed write's leftover) is no content of the folder.
    if ((errno != ENOTEMPTY && errno != EEXIST) || !RemoveReservedEntries(host->path) || rmdir(host->path.c_str()) != 0)
      return false;
  }
  attributes_.forget(*host);
  return true;
}

bool PosixFileSystem::deleteFile(const std::string& path) {
  // A link is removed itself, never what it names (unlink follows none).
  const auto host = paths_.resolve(path, true);
  struct stat st {};
  if (!host || host->isDriveRoot() || lstat(host->path.c_str(), &st) != 0) return false;
  const bool link = S_ISLNK(st.st_mode);
  if (!link && (S_ISDIR(st.st_mode) || IsReadOnly(st))) return false;
  if (unlink(host->path.c_str()) != 0) return false;
  attributes_.forget(*host);
  return true;
}

bool PosixFileSystem::copyFile(const std::string& from, const std::string& to) {
  const auto source = paths_.resolve(from);
  const auto target = paths_.resolve(to);
  if (!source || !target || target->isDriveRoot()) return false;
  const UniqueFd in = OpenRegularForReading(source->path, LinksOf(*source));
  struct stat sourceStat {};
  if (!in.valid() || fstat(in.get(), &sourceStat) != 0) return false;
  struct stat targetStat {};
  if (StatOf(target->path, targetStat) && (!S_ISREG(targetStat.st_mode) || IsReadOnly(targetStat))) return false;

  TempFile temp(target->folder);
  if (!temp.valid() || !CopyContent(in.get(), temp.fd())) return false;
  const std::uint32_t bits = attributes_.get(*source);
  bool staged = false;
  if (!attributes_.stage(temp.fd(), bits, staged)) return false;
  if (fchmod(temp.fd(), sourceStat.st_mode & 0777) != 0 || !temp.commit(target->path)) return false;
  return attributes_.settle(*target, bits, staged);
}

bool PosixFileSystem::rename(const std::string& from, const std::string& to) {
  const auto source = paths_.resolve(from);
  const auto target = paths_.resolve(to);
  struct stat sourceStat {};
  if (!source || !target || source->isDriveRoot() || target->isDriveRoot() ||
      lstat(source->path.c_str(), &sourceStat) != 0)
    return false;
  HostPath destination = *target;
  struct stat targetStat {};
  if (lstat(target->path.c_str(), &targetStat) == 0) {
    // Only the source itself may be there: a change of letter case.
    if (!SameFile(sourceStat, targetStat) || source->folder != target->folder ||
        !common::EqualsNoCase(source->name, target->givenName))
      return false;
    destination.name = target->givenName;
    destination.path = JoinHostPath(target->folder, target->givenName);
    if (destination.path == source->path) return true;
  }
  if (!RenameNoReplace(source->path, destination.path, sourceStat)) return false;
  attributes_.moved(*source, destination);
  return true;
}

std::optional<std::string> PosixFileSystem::readFile(const std::string& path, std::uint64_t maxBytes) {
  const auto host = paths_.resolve(path);
  if (!host) return std::nullopt;
  const UniqueFd fd = OpenRegularForReading(host->path, LinksOf(*host));
  struct stat st {};
  if (!fd.valid() || fstat(fd.get(), &st) != 0) return std::nullopt;
  const FileStamp stamp = StampOf(st);
  if (std::optional<std::string> kept = readCache_.find(host->path, stamp)) {
    if (kept->size() > maxBytes) return std::nullopt;
    return kept;
  }
  std::optional<std::string> bytes = ReadBounded(fd.get(), maxBytes);
  if (bytes) readCache_.keep(host->path, stamp, *bytes, NowNs());
  return bytes;
}

bool PosixFileSystem::writeFile(const std::string& path, const std::string& bytes) {
  return replace(path, bytes, Durability::Scratch);
}

bool PosixFileSystem::replaceFile(const std::string& path, const std::string& bytes) {
  return replace(path, bytes, Durability::Durable);
}

bool PosixFileSystem::replaceScratchFile(const std::string& path, const std::string& bytes) {
  return replace(path, bytes, Durability::Scratch);
}

bool PosixFileSystem::replace(const std::string& path, const std::string& bytes, Durability durability) {
  const auto host = paths_.resolve(path);
  if (!host || host->isDriveRoot()) return false;
  struct stat old {};
  const bool existed = StatOf(host->path, old);
  if (existed && (!S_ISREG(old.st_mode) || IsReadOnly(old))) return false;

  TempFile temp(host->folder);
  if (!temp.valid() || !WriteAll(temp.fd(), bytes)) return false;
  const std::uint32_t bits = existed ? attributes_.get(*host) : 0u;
  bool staged = false;
  if (!attributes_.stage(temp.fd(), bits, staged)) return false;
  if (existed) {
    // Best effort: only a privileged process may hand a file to another owner.
    if (old.st_uid != geteuid() || old.st_gid != getegid()) {
      [[maybe_unused]] const int chowned = fchown(temp.fd(), old.st_uid, old.st_gid);
    }
    if (fchmod(temp.fd(), old.st_mode & 07777) != 0) return false;
  }
  if (!temp.commit(host->path, durability)) return false;
  return attributes_.settle(*host, bits, staged);
}

std::unique_ptr<ReadableFile> PosixFileSystem::openForReading(const std::string& path) {
  const auto host = paths_.resolve(path);
  if (!host) return nullptr;
  UniqueFd fd = OpenRegularForReading(host->path, LinksOf(*host));
  struct stat st {};
  if (!fd.valid() || fstat(fd.get(), &st) != 0) return nullptr;
  return std::make_unique<PosixReadableFile>(std::move(fd), st);
}

std::optional<std::uint64_t> PosixFileSystem::fileSize(const std::string& path) {
  const auto host = paths_.resolve(path);
  struct stat st {};
  if (!host || !StatOf(host->path, st) || !S_ISREG(st.st_mode)) return std::nullopt;
  return static_cast<std::uint64_t>(st.st_size);
}

std::vector<std::string> PosixFileSystem::listFiles(const std::string& folder) {
  const auto host = paths_.resolve(folder);
  return host ? ListEntries(*host, EntryKind::File) : std::vector<std::string>{};
}

std::vector<std::string> PosixFileSystem::listFolders(const std::string& folder) {
  const auto host = paths_.resolve(folder);
  return host ? ListEntries(*host, EntryKind::Folder) : std::vector<std::string>{};
}

std::vector<std::string> PosixFileSystem::listOtherEntries(const std::string& folder) {
  const auto host = paths_.resolve(folder);
  return host ? ListEntries(*host, EntryKind::Other) : std::vector<std::string>{};
}

void PosixFileSystem::refuseLinksBelow(const std::string& folder) { paths_.refuseLinksBelow(folder); }

std::optional<std::string> PosixFileSystem::hostPath(const std::string& path) {
  const auto host = paths_.resolve(path);
  if (!host) return std::nullopt;
  return host->path;
}

std::string PosixFileSystem::windowsPath(const std::string& hostPath) { return paths_.windowsPath(hostPath); }

bool PosixFileSystem::makeExecutable(const std::string& path) {
  const auto host = paths_.resolve(path);
  if (!host) return false;
  const UniqueFd fd(open(host->path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
  struct stat st {};
  if (!fd.valid() || fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  const mode_t mode = st.st_mode & 07777;
  // Each read bit (0444) shifted onto its execute bit (0111).
  return fchmod(fd.get(), mode | ((mode & 0444) >> 2)) == 0;
}

}  // namespace quenlory::platform::posix
