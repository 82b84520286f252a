// A drive C of its own for one test: a temporary host folder and the posix
// file system over it.
#pragma once

#include <string>

#include "platform/posix/posix_file_system.h"
#include "tests/support/temp_folder.h"

namespace quenlory::testing {

struct TempDrive {
  explicit TempDrive(platform::posix::AttributeStorage storage = platform::posix::AttributeStorage::Auto)
      : files(platform::posix::DriveMap{folder.path()}, storage) {}

  TempFolder folder;
  platform::posix::PosixFileSystem files;
};

}  // namespace quenlory::testing
