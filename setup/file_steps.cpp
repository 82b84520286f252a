/*
 * Gives the installer's steps shared ways to delete, find and name files on top of the platform's
 * file system.
 */
#include "setup/file_steps.h"

#include "common/folder_text.h"
#include "platform/api/file_system.h"

namespace quenlory::setup {

bool ClearAndDelete(platform::FileSystem& fs, const std::string& path) {
  // Must come before the delete, which a read-only attribute could otherwise block; the result is
  // that of the delete alone.
  fs.setAttributes(path, {});
  return fs.deleteFile(path);
}

bool AnyFileAt(platform::FileSystem& fs, const std::string& path) {
  const auto attrs = fs.attributes(path);
  return attrs && !attrs->directory;
}

bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("\\/") == std::string::npos;
}

std::string CdFolder(platform::FileSystem& fs, const std::string& programFolder) {
  fs.refuseLinksBelow(programFolder);
  return common::WithoutTrailingBackslash(programFolder);
}

}  // namespace quenlory::setup
