// A copy of the demo course CD for one test, so that no two tests share a
// CD.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace quenlory::testing {

// A program that only leaves `marker` behind when it is started.
inline void WriteMarkerProgram(const TempFolder& folder, const std::string& relative, const std::string& marker) {
  folder.write(relative, "#!/bin/sh\necho started > '" + marker + ".new' && mv '" + marker + ".new' '" + marker + "'\n");
  ASSERT_EQ(chmod((folder / relative).c_str(), 0755), 0);
}

class CourseCdCopy {
 public:
  // The demo CD as the build laid it out, its own courseware and companion.
  CourseCdCopy() { std::filesystem::copy(QUENLORY_DEMO_CD, folder.path(), std::filesystem::copy_options::recursive); }
  // The same with a stand-in courseware that only marks its start in `velmorStarted`.
  explicit CourseCdCopy(const std::string& velmorStarted) : CourseCdCopy() {
    WriteMarkerProgram(folder, "Velmor.ex", velmorStarted);
  }

  const std::string& path() const { return folder.path(); }
  std::string operator/(const std::string& relative) const { return folder / relative; }

 private:
  TempFolder folder;
};

}  // namespace quenlory::testing
