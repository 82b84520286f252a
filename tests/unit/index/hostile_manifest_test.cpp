// Manifest lines that name places outside the media folder and the cache:
// what the lesson then shows and prints, and the files outside, which stay
// as they were and are never shown.
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/unit/velmor_support/course_fixture.h"

namespace quenlory::testing {
namespace {

namespace fs = std::filesystem;

// Every page outside says so; no text of one may reach the temporary page.
constexpr const char* kOutsideMark = "OUTSIDE";

struct HostileLine {
  const char* name;
  const char* line;                  // the manifest's only line
  std::vector<std::string> outside;  // files on drive C outside C:\CD and C:\Quenlory
  bool alwaysUpdate;
  const char* shown;    // a text of the page on show; "" when none loads (the
                        // temporary page keeps what it held)
  const char* printed;  // a text of the printed page; "" when nothing is printed
};

class HostileManifestTest : public CourseTest, public ::testing::WithParamInterface<HostileLine> {
 protected:
  // The files outside with an old modification time, so that a rewrite shows.
  void placeOutside() {
    for (const std::string& file : GetParam().outside) {
      drive.write(file, Enciphered(std::string("<html><body>") + kOutsideMark + " " + file + "</body></html>"));
      fs::last_write_time(drive / file, fs::last_write_time(drive / file) - std::chrono::hours(24));
    }
  }
  // Every file of drive C but the program folder's, with its contents and time.
  std::map<std::string, std::pair<std::string, fs::file_time_type>> filesOutsideTheProgram() const {
    std::map<std::string, std::pair<std::string, fs::file_time_type>> found;
    for (const auto& entry : fs::recursive_directory_iterator(drive.path())) {
      const std::string relative = fs::relative(entry.path(), drive.path()).generic_string();
      if (!entry.is_regular_file() || relative.starts_with("Quenlory/")) continue;
      found[relative] = {drive.read(relative), entry.last_write_time()};
    }
    return found;
  }
  std::string tempPageText() const { return tempPageExists() ? tempPage() : std::string(); }
};

TEST_P(HostileManifestTest, ShowsAndPrintsNothingFromOutsideAndWritesNothingThere) {
  const HostileLine& c = GetParam();
  writeProgramFile("Data/L1/1.inf", std::string(c.line) + "\r\n");
  if (c.alwaysUpdate) writeSettings("AlwaysUpdate=true\r\n");
  writeMediaPage("M1/victim.s", "<html><body>The course's own page</body></html>");
  placeOutside();
  const auto before = filesOutsideTheProgram();

  openFirstPage();
  const std::string shown = tempPageText();
  fakes.toolkit.advance(300);  // the displayed page's cleanup
  toolbar("print");
  const std::string printed = tempPageText();

  EXPECT_EQ(shown.find(kOutsideMark), std::string::npos) << shown;
  EXPECT_EQ(printed.find(kOutsideMark), std::string::npos) << printed;
  const std::string ownPage = "The course's own page";
  if (*c.shown)
    EXPECT_NE(shown.find(c.shown), std::string::npos) << shown;
  else
    EXPECT_EQ(shown.find(ownPage), std::string::npos) << shown;
  if (*c.printed) {
    EXPECT_NE(printed.find(c.printed), std::string::npos) << printed;
  } else {
    EXPECT_EQ(printed, "");
    EXPECT_EQ(messages(), std::vector<std::string>{"Can not print this page! Error no 2"});
  }
  EXPECT_EQ(filesOutsideTheProgram(), before) << "a file outside the program folder was written";
}

INSTANTIATE_TEST_SUITE_P(
    Lines, HostileManifestTest,
    ::testing::Values(
        // The fetch refuses the "..", and so does the print, which takes the
        // file name after the "/".
        HostileLine{"ClimbsAfterASlash", "\\M1\\x/y\\..\\..\\..\\outside\\x.s|1", {"outside/x.s"}, false, "", ""},
        HostileLine{"Climbs", "\\M1\\..\\..\\outside\\x.s|1", {"outside/x.s"}, false, "", ""},
        HostileLine{"NamesADrive", "C:\\outside\\x.s|1", {"outside/x.s"}, false, "", ""},
        HostileLine{"HiddenName", "\\M1\\.x.s|1", {"Quenlory/M1/.x.s"}, false, "", ""},
        // Without its leading "\" the path is still below the media root:
        // never "C:\CDM1\victim.s" copied over "C:\QuenloryM1\victim.s", nor
        // that file shown.
        HostileLine{"NoLeadingBackslashAlwaysUpdate",
                    "M1\\victim.s|1",
                    {"CDM1/victim.s", "QuenloryM1/victim.s"},
                    true,
                    "The course's own page",
                    "The course's own page"},
        HostileLine{"NoLeadingBackslashCached",
                    "M1\\victim.s|1",
                    {"CDM1/victim.s", "QuenloryM1/victim.s"},
                    false,
                    "The course's own page",
                    "The course's own page"},
        HostileLine{"ThePlainLine",
                    "\\M1\\victim.s|1",
                    {"CDM1/victim.s", "QuenloryM1/victim.s"},
                    true,
                    "The course's own page",
                    "The course's own page"}),
    [](const ::testing::TestParamInfo<HostileLine>& line) { return std::string(line.param.name); });

}  // namespace
}  // namespace quenlory::testing
