// The notice a learner reads in place of a page that does not decipher to a
// document: its HTML, and the words of the edition that DecodePage writes
// at the page's target.
#include <string>

#include "tests/unit/velmor_support/course_fixture.h"
#include "velmor/shell/damaged_page.h"
#include "velmor/shell/program_content.h"
#include "velmor/shell/settings.h"

namespace quenlory::testing {
namespace {

using velmor::DamagedPageNotice;

// Checks the notice shown for a damaged page, first as HTML built straight from a text, a font and
// a file name, then as the file DecodePage leaves. DamagedPageTest loads the settings, writes a
// page that does not decipher, decodes it and reads back the temporary page of the chosen target.
bool Holds(const std::string& page, const std::string& part) { return page.find(part) != std::string::npos; }

TEST(DamagedPageNotice, EscapesWhatItShows) {
  const std::string page = DamagedPageNotice("a <b> & \"c\" 'd'", "Arial", "l1<p>&.s");
  EXPECT_TRUE(page.starts_with("<html>"));
  EXPECT_TRUE(Holds(page, "charset=windows-1256")) << "the language file's code page";
  EXPECT_TRUE(Holds(page, ">a &lt;b&gt; &amp; &quot;c&quot; &#39;d&#39;</p>")) << page;
  EXPECT_TRUE(Holds(page, ">l1&lt;p&gt;&amp;.s</p>")) << page;
  EXPECT_FALSE(Holds(page, "<b>"));
}

// Letters, digits, blanks, hyphens and underscores pass. A name with a quote or an angle bracket
// could end the CSS string or the style element, so it is dropped whole and only serif remains, as
// for an empty name.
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
  // Target 1 is written to oop2.htm and target 0 to oop.htm, so the file read back must follow the
  // target.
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
  // SetUp has already loaded another edition, so the switch must also empty the text left by it.
  // The empty text is what makes the notice fall back on the built-in words.
  velmor::SelectLanguage(program, 8);  // Tur.inf has no DamagedPage
  ASSERT_EQ(program.state.LangFile, "Tur");
  EXPECT_EQ(program.state.DamagedPageText, "") << "not the English edition's words";
  EXPECT_TRUE(Holds(decoded(0), std::string(velmor::kBuiltInDamagedPageText)));
}

}  // namespace
}  // namespace quenlory::testing
