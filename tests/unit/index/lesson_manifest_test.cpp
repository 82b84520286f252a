// Lesson manifests: what loading one for a clicked link does, and the lesson
// titles (how a manifest's lines become pages: tests/unit/formats).
#include <string>
#include <vector>

#include "common/codepage.h"
#include "tests/unit/velmor_support/course_fixture.h"
#include "velmor/arabic/shaping.h"
#include "velmor/index/lesson_manifest.h"
#include "velmor/index/lesson_titles.h"

namespace quenlory::testing {
namespace {

// Lesson manifests are loaded here by link name, without a browser click, and the tests look at
// the page list, the titles and the return button that result. Each test starts with lesson 1
// open, so a load that is refused can be told from one that replaces the pages. Loading turns the
// name into a number, reads that number's file from the level's folder and sets the title. The
// title tests call the title function directly and check its Arabic ordinal and how the other
// title is fitted beside it.
class LoadLessonManifestTest : public CourseTest {
 protected:
  void SetUp() override {
    startup();
    openIndex();
    clickLesson("ls1");  // lesson 1 is open: 3 pages
    // The button is hidden and the title overwritten after the click, so a test can see whether
    // its own load sets them again.
    program.Form3->Command1.visible = false;
    program.Form1->lblTitleEnglish.caption = "before";
    fakes.toolkit.clearLog();
  }
  void load(const std::string& name) { velmor::LoadLessonManifest(program, name); }
  void expectLessonOneKept() {
    // Three pages, the first path and the untouched title together show that nothing of lesson 1
    // was replaced.
    EXPECT_EQ(program.state.PageCount, 3);
    EXPECT_EQ(program.state.PagePaths[1], "C:\\CD\\M1\\l1_n1.s");
    EXPECT_EQ(program.Form1->lblTitleEnglish.caption.get(), "before");
  }
};

TEST_F(LoadLessonManifestTest, ReadsTheManifestOfTheLinksLessonAtTheLevel) {
  struct Case {
    const char* name;
    int level;
    const char* file;  // under Data
    const char* title;
  } cases[] = {
      {"ls2", 1, "L1/2.inf", "Family"},  {"LS2", 1, "L1/2.inf", "Family"},
      {"ls02", 1, "L1/2.inf", "Family"},  // no leading zeros in the file name
      {"ls 2", 1, "L1/2.inf", "Family"}, {"ls2", 3, "L3/2.inf", "Family"},
      {"ls0", 1, "L1/0.inf", ""},        {"ls24", 1, "L1/24.inf", "The last lesson"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at level " + std::to_string(c.level));
    // Two pages with other names can't be confused with the three of lesson 1.
    writeProgramFile(std::string("Data/") + c.file, "\\M1\\other_n1.s 2\r\n\\M1\\other2.s 1\r\n");
    program.state.Level = c.level;

    load(c.name);

    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(program.state.PageCount, 2);
    EXPECT_EQ(program.state.PagePaths[1], "C:\\CD\\M1\\other_n1.s");
    // The number after the blank is the page's kind, so the second line's 1 ends up in entry 2.
    EXPECT_EQ(program.state.PageKinds[2], 1);
    EXPECT_EQ(program.Form1->lblTitleEnglish.caption.get(), c.title);
    EXPECT_TRUE(program.Form3->Command1.visible.get());
    // Several rows share one file. Removing it keeps a row from passing on the file of the row
    // before.
    removeProgramFile(std::string("Data/") + c.file);
  }
}

TEST_F(LoadLessonManifestTest, LessonsFrom25OnAreNotMade) {
  // The manifest is there, so the refusal comes from the lesson number and not from a missing
  // file.
  writeProgramFile("Data/L1/25.inf", "\\M1\\x.s 2\r\n");
  // "ls24.6" is refused too: the fraction is not simply dropped to make it lesson 24.
  for (const char* name : {"ls25", "ls99", "ls24.6"}) {
    SCOPED_TRACE(name);
    fakes.toolkit.clearLog();
    load(name);
    ASSERT_FALSE(fakes.toolkit.messageBoxes().empty());
    // The expected text is UTF-8 in the source, while the message box holds Windows-1256 bytes.
    EXPECT_EQ(fakes.toolkit.messageBoxes().back().text, common::Utf8ToCp1256("لا يتم إنشاء هذا الدرس"));
    expectLessonOneKept();
    EXPECT_FALSE(program.Form3->Command1.visible.get());
  }
}

TEST_F(LoadLessonManifestTest, AMissingManifestKeepsTheLessonBefore) {
  load("ls7");
  EXPECT_EQ(messages(), std::vector<std::string>{"file not found"});
  expectLessonOneKept();
  // The return button appears even though the file was not found. After a refused number or a name
  // without one it stays hidden.
  EXPECT_TRUE(program.Form3->Command1.visible.get());
}

TEST_F(LoadLessonManifestTest, ANameWithoutALessonNumberLoadsNothing) {
  // Digits followed by other text, as in "ls1.htm", are no number, and the last name is too large
  // for a 32-bit int. None of these raises a message.
  for (const char* name : {"", "l", "ls", "lsx", "ls1.htm", "index.htm", "ls99999999999"}) {
    load(name);
    EXPECT_TRUE(messages().empty()) << name;
    expectLessonOneKept();
    EXPECT_FALSE(program.Form3->Command1.visible.get()) << name;
  }
}

TEST_F(LoadLessonManifestTest, SetLessonTitleNamesTheLessonByItsOrdinal) {
  struct Case {
    int n;
    const char* ordinal;
  } cases[] = {
      {1, "hgH,g"},    {2, "hgehkd"},           {10, "hguhav"},          {11, "hgph]d uav"}, {19, "hgjhsu uav"},
      {20, "hguav,k"}, {21, "hgph]d ,hguav,k"}, {23, "hgehge ,hguav,k"}, {24, ""},           {0, ""},
      {40, ""}};
  // Entry 40 has a title but no ordinal, which shows that the two are looked up independently.
  program.state.LessonTitles[40] = "Forty";
  program.state.LessonTitles[0] = "";
  for (const Case& c : cases) {
    velmor::SetLessonTitle(program, c.n);
    // Without an ordinal the caption keeps its first word and the blank after it.
    EXPECT_EQ(program.Form1->lblTitle.caption.get(), velmor::ShapeArabic(std::string("hg]vs ") + c.ordinal)) << c.n;
    EXPECT_EQ(program.Form1->lblTitleEnglish.caption.get(), program.state.LessonTitles[static_cast<std::size_t>(c.n)])
        << c.n;
  }
  // The loop compares with the array itself, so this checks the actual text once; 40 was the last
  // case.
  EXPECT_EQ(program.Form1->lblTitleEnglish.caption.get(), "Forty");
}

// The title in the chosen language fits left of the Arabic title's text: as
// it is, smaller, or at the smallest size cut at a word end.
TEST_F(LoadLessonManifestTest, TheTitleInTheChosenLanguageFitsBesideTheArabicOne) {
  // Text as wide as half the font size a character.
  fakes.toolkit.textMeasure = [](const ui::FontSpec& font, const std::string& text) {
    // At size 18 "At Home" measures 7 * 18 / 2 = 63 and the 44 characters of the second title 396,
    // so the results don't depend on installed fonts.
    return static_cast<int>(static_cast<double>(text.size()) * font.size / 2);
  };
  struct Case {
    std::string title;
    bool smaller;
    std::string shown;  // empty: the whole title
  } cases[] = {
      {"At Home", false, ""},
      {"Greetings, Introductions and the First Words", true, ""},
      {"Greetings and Introductions and the First Words of Every Day at School and at Home", true,
       "Greetings and Introductions and the First..."},
      {"Averyveryveryveryveryveryveryveryveryveryveryverylongwordwithoutanyend at all", true, "..."},
  };
  // This is the starting size against which "smaller" is judged below.
  program.state.FontSize = 18;
  const velmor::Form1& lesson = program.Form1.get();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    program.state.LessonTitles[3] = c.title;
    velmor::SetLessonTitle(program, 3);
    const ui::Label& english = lesson.lblTitleEnglish;
    const ui::Label& arabic = lesson.lblTitle;
    // A cut title ends in "..." after its last whole word that fits. If not even the first word
    // fits, only the dots are left.
    EXPECT_EQ(english.caption.get(), c.shown.empty() ? c.title : c.shown);
    EXPECT_EQ(english.fontSize.get() < 18, c.smaller);
    EXPECT_GE(english.fontSize.get(), velmor::kSmallestTitleSize);
    // Both widths are measured at the size each label ended up with, not at the size it started
    // from.
    const int arabicText = fakes.toolkit.textWidthPixels({arabic.fontName, arabic.fontSize, false}, arabic.caption);
    const int englishText = fakes.toolkit.textWidthPixels({english.fontName, english.fontSize, false}, english.caption);
    // The Arabic text sits at the right edge of its label, so it begins at left plus width minus
    // its own width. The other title must end before that point.
    EXPECT_LT(english.left.get() + englishText, arabic.left.get() + arabic.width.get() - arabicText);
  }
}

TEST_F(LoadLessonManifestTest, SetLessonTitleOutsideTheTitlesLeavesTheEnglishLine) {
  // -1 and 41 lie just outside the entries 0 to 40. The smallest int is written as a subtraction
  // because 2147483648 does not fit an int.
  for (const int n : {-1, 41, 1000, -2147483647 - 1}) {
    program.Form1->lblTitleEnglish.caption = "kept";
    velmor::SetLessonTitle(program, n);
    // The Arabic line is still rewritten for such a number, without an ordinal, while the other
    // line keeps its text.
    EXPECT_EQ(program.Form1->lblTitle.caption.get(), velmor::ShapeArabic("hg]vs ")) << n;
    EXPECT_EQ(program.Form1->lblTitleEnglish.caption.get(), "kept") << n;
  }
}

}  // namespace
}  // namespace quenlory::testing
