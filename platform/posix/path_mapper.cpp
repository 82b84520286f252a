/*
 * Translates Windows paths to host paths and back. Resolving starts at the drive's root and
 * searches folder by folder until a component is missing; the way back compares the normalised
 * host path with two spellings of drive C's root and otherwise uses Z:. Both root strings are set
 * in the constructor, and nothing is created on disk.
 */
#include "platform/posix/path_mapper.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "common/codepage.h"
#include "platform/posix/host_names.h"
#include "platform/posix/windows_path.h"

namespace quenlory::platform::posix {

namespace fs = std::filesystem;

namespace {

// Absolute and lexically normal, without a final slash except for "/".
std::string NormalHostPath(std::string_view path) {
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(path), ec);
  if (ec) p = fs::path(path);
  std::string normal = p.lexically_normal().string();
  while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  // Ensures the leading slash that the substr(1) calls on this result rely on, even if absolute()
  // failed.
  if (normal.empty() || normal.front() != '/') normal.insert(0, 1, '/');
  return normal;
}

// The part of `path` below `root` ("" for the root itself); std::nullopt
// when `path` lies elsewhere.
std::optional<std::string> PathBelow(const std::string& path, const std::string& root) {
  // An empty root stands for an unmapped drive or an unresolved canonical path, and must not match
  // everything.
  if (root.empty()) return std::nullopt;
  if (root == "/") return path.substr(1);
  if (path == root) return std::string();
  // The slash test keeps "/data/c2" from counting as inside "/data/c".
  if (path.size() > root.size() && path.compare(0, root.size(), root) == 0 && path[root.size()] == '/')
    return path.substr(root.size() + 1);
  return std::nullopt;
}

std::string ToWindows(char drive, std::string_view below) {
  std::string result{drive, ':', '\\'};
  std::size_t pos = 0;
  while (pos < below.size()) {
    std::size_t end = below.find('/', pos);
    if (end == std::string_view::npos) end = below.size();
    if (end > pos) {
      // "C:\" already ends in a backslash, so "a/b" becomes "C:\a\b" without a doubled one.
      if (result.back() != '\\') result += '\\';
      result += common::Utf8ToCp1256(below.substr(pos, end - pos));
    }
    pos = end + 1;
  }
  return result;
}

}  // namespace

PathMapper::PathMapper(const DriveMap& drives) {
  if (drives.driveC.empty()) return;
  driveC_ = NormalHostPath(drives.driveC);
  std::error_code ec;
  // canonical() needs an existing folder; if it fails, the second spelling stays empty and only
  // driveC_ is matched.
  const fs::path canonical = fs::canonical(driveC_, ec);
  if (!ec) driveCCanonical_ = canonical.string();
}

std::optional<HostPath> PathMapper::resolve(std::string_view windowsPath) const {
  const auto parsed = ParseWindowsPath(windowsPath);
  if (!parsed) return std::nullopt;
  std::string root;
  if (parsed->drive == 'C' && !driveC_.empty())
    root = driveC_;
  else if (parsed->drive == 'Z')
    root = "/";
  else
    return std::nullopt;

  HostPath host;
  host.path = root;
  host.folder = root;
  bool lookUp = true;  // false once a component is missing: nothing below it exists
  for (const std::string& component : parsed->components) {
    std::string given = common::Cp1256ToUtf8(component);
    // Tested before the lookup, because FindNameNoCase returns an exact match even for a reserved
    // name.
    if (IsReservedName(given)) return std::nullopt;
    std::string name = given;
    if (lookUp) {
      if (auto found = FindNameNoCase(host.path, given))
        name = std::move(*found);
      else
        lookUp = false;
    }
    // folder trails path by one component: for C:\A\B it ends at the host folder of A.
    host.folder = host.path;
    host.path = JoinHostPath(host.path, name);
    host.name = std::move(name);
    host.givenName = std::move(given);
  }
  return host;
}

std::string PathMapper::windowsPath(std::string_view hostPath) const {
  const std::string normal = NormalHostPath(hostPath);
  for (const std::string* root : {&driveC_, &driveCCanonical_})
    if (auto below = PathBelow(normal, *root)) return ToWindows('C', *below);
  return ToWindows('Z', normal.substr(1));
}

}  // namespace quenlory::platform::posix
