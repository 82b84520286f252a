// A copy of the demo course CD for one test, so that no two tests share a
// CD, with stand-ins for the programs the CD does not carry yet.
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
  // The demo CD as the build laid it out. The courseware is a stand-in that
  // marks its start in `velmorStarted`; the companion, when the CD lacks it,
  // one that never runs here.
  explicit CourseCdCopy(const std::string& velmorStarted) {
    std::filesystem::copy(QUENLORY_DEMO_CD, folder.path(), std::filesystem::copy_options::recursive);
    WriteMarkerProgram(folder, "Velmor.ex", velmorStarted);
    if (!folder.exists("Vesk.ex")) WriteMarkerProgram(folder, "Vesk.ex", folder / "vesk-started");
  }

  const std::string& path() const { return folder.path(); }
  std::string operator/(const std::string& relative) const { return folder / relative; }

 private:
  TempFolder folder;
};

}  // namespace quenlory::testing
