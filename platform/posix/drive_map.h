// Which host folders the Windows drive letters stand for. Drive C: is a host
// folder of its own; drive Z: is the host root "/"; no other drive exists.
#pragma once

#include <string>

namespace quenlory::platform::posix {

struct DriveMap {
  std::string driveC;  // absolute host folder; empty leaves C: unmapped
};

// $QUENLORY_DRIVE_C, else $XDG_DATA_HOME/quenlory/drive_c, else
// ~/.local/share/quenlory/drive_c.
DriveMap DriveMapFromEnvironment();

// Creates drive C and its "windows\fonts" when missing; false when it cannot.
bool PrepareDriveC(const DriveMap& drives);

}  // namespace quenlory::platform::posix
