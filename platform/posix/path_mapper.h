// Windows paths to host paths and back, over the drive map: each component is
// looked up in its host folder without regard to letter case, and converted
// between the Windows code page (Windows-1256) and the host's UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/posix/drive_map.h"

namespace quenlory::platform::posix {

struct HostPath {
  std::string path;       // the host path
  std::string folder;     // the host folder holding it; a drive root's own path
  std::string name;       // host name of the last component; empty for a drive root
  std::string givenName;  // the last component as the Windows path spelt it, in UTF-8

  bool isDriveRoot() const { return name.empty(); }
};

class PathMapper {
 public:
  explicit PathMapper(const DriveMap& drives);

  // Existing components in their host spelling (the exact name first, else the
  // first case-insensitive match in byte order); a missing component, and all
  // after it, as given. std::nullopt when the path does not parse, lies on an
  // unmapped drive or names one of this layer's reserved helper files.
  std::optional<HostPath> resolve(std::string_view windowsPath) const;

  // "C:\..." for a host path inside drive C, else "Z:\..."; a drive root keeps
  // its backslash ("C:\"). Relative host paths count from the working folder.
  std::string windowsPath(std::string_view hostPath) const;

 private:
  std::string driveC_;           // normalised, no final slash; empty when unmapped
  std::string driveCCanonical_;  // the same folder with symbolic links resolved
};

}  // namespace quenlory::platform::posix
