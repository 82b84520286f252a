// A copy of the demo course CD for one test, so that no two tests share a
// CD.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace quenlory::testing {

class CourseCdCopy {
 public:
  // The demo CD as the build laid it out, its own courseware and companion.
  CourseCdCopy() { std::filesystem::copy(QUENLORY_DEMO_CD, folder.path(), std::filesystem::copy_options::recursive); }

  const std::string& path() const { return folder.path(); }
  std::string operator/(const std::string& relative) const { return folder / relative; }

 private:
  TempFolder folder;
};

}  // namespace quenlory::testing
