// Pages that are empty, cut short, garbage or enciphered with another pass
// phrase, on every road that opens a page: the toolbar's next arrow, the
// page strip, the index's return button; and an index page that does not
// decipher. A page that does not decipher to a document shows the edition's
// words for a damaged page in its place; one cut short shows what it holds.
// Either way the learner pages on as after any page. Then the notice
// itself, and the edition's words in it.
#include <string>
#include <tuple>
#include <vector>

#include "tests/unit/velmor_support/course_fixture.h"
#include "velmor/shell/damaged_page.h"
#include "velmor/shell/lesson_pages.h"
#include "velmor/shell/program_content.h"
#include "velmor/shell/settings.h"

namespace quenlory::testing {
namespace {

std::string EncipheredWith(std::string bytes, const char* passPhrase) {
  const formats::CipherKey key = formats::MakeCipherKey(passPhrase, kDefaultPassPhrase, kKeyFiller);
  formats::CryptBytes(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size(), key, true);
  return bytes;
}

struct BadPage {
  const char* name;
  std::string bytes;  // the cached enciphered page
  std::string shown;  // what the temporary page holds: "" for the damaged-page notice
};

void PrintTo(const BadPage& p, std::ostream* os) { *os << p.name; }

const BadPage kBadPages[] = {
    {"empty", "", ""},
    {"truncated", Enciphered(kPage2).substr(0, 9), "<html><bo"},
    {"garbage", std::string("\x00\xff\x13\x80<html", 10) + std::string(300, '\xfe'), ""},
    {"other_pass_phrase", EncipheredWith(kPage2, "Kx7Vq2M"), ""},
    {"binary_then_html", Enciphered(std::string(2000, '\x01') + kPage2), ""},
};

// The temporary page shows `page`'s text, or is the damaged-page notice.
void ExpectShows(const std::string& temporary, const BadPage& page) {
  if (!page.shown.empty()) {
    EXPECT_EQ(temporary, page.shown);
    return;
  }
  EXPECT_TRUE(temporary.starts_with("<html>")) << temporary;
  EXPECT_NE(temporary.find(kDamagedPageEscaped), std::string::npos) << temporary;
}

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
  void expectPageTwoOnShowAndTheProgramGoingOn(const BadPage& page) {
    const velmor::ProgramState& s = program.state;
    ExpectShows(tempPage(), page);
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
    // And back to the damaged one, which says the same again.
    fakes.toolkit.advance(300);
    toolbar("right");
    EXPECT_EQ(s.CurrentPage, 2);
    ExpectShows(tempPage(), page);
    EXPECT_EQ(lesson().lblStatus.caption.get(), "");
    EXPECT_TRUE(messages().empty()) << "no message box";
  }
};

TEST_P(BadPageTest, DoesNotLoadAndTheProgramGoesOn) {
  const auto& [page, road] = GetParam();
  comeTo(road);
  drive.write("Quenlory/m1/l1_p2.s", page.bytes);
  fakes.toolkit.advance(300);  // the earlier page's cleanup
  open(road);
  expectPageTwoOnShowAndTheProgramGoingOn(page);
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

// The index shows what its page gave, or the damaged-page notice, and from
// there the title and the exit still work: the title screen is never hidden
// with nothing in its place.
TEST_P(BadIndexTest, TheIndexShowsAndItsButtonsWork) {
  writeProgramFile("m1/Engindex.s", GetParam().bytes);
  startup();
  velmor::Form3& index = program.Form3.get();
  ExpectShows(tempPage(), GetParam());
  openIndex();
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

// The notice itself: its HTML, and the words of the edition that
// DecodePage writes at the page's target.

using velmor::DamagedPageNotice;

bool Holds(const std::string& page, const std::string& part) { return page.find(part) != std::string::npos; }

TEST(DamagedPageNotice, EscapesWhatItShows) {
  const std::string page = DamagedPageNotice("a <b> & \"c\" 'd'", "Arial", "l1<p>&.s");
  EXPECT_TRUE(page.starts_with("<html>"));
  EXPECT_TRUE(Holds(page, "charset=windows-1256")) << "the language file's code page";
  EXPECT_TRUE(Holds(page, ">a &lt;b&gt; &amp; &quot;c&quot; &#39;d&#39;</p>")) << page;
  EXPECT_TRUE(Holds(page, ">l1&lt;p&gt;&amp;.s</p>")) << page;
  EXPECT_FALSE(Holds(page, "<b>"));
}

TEST(DamagedPageNotice, TakesTheEditionsFontOnlyWhenItIsAPlainName) {
  struct Case {
    const char* font;
    const char* family;
  } cases[] = {
      {"Times New Roman", "font-family: \"Times New Roman\", serif;"},
      {"DejaVu_Sans-Bold 2", "font-family: \"DejaVu_Sans-Bold 2\", serif;"},
      {"", "font-family: serif;"},
      {"x\"; background: url(http://example.invalid/)", "font-family: serif;"},
      {"</style><script>", "font-family: serif;"},
  };
  for (const Case& c : cases) EXPECT_TRUE(Holds(DamagedPageNotice("text", c.font, "p.s"), c.family)) << c.font;
}

class DamagedPageTest : public CourseTest {
 protected:
  void SetUp() override {
    velmor::LoadContentSettings(program);
    velmor::LoadSettings(program);
    writeProgramFile("m1/damaged.s", "\x01\x02 random characters");
  }
  std::string decoded(std::int32_t target) {
    common::Step([&] { velmor::DecodePage(program, "C:\\Quenlory\\m1\\damaged.s", target); });
    return readProgramFile(target == 1 ? "m1/oop2.htm" : "m1/oop.htm");
  }
};

TEST_F(DamagedPageTest, TheNoticeTakesThePagesPlaceAtItsTarget) {
  for (const std::int32_t target : {0, 1}) {
    const std::string page = decoded(target);
    EXPECT_TRUE(Holds(page, kDamagedPageEscaped)) << page;
    EXPECT_TRUE(Holds(page, ">damaged.s</p>")) << page;
    EXPECT_TRUE(Holds(page, "\"Arial\"")) << "the edition's font";
  }
}

TEST_F(DamagedPageTest, AnEditionWithoutItsOwnWordsHasTheBuiltInOnes) {
  velmor::SelectLanguage(program, 8);  // Tur.inf has no DamagedPage
  ASSERT_EQ(program.state.LangFile, "Tur");
  EXPECT_EQ(program.state.DamagedPageText, "") << "not the English edition's words";
  EXPECT_TRUE(Holds(decoded(0), std::string(velmor::kBuiltInDamagedPageText)));
}

}  // namespace
}  // namespace quenlory::testing
