// PosixFileSystem's changes: folders made and removed, files deleted,
// copied, renamed, replaced and made executable.
#include "platform/posix/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "common/text.h"
#include "platform/posix/host_files.h"
#include "platform/posix/host_names.h"
#include "platform/posix/host_stat.h"

namespace quenlory::platform::posix {

namespace {

// Device and inode together identify a file, so two hard links to it count as the same.
bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Copies from the current position of one descriptor to the other until read reports the end. An
// interrupted read is repeated; on failure the part already written stays, and the caller must
// discard it.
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

// Empties a folder of this layer's helper files, when nothing else is in it.
bool RemoveReservedEntries(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return false;
  std::vector<std::string> reserved;
  bool onlyReserved = true;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    // A folder counts as content even under a reserved name, since unlink couldn't remove it.
    if (!IsReservedName(name) || entry->d_type == DT_DIR) {
      onlyReserved = false;
      break;
    }
    reserved.emplace_back(name);
  }
  closedir(dir);
  if (!onlyReserved) return false;
  // Deleting starts only after the whole folder has been looked through, so a folder with other
  // content loses nothing. A helper file that has vanished meanwhile counts as removed.
  for (const std::string& name : reserved)
    if (unlink(JoinHostPath(folder, name).c_str()) != 0 && errno != ENOENT) return false;
  return true;
}

// rename() that never replaces another file. A file system that ignores
// letter case reports the source itself as present under a new spelling.
bool RenameNoReplace(const std::string& from, const std::string& to, const struct stat& source) {
  // The kernel checks and renames in one step here; the code below handles an occupied name and
  // systems without this flag.
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  struct stat existing {};
  // An occupied name is acceptable only when it is the source itself, and then a plain rename
  // changes the spelling.
  if (errno == EEXIST)
    return lstat(to.c_str(), &existing) == 0 && SameFile(existing, source) &&
           std::rename(from.c_str(), to.c_str()) == 0;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // The file system has no RENAME_NOREPLACE.
  if (lstat(to.c_str(), &existing) == 0 && !SameFile(existing, source)) return false;
  return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

bool PosixFileSystem::createFolder(const std::string& path) {
  const auto host = paths_.resolve(path);
  if (!host || host->isDriveRoot() || mkdir(host->path.c_str(), 0777) != 0) return false;
  // Only a successful mkdir gets here, so a failed one leaves the attribute store untouched.
  attributes_.forget(*host);
  return true;
}

bool PosixFileSystem::removeFolder(const std::string& path) {
  const auto host = paths_.resolve(path);
  struct stat st {};
  // lstat doesn't follow links, so a link to a folder fails the folder test and stays.
  if (!host || host->isDriveRoot() || lstat(host->path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || IsReadOnly(st))
    return false;
  // The plain rmdir comes first, so helper files are deleted only when the folder proves not
  // empty. Systems may report that as either ENOTEMPTY or EEXIST.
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
  // The read-only test is skipped for a link, whose own mode bits don't tell whether its target
  // may be written.
  if (!link && (S_ISDIR(st.st_mode) || IsReadOnly(st))) return false;
  if (unlink(host->path.c_str()) != 0) return false;
  attributes_.forget(*host);
  return true;
}

// Builds the copy in a temporary file in the target's folder and commits it under the target's
// name at the end. A failure before the commit leaves an existing target as it was.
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
  // The bits are staged before the mode is set: a read-only source (0444) would take away the
  // write permission that an extended attribute needs. staged carries the outcome over to settle,
  // which runs once the target is in place.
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
  // Starts as the resolved target; for a change of letter case, the name and path below take the
  // caller's spelling instead.
  HostPath destination = *target;
  struct stat targetStat {};
  if (lstat(target->path.c_str(), &targetStat) == 0) {
    // Only the source itself may be there: a change of letter case.
    if (!SameFile(sourceStat, targetStat) || source->folder != target->folder ||
        !common::EqualsNoCase(source->name, target->givenName))
      return false;
    // Renaming "Report.txt" to "REPORT.TXT" can resolve to the existing file, so the new spelling
    // has to come from givenName.
    destination.name = target->givenName;
    destination.path = JoinHostPath(target->folder, target->givenName);
    // The same spelling leaves nothing to rename and counts as success.
    if (destination.path == source->path) return true;
  }
  if (!RenameNoReplace(source->path, destination.path, sourceStat)) return false;
  // The attribute bits follow only after the rename has succeeded.
  attributes_.moved(*source, destination);
  return true;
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

// The common path of the three writing methods. The new bytes go to a temporary file in the same
// folder, which takes over the old file's bits, owner and mode before the commit. For a new file
// the bits are 0, and the temporary file's mode and owner are left alone.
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
    // The mode must follow the change of owner, because fchown can clear the set-user-ID and
    // set-group-ID bits that 07777 keeps.
    if (fchmod(temp.fd(), old.st_mode & 07777) != 0) return false;
  }
  if (!temp.commit(host->path, durability)) return false;
  return attributes_.settle(*host, bits, staged);
}

bool PosixFileSystem::makeExecutable(const std::string& path) {
  const auto host = paths_.resolve(path);
  if (!host) return false;
  // O_NONBLOCK keeps the open from waiting on a FIFO, which the regular-file test then turns away.
  // Mode test and change both use this descriptor, so they concern the same file.
  const UniqueFd fd(open(host->path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
  struct stat st {};
  if (!fd.valid() || fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  // For example, 0644 becomes 0755 and 0640 becomes 0750.
  const mode_t mode = st.st_mode & 07777;
  // Each read bit (0444) shifted onto its execute bit (0111).
  return fchmod(fd.get(), mode | ((mode & 0444) >> 2)) == 0;
}

}  // namespace quenlory::platform::posix
