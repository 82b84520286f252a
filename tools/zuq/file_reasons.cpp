/*
 * Finds why a path cannot be read or replaced by asking the file system one question after another
 * and returning the first reason that holds. For an existing file both checks go from its kind to
 * its size and end with a trial read. A path that does not exist ends the check for reading, while
 * for writing it moves the question to the parent folder.
 */
#include "tools/zuq/file_reasons.h"

namespace quenlory::zuq {

namespace {

std::string TooLarge(std::uint64_t size, std::uint64_t maxBytes) {
  return "is larger than the limit of " + std::to_string(maxBytes) + " bytes (it has " + std::to_string(size) + ")";
}

// The folder part of a Windows path: up to its last separator.
std::string FolderOf(const std::string& file) {
  // "C:\d\a.ini" is cut at 4 and gives "C:\d"; "C:\a.ini" is cut at 2 and gives "C:\". A bare name
  // gives an empty string, on which WhyUnwritable skips its folder test.
  const std::size_t cut = file.find_last_of("\\/");
  if (cut == std::string::npos) return {};
  return file.substr(0, cut == 2 && file[1] == ':' ? 3 : cut);  // "C:\" stays the drive's root
}

}  // namespace

std::optional<std::string> WhyUnreadable(platform::FileSystem& fs, const std::string& file, std::uint64_t maxBytes) {
  const std::optional<platform::FileAttributes> attrs = fs.attributes(file);
  if (!attrs) return "no such file";
  if (attrs->directory) return "is a folder";
  // A size that cannot be had is no reason by itself; the trial read then decides.
  if (const std::optional<std::uint64_t> size = fs.fileSize(file); size && *size > maxBytes)
    return TooLarge(*size, maxBytes);
  if (!fs.readFile(file, maxBytes)) return "cannot be read";
  return std::nullopt;
}

std::optional<std::string> WhyUnwritable(platform::FileSystem& fs, const std::string& file, std::uint64_t maxBytes) {
  if (const std::optional<platform::FileAttributes> attrs = fs.attributes(file)) {
    if (attrs->directory) return "is a folder";
    if (attrs->readOnly) return "is read-only";
    if (const std::optional<std::uint64_t> size = fs.fileSize(file); size && *size > maxBytes)
      return TooLarge(*size, maxBytes);
    if (!fs.readFile(file, maxBytes)) return "cannot be read";
    return std::nullopt;
  }
  const std::string folder = FolderOf(file);
  if (!folder.empty() && !fs.folderExists(folder)) return "its folder does not exist";
  return std::nullopt;
}

}  // namespace quenlory::zuq
