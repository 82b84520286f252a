// Pages that are empty, cut short or garbage, on every road that opens a
// page: the toolbar's next arrow, the page strip, the index's return button;
// and an index page that does not decipher. A page that cannot be deciphered
// is a page that does not load: the program goes on as after any page.
#include <tuple>
#include <string>
#include <vector>

#include "tests/unit/velmor_support/course_fixture.h"
#include "velmor/shell/lesson_pages.h"

namespace quenlory::testing {
namespace {

struct BadPage {
  const char* name;
  std::string bytes;  // the cached enciphered page
};

void PrintTo(const BadPage& p, std::ostream* os) { *os << p.name; }

const BadPage kBadPages[] = {
    {"empty", ""},
    {"truncated", Enciphered(kPage2).substr(0, 9)},
    {"garbage", std::string("\x00\xff\x13\x80<html", 10) + std::string(300, '\xfe')},
};

enum class Road { Toolbar, Strip, Index };
using BadPageOnRoad = std::tuple<BadPage, Road>;

class BadPageTest : public CourseTest, public ::testing::WithParamInterface<BadPageOnRoad> {
 protected:
  velmor::Form1& lesson() { return program.Form1.get(); }
  // From the start to just before page 2 is opened.
  void comeTo(Road road) {
    openFirstPage();
    if (road != Road::Index) return;
    toolbar("left");
    toolbar("menu2");
  }
  // Opens page 2.
  void open(Road road) {
    switch (road) {
      case Road::Toolbar: toolbar("left"); break;
      case Road::Strip: ui::Raise(lesson().lblLesson.onClick, 2); break;
      case Road::Index: ui::Raise(program.Form3->Command1.onClick); break;
    }
  }
  void expectPageTwoOnShowAndTheProgramGoingOn() {
    const velmor::ProgramState& s = program.state;
    EXPECT_EQ(s.CurrentPage, 2);
    EXPECT_TRUE(lesson().window.visible());
    EXPECT_TRUE(lesson().window.enabled.get());
    EXPECT_FALSE(program.Form3->window.visible());
    EXPECT_EQ(lesson().lblStatus.caption.get(), "") << "the toolbar is not left busy";
    EXPECT_FALSE(s.Navigating) << "the browser was sent to the page";
    EXPECT_FALSE(fakes.toolkit.endRequested());
    // The next page opens as ever.
    toolbar("left");
    EXPECT_EQ(s.CurrentPage, 3);
    EXPECT_EQ(tempPage(), kPage3);
    EXPECT_EQ(lesson().lblStatus.caption.get(), "");
  }
};

TEST_P(BadPageTest, DoesNotLoadAndTheProgramGoesOn) {
  const auto& [page, road] = GetParam();
  comeTo(road);
  drive.write("Quenlory/m1/l1_p2.s", page.bytes);
  fakes.toolkit.advance(300);  // the earlier page's cleanup
  open(road);
  expectPageTwoOnShowAndTheProgramGoingOn();
}

std::string CaseName(const ::testing::TestParamInfo<BadPageOnRoad>& c) {
  static constexpr const char* kRoads[] = {"toolbar", "strip", "index"};
  return std::string(std::get<0>(c.param).name) + "_" + kRoads[static_cast<int>(std::get<1>(c.param))];
}

INSTANTIATE_TEST_SUITE_P(Pages, BadPageTest,
                         ::testing::Combine(::testing::ValuesIn(kBadPages),
                                            ::testing::Values(Road::Toolbar, Road::Strip, Road::Index)),
                         CaseName);

class BadIndexTest : public CourseTest, public ::testing::WithParamInterface<BadPage> {};

// The index shows with whatever its page gave, and from there the title
// and the exit still work: the title screen is never hidden with nothing
// in its place.
TEST_P(BadIndexTest, TheIndexShowsAndItsButtonsWork) {
  writeProgramFile("m1/Engindex.s", GetParam().bytes);
  startup();
  openIndex();
  velmor::Form3& index = program.Form3.get();
  EXPECT_TRUE(index.window.visible());
  EXPECT_FALSE(program.Form4->window.visible());
  EXPECT_EQ(fakes.toolkit.navigations(index.WB1), std::vector<std::string>{kTempPage});

  ui::Raise(index.Label1.onClick);
  EXPECT_TRUE(program.Form4->window.visible());
  EXPECT_FALSE(index.window.visible());
  openIndex();
  ui::Raise(index.Command2.onClick);
  fakes.toolkit.advance(500);
  EXPECT_TRUE(fakes.toolkit.endRequested());
}

INSTANTIATE_TEST_SUITE_P(Pages, BadIndexTest, ::testing::ValuesIn(kBadPages),
                         [](const ::testing::TestParamInfo<BadPage>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace quenlory::testing
