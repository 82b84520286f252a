/*
 * Puts a file in place in two steps: OpenFresh creates a temporary name in the target's own
 * folder, then WriteFresh fills it and renames it over the target, so a reader finds the old bytes
 * or the new ones and not a part. MakeFreshFile stops after the first step and leaves filling and
 * renaming to its caller. HeldFingerprint checks each folder on the way down before it lets
 * ReadBuiltFile read the last one's file.
 */
#include "tools/zuq/fresh_files.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "tools/zuq/course_plan.h"

namespace quenlory::zuq {

namespace fs = std::filesystem;

namespace {

// A file made with O_EXCL under a name no one else has, with umask's mode, open for writing.
int OpenFresh(const fs::path& path, std::string& name) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  name = path.string() + ".zuq-XXXXXX";
  const int fd = mkostemp(name.data(), O_CLOEXEC);
  // The umask can only be read by setting it, so it is set to 0 and put straight back. mkostemp
  // makes the file with mode 0600; a umask of 022 turns that into 0644 below.
  const mode_t mask = umask(0);
  umask(mask);
  if (fd >= 0 && fchmod(fd, 0666 & ~mask) != 0) {
    close(fd);
    unlink(name.c_str());
    return -1;
  }
  return fd;
}

}  // namespace

bool WriteFresh(const fs::path& path, const std::string& bytes) {
  std::string name;
  const int fd = OpenFresh(path, name);
  if (fd < 0) return false;
  bool ok = true;
  // write may take fewer bytes than asked, so the loop goes on from `done`. Empty `bytes` skip it
  // and still give an empty file.
  for (std::size_t done = 0; ok && done < bytes.size();) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  // close stands first so that the descriptor is released after a failed write too; its own error
  // also stops the rename.
  ok = close(fd) == 0 && ok;
  ok = ok && std::rename(name.c_str(), path.c_str()) == 0;
  if (!ok) unlink(name.c_str());
  return ok;
}

std::optional<fs::path> MakeFreshFile(const fs::path& path) {
  std::string name;
  const int fd = OpenFresh(path, name);
  if (fd < 0) return std::nullopt;
  close(fd);
  return fs::path(name);
}

std::optional<std::string> ReadBuiltFile(const fs::path& path) {
  std::error_code ec;
  // symlink_status looks at the link itself, so a link to a regular file is refused here.
  if (!fs::is_regular_file(fs::symlink_status(path, ec))) return std::nullopt;
  const std::uintmax_t size = fs::file_size(path, ec);
  std::ifstream in(path, std::ios::binary);
  if (ec || !in) return std::nullopt;
  std::string bytes(size, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  if (in.gcount() != static_cast<std::streamsize>(size)) return std::nullopt;
  return bytes;
}

std::optional<std::string> HeldFingerprint(const fs::path& root, const std::string& relative) {
  fs::path at = root;
  std::error_code ec;
  const fs::path parts(relative);
  for (auto part = parts.begin(); part != parts.end(); ++part) {
    if (*part == ".." || *part == "." || part->empty()) return std::nullopt;
    at /= *part;
    const fs::file_type type = fs::symlink_status(at, ec).type();
    const bool last = std::next(part) == parts.end();
    if (ec || type != (last ? fs::file_type::regular : fs::file_type::directory)) return std::nullopt;
  }
  const std::optional<std::string> bytes = ReadBuiltFile(at);
  if (!bytes) return std::nullopt;
  return Fingerprint(*bytes);
}

}  // namespace quenlory::zuq
