// The places the courseware tells its browsers a page may reach, in each
// way a course can lie: a media folder, a web server, the archives.
#include <string>

#include "tests/unit/velmor_support/course_fixture.h"
#include "velmor/session/course_reach.h"
#include "velmor/shell/settings.h"

namespace quenlory::testing {
namespace {

struct ReachCase {
  const char* name;
  std::string settings;  // lines that win over the usual settings
  ui::PageReach reach;
};

void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }

class CourseReachTest : public CourseTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(CourseReachTest, TheStartupTellsTheProgramMediaAndCacheFolders) {
  writeSettings(GetParam().settings);
  startup();
  ASSERT_TRUE(fakes.toolkit.pageReach().has_value());
  EXPECT_EQ(*fakes.toolkit.pageReach(), GetParam().reach);
  EXPECT_EQ(velmor::CoursePageReach(program.state), GetParam().reach);
}

INSTANTIATE_TEST_SUITE_P(
    Courses, CourseReachTest,
    ::testing::Values(ReachCase{"AMediaFolder", "", {.folders = {"C:\\Quenlory\\", "C:\\CD", "C:\\Quenlory"}}},
                      ReachCase{"AWebServer",
                                "URLPath=http://127.0.0.1:8080/cd\r\n",
                                {.folders = {"C:\\Quenlory\\", "C:\\Quenlory"}, .sites = {"http://127.0.0.1:8080/cd"}}},
                      ReachCase{"TheArchives",
                                "RealMode=false\r\n",
                                {.folders = {"C:\\Quenlory\\", "C:\\Quenlory", "c:\\~temp\\t~101"}}}),
    [](const ::testing::TestParamInfo<ReachCase>& p) { return std::string(p.param.name); });

// A browser hears nothing of a page's reach before the startup tells it:
// until then a page reaches nothing. Choosing another edition tells it anew.
TEST_F(CourseTest, TheReachIsToldAgainWhenTheEditionChanges) {
  EXPECT_FALSE(fakes.toolkit.pageReach().has_value());
  writeSettings();
  startup();
  writeSettings("RealMode=false\r\n");
  velmor::SelectLanguage(program, 8);
  ASSERT_TRUE(fakes.toolkit.pageReach().has_value());
  EXPECT_EQ(fakes.toolkit.pageReach()->folders.back(), "c:\\~temp\\t~101");
}

// The movie-file rule of the browsers: ".dll" in any case, in reach.
TEST_F(CourseTest, OnlyTheCoursesOwnDllAddressesAreMovies) {
  startup();
  const velmor::ProgramState& s = program.state;
  EXPECT_TRUE(velmor::IsCourseMovieAddress(s, "C:\\Quenlory\\Data\\New\\index.dll"));
  EXPECT_TRUE(velmor::IsCourseMovieAddress(s, "C:\\CD\\Data\\MENU.DLL"));
  EXPECT_FALSE(velmor::IsCourseMovieAddress(s, "C:\\Quenlory\\Data\\page.htm"));
  EXPECT_FALSE(velmor::IsCourseMovieAddress(s, "http://127.0.0.1:8080/x.dll?d=root"));
  EXPECT_FALSE(velmor::IsCourseMovieAddress(s, "Z:\\etc\\x.dll"));
}

}  // namespace
}  // namespace quenlory::testing
