// An installer run for one test: a temporary drive C on the real file
// system, a course CD folder of its own outside drive C (reached as "Z:\..."),
// the fake window layer, and the installer window loaded and shown. A step
// that ends with a programming error fails the test.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/fake/fake_platform.h"
#include "platform/posix/posix_file_system.h"
#include "setup/installer.h"
#include "setup/setup_program.h"
#include "tests/support/step_failure_check.h"
#include "tests/support/temp_folder.h"

namespace quenlory::testing {

// The host folder of each row of the installer's table, below the CD root.
inline const std::vector<std::string> kCdFolders = {
    "",     "Data",        "Data/Fonts", "Data/L1",         "Data/Register",   "M1", "Images", "Exp", "Eng",
    "Help", "Help/Images", "Data/New",   "Data/New/sounds", "Data/New/images",
};

inline const std::vector<std::string> kFontFiles = {"a01.ttf", "a02.ttf",   "a03.ttf",   "a04.ttf",     "a05.ttf",
                                                    "a08.ttf", "Sarvo.ttf", "trado.ttf", "tradbdo.ttf", "tradbsbd.ttf"};

class SetupTest : public ::testing::Test {
 protected:
  SetupTest() : files(platform::posix::DriveMap{drive.path()}), fakes(files) {
    drive.makeFolder("windows/fonts");
    drive.makeFolder("users/learner/Desktop");
    drive.makeFolder("users/learner/Start Menu/Programs");
    fakes.processes.setProgramFolder(cdFolder());
  }

  // The installer's own folder as Setup sees it.
  std::string cdFolder() { return files.windowsPath(cd.path()); }

  // A complete course CD: the programs under their shipped names, the
  // settings file, one file in every folder of the table, the ten fonts and
  // the lessons' sounds, which are not installed.
  void writeCourseCd() {
    for (const char* name : {"Velmor.ex", "Vesk.ex", "setup.ba", "autorun.inf", "Autorun.exe", "Setup.exe"})
      cd.write(name, std::string("cd ") + name);
    cd.write("Velmor.lnk", kShortcut);
    cd.write("Data/ZuQ.ini", "[ZuQSetting]\r\nRealMode=1\r\nURLPath=c:\\Dovra\\\r\n");
    for (std::size_t i = 1; i < kCdFolders.size(); ++i) cd.write(kCdFolders[i] + "/row" + std::to_string(i), "row");
    for (const std::string& font : kFontFiles) cd.write("Data/Fonts/" + font, "font " + font);
    cd.write("Sounds/hello.wav", "wav");
  }

  // Setup's start, as its main() runs it.
  void start() { installer = setup::StartSetup(fakes.platform); }
  setup::Form1& form() { return installer->Form1; }

  // Install clicked, then the two waits of the timer.
  void installAndWait() {
    form().Command1.onClick();
    fakes.toolkit.advance(9000);
    fakes.toolkit.advance(2000);
  }

  std::string installed(const std::string& relative) const { return drive.read("Quenlory/" + relative); }
  bool isInstalled(const std::string& relative) const { return drive.exists("Quenlory/" + relative); }
  std::vector<fake::MessageBoxRecord> errors() const { return fakes.toolkit.messageBoxes(); }

  static constexpr char kShortcut[] = "[Desktop Entry]\nType=Application\nName=Tavenmoor 4\nExec=Velmor.exe\n";

  StepFailureCheck stepFailures;
  TempFolder drive;
  TempFolder cd;
  platform::posix::PosixFileSystem files;
  fake::FakeServices fakes;
  std::unique_ptr<setup::Installer> installer;
};

}  // namespace quenlory::testing
