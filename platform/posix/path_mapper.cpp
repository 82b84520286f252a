/*
 * Translates Windows paths into host paths and host paths back into Windows ones. resolve walks
 * the parsed components from the drive's root, taking the host spelling of each one that exists
 * and refusing links below the depth given by linkFreeDepth. The list of link-free roots is the
 * state that changes after construction, so a shared mutex guards it: refuseLinksBelow adds under
 * an exclusive lock, look-ups read under a shared one. The drive C strings are set once by the
 * constructor.
 */
#include "platform/posix/path_mapper.h"

#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

#include "common/codepage.h"
#include "common/text.h"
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
  // PathBelow and windowsPath drop the first character as a slash, so one is put in front even
  // when the path could not be made absolute.
  if (normal.empty() || normal.front() != '/') normal.insert(0, 1, '/');
  return normal;
}

// The part of `path` below `root` ("" for the root itself); std::nullopt
// when `path` lies elsewhere.
std::optional<std::string> PathBelow(const std::string& path, const std::string& root) {
  if (root.empty()) return std::nullopt;
  if (root == "/") return path.substr(1);
  if (path == root) return std::string();
  // The slash after the root must match too, or "/data/c2" would pass as lying below "/data/c".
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
    // Empty pieces are skipped, so "a//b" on drive C gives "C:\a\b".
    if (end > pos) {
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
  // canonical fails when the folder does not exist yet; the string then stays empty, and PathBelow
  // matches nothing against an empty root.
  const fs::path canonical = fs::canonical(driveC_, ec);
  if (!ec) driveCCanonical_ = canonical.string();
}

bool PathMapper::refuseLinksBelow(std::string_view windowsFolder) {
  const auto parsed = ParseWindowsPath(windowsFolder);
  if (!parsed) return false;
  LinkFreeRoot root{parsed->drive, {}};
  for (const std::string& component : parsed->components)
    root.foldedComponents.push_back(common::ToLowerAscii(component));
  const std::unique_lock lock(rootsMutex_);
  // Registering a folder again, in whatever letter case, succeeds without adding a second entry.
  for (const LinkFreeRoot& known : linkFreeRoots_)
    if (known.drive == root.drive && known.foldedComponents == root.foldedComponents) return true;
  linkFreeRoots_.push_back(std::move(root));
  return true;
}

std::optional<std::size_t> PathMapper::linkFreeDepth(char drive, const std::vector<std::string>& components) const {
  if (drive == 'C') return 0;
  std::optional<std::size_t> depth;
  const std::shared_lock lock(rootsMutex_);
  for (const LinkFreeRoot& root : linkFreeRoots_) {
    const std::size_t n = root.foldedComponents.size();
    // The smallest depth wins: if roots of 1 and 3 components both contain the path, the result is
    // 1 and links are refused from the outer one down.
    if (root.drive != drive || n > components.size() || (depth && *depth <= n)) continue;
    bool below = true;
    for (std::size_t i = 0; i < n && below; ++i) below = common::EqualsNoCase(components[i], root.foldedComponents[i]);
    if (below) depth = n;
  }
  return depth;
}

std::optional<HostPath> PathMapper::resolve(std::string_view windowsPath, bool lastMayBeLink) const {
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
  const std::optional<std::size_t> linkFree = linkFreeDepth(parsed->drive, parsed->components);
  host.linksRefused = linkFree.has_value();
  bool lookUp = true;  // false once a component is missing: nothing below it exists
  for (std::size_t i = 0; i < parsed->components.size(); ++i) {
    std::string given = common::Cp1256ToUtf8(parsed->components[i]);
    // The test runs on the UTF-8 form and for each component, including those after a missing one,
    // where no look-up happens any more.
    if (IsReservedName(given)) return std::nullopt;
    std::string name = given;
    if (lookUp) {
      if (auto found = FindEntryNoCase(host.path, given)) {
        const bool last = i + 1 == parsed->components.size();
        // A component at index i lies below the root once i reaches the depth. For a root of 2
        // components, indexes 0 and 1 may be links and index 2 onwards may not; on drive C the
        // depth is 0, so the check starts at the first component.
        if (found->link && linkFree && i >= *linkFree && !(last && lastMayBeLink)) return std::nullopt;
        name = std::move(found->name);
      } else {
        lookUp = false;
      }
    }
    // The folder must take the path before this component is joined on, so that after the loop it
    // is the parent of the last one.
    host.folder = host.path;
    host.path = JoinHostPath(host.path, name);
    host.name = std::move(name);
    host.givenName = std::move(given);
  }
  return host;
}

std::string PathMapper::windowsPath(std::string_view hostPath) const {
  const std::string normal = NormalHostPath(hostPath);
  // The canonical form is tried as well, so a host path whose links were already resolved still
  // comes back as a C: path.
  for (const std::string* root : {&driveC_, &driveCCanonical_})
    if (auto below = PathBelow(normal, *root)) return ToWindows('C', *below);
  return ToWindows('Z', normal.substr(1));
}

}  // namespace quenlory::platform::posix
