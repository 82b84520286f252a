// Windows paths to host paths and back: components found without regard to
// case, converted between Windows-1256 and UTF-8.
#pragma once

#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/posix/drive_map.h"

namespace quenlory::platform::posix {

struct HostPath {
  std::string path;       // the host path
  std::string folder;     // the host folder holding it; a drive root's own path
  std::string name;       // host name of the last component; empty for a drive root
  std::string givenName;  // the last component as the Windows path spelt it, in UTF-8
  // Inside drive C or below a folder of refuseLinksBelow: no component was
  // a link, and the last one must not become one (opened with O_NOFOLLOW).
  bool linksRefused = false;

  bool isDriveRoot() const { return name.empty(); }
};

class PathMapper {
 public:
  explicit PathMapper(const DriveMap& drives);

  // Existing components in their host spelling (FindNameNoCase), missing ones
  // as given. std::nullopt when the path does not parse, is on no drive, names
  // a reserved file, or goes through a link where links are refused (below
  // drive C and each refuseLinksBelow folder); only a folder swapped for a
  // link between look-up and use escapes that. `lastMayBeLink` lets the last
  // component be a link (never followed), to remove it.
  std::optional<HostPath> resolve(std::string_view windowsPath, bool lastMayBeLink = false) const;

  // Below this folder (a course root on Z:, a CD) no link is followed, though
  // the folder itself may be reached through links.
  bool refuseLinksBelow(std::string_view windowsFolder);

  // "C:\..." for a host path inside drive C, else "Z:\..."; a drive root keeps
  // its backslash ("C:\"). Relative host paths count from the working folder.
  std::string windowsPath(std::string_view hostPath) const;

 private:
  std::string driveC_;           // normalised, no final slash; empty when unmapped
  std::string driveCCanonical_;  // the same folder with symbolic links resolved

  // The leading components naming the outermost folder below which links are
  // refused (0 for drive C); std::nullopt when the path lies below none.
  std::optional<std::size_t> linkFreeDepth(char drive, const std::vector<std::string>& components) const;

  struct LinkFreeRoot {
    char drive;
    std::vector<std::string> foldedComponents;
  };
  mutable std::shared_mutex rootsMutex_;
  std::vector<LinkFreeRoot> linkFreeRoots_;
};

}  // namespace quenlory::platform::posix
