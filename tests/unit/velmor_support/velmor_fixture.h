// A courseware run for one test: a temporary drive C on the real file
// system, the fake window layer, and a Program lying in "C:\Quenlory"
// whose settings store, launcher and display calls the journal lists. A
// step that ends with a programming error fails the test.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/fake/fake_platform.h"
#include "platform/posix/posix_file_system.h"
#include "tests/support/step_failure_check.h"
#include "tests/support/temp_folder.h"
#include "tests/unit/velmor_support/service_journal.h"
#include "velmor/session/program_paths.h"
#include "velmor/shell/program.h"

namespace quenlory::testing {

class VelmorTest : public ::testing::Test {
 protected:
  VelmorTest()
      : files(platform::posix::DriveMap{drive.path()}), fakes(files), journal(fakes), program(journal.platform) {
    drive.makeFolder("Quenlory");  // the program lies there
    fakes.processes.setProgramFolder("C:\\Quenlory");
    velmor::InitPaths(program);
    velmor::InitTempPagePaths(program);
  }

  // Writes a file of the program folder ("Data/ZuQ.ini") on the host side.
  void writeProgramFile(const std::string& relative, const std::string& bytes) {
    drive.write("Quenlory/" + relative, bytes);
  }
  std::string readProgramFile(const std::string& relative) const { return drive.read("Quenlory/" + relative); }

  StepFailureCheck stepFailures;
  TempFolder drive;
  platform::posix::PosixFileSystem files;
  fake::FakeServices fakes;
  ServiceJournal journal;
  velmor::Program program;
};

}  // namespace quenlory::testing
