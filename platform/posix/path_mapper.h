// Windows paths to host paths and back, over the drive map: each component is
// looked up in its host folder without regard to letter case, and converted
// between the Windows code page (Windows-1256) and the host's UTF-8.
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

  // Existing components in their host spelling (the exact name first, else the
  // first case-insensitive match in byte order); a missing component, and all
  // after it, as given. std::nullopt when the path does not parse, lies on an
  // unmapped drive, names one of this layer's reserved helper files, or goes
  // through a symbolic link where links are refused: anywhere below drive C's
  // root, and below each folder given to refuseLinksBelow. The check is made
  // as the components are looked up; the last one is opened without
  // following a link, so only a folder swapped for a link by another program
  // between the look-up and the use escapes it.
  // With `lastMayBeLink`, the last component may be a link (named, never
  // followed): the one use is removing that link itself.
  std::optional<HostPath> resolve(std::string_view windowsPath, bool lastMayBeLink = false) const;

  // Below this folder (a course's root on drive Z: a CD, a media folder) no
  // link is followed; the folder itself may be reached through links. False
  // for a path that does not parse.
  bool refuseLinksBelow(std::string_view windowsFolder);

  // "C:\..." for a host path inside drive C, else "Z:\..."; a drive root keeps
  // its backslash ("C:\"). Relative host paths count from the working folder.
  std::string windowsPath(std::string_view hostPath) const;

 private:
  std::string driveC_;           // normalised, no final slash; empty when unmapped
  std::string driveCCanonical_;  // the same folder with symbolic links resolved

  // How many leading components of a path on `drive` name the outermost
  // folder below which links are refused (0 for drive C, whose root is one);
  // std::nullopt when the path lies below none.
  std::optional<std::size_t> linkFreeDepth(char drive, const std::vector<std::string>& components) const;

  struct LinkFreeRoot {
    char drive;
    std::vector<std::string> foldedComponents;
  };
  mutable std::shared_mutex rootsMutex_;
  std::vector<LinkFreeRoot> linkFreeRoots_;
};

}  // namespace quenlory::platform::posix
