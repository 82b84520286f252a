/*
 * Prepares a copy of the CD folder to build in and swaps it into place at the end. The order is
 * RemoveLeftovers, MakeScratch, CopyForStaging, the build's own changes, then PutInPlace. The
 * scratch folder lies beside `out`, which lets the swap be done by renaming.
 */
#include "tools/zuq/build_staging.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace quenlory::zuq {

namespace fs = std::filesystem;

namespace {

const std::string kRecordSuffix = ".zuq-build";
const std::string kScratchSuffix = ".zuq-";

}  // namespace

void RemoveLeftovers(const fs::path& out) {
  const std::string prefix = out.filename().string() + kScratchSuffix;
  std::error_code ec;
  // Paths are gathered first and removed afterwards, because deleting entries during a directory
  // walk can disturb the walk.
  std::vector<fs::path> leftovers;
  for (fs::directory_iterator it(out.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.starts_with(prefix) && name != out.filename().string() + kRecordSuffix) leftovers.push_back(it->path());
  }
  for (const fs::path& p : leftovers) fs::remove_all(p, ec);  // removes links, never follows them
}

std::optional<fs::path> MakeScratch(const fs::path& out) {
  // mkdtemp overwrites the six X's in this string with the name it picked, so the string itself
  // becomes the result.
  std::string name = out.string() + kScratchSuffix + "XXXXXX";
  if (!mkdtemp(name.data())) return std::nullopt;
  return fs::path(name);
}

bool CopyForStaging(const fs::path& out, const fs::path& stage) {
  std::error_code ec;
  fs::create_directory(stage, ec);
  if (ec) return false;
  // With no CD yet, the empty staging folder is the right starting point.
  if (!fs::is_directory(out, ec)) return true;
  for (fs::recursive_directory_iterator it(out, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path to = stage / it->path().lexically_relative(out);
    std::error_code one;
    const fs::file_type type = it->symlink_status(one).type();
    if (type == fs::file_type::directory) {
      fs::create_directory(to, one);
    } else if (type == fs::file_type::regular) {
      // A linked file shares its bytes with `out`, so the build must replace staged files by
      // renaming new ones over them. Writing into one in place would change the old CD too. A
      // plain copy is made when linking fails.
      fs::create_hard_link(it->path(), to, one);
      if (one) {
        one.clear();
        fs::copy_file(it->path(), to, one);
      }
    }
    if (one) return false;
  }
  return !ec;
}

std::string PutInPlace(const fs::path& stage, const fs::path& out) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(out, ec))) {
    fs::rename(stage, out, ec);
    return ec ? "cannot move the staging folder into place: " + ec.message() : "";
  }
  // The exchange leaves no moment at which `out` is missing, and puts the old CD at `stage`.
  if (renameat2(AT_FDCWD, stage.c_str(), AT_FDCWD, out.c_str(), RENAME_EXCHANGE) == 0) return "";
  // These two errors mean that the exchange is not supported here, so the slower way is tried;
  // other errors end the attempt.
  if (errno != EINVAL && errno != ENOSYS)
    return "cannot move the staging folder into place: " + std::string(std::strerror(errno));
  // A file system that cannot exchange: the old CD moved aside first.
  const fs::path aside = stage.string() + ".old";
  fs::rename(out, aside, ec);
  if (ec) return "cannot move " + out.string() + " aside: " + ec.message();
  fs::rename(stage, out, ec);
  // Here `out` does not exist, so the old CD is moved back before the error is reported.
  if (ec) {
    std::error_code back;
    fs::rename(aside, out, back);
    return "cannot move the staging folder into place: " + ec.message();
  }
  // Leaves the old CD at `stage`, as the exchange does. A failure is ignored because the new CD is
  // already in place.
  fs::rename(aside, stage, ec);
  return "";
}

}  // namespace quenlory::zuq
