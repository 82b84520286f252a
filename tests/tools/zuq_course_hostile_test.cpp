// zuq course build on hostile course sources: every name an author writes
// that would read or write outside the course folder or the CD (links out,
// absolute paths, "..", drives and backslashes), and links planted in the
// CD. A refused source names its file and line and leaves the CD as it was;
// a planted link is replaced, never followed; a file outside is untouched.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/tools/zuq_course_fixture.h"

namespace quenlory::testing {
namespace {

namespace fs = std::filesystem;
using T = ZuqCourseBuildTest;

// A file outside SRC and OUT that no build may touch, and a folder of them.
constexpr const char* kSentinel = "outside/sentinel.txt";
constexpr const char* kSentinelText = "not to be touched\n";

// Puts a link at `relative` under the work folder in place of what stood there. `target` is stored
// as given, and a relative one is resolved from the link's own folder, not from the test's: a link
// at src/cd/Data/innocent.css needs "../../../outside/sentinel.txt", three steps up through Data,
// cd and src to reach the work folder.
void Link(T& t, const std::string& relative, const std::string& target) {
  const fs::path at = t.work / relative;
  fs::create_directories(at.parent_path());
  // create_symlink fails when the name is taken. fs::remove takes away a file or a link itself,
  // not the link's target, but throws on a folder with entries, so a caller that replaces a folder
  // must clear it first.
  fs::remove(at);
  fs::create_symlink(target, at);
}

// One way to spoil the good course, and the error it must give. The test wants both texts in one
// line of the output: `names` at its very start, `why` anywhere in it.
struct HostileSource {
  const char* hostile;
  std::function<void(T&)> plant;
  const char* names;  // the start of the error line: its file, line and field
  const char* why;    // what the line says of it
};

std::string Outside(const T& t) { return t.work / kSentinel; }

// The cases are built on the first call and live until the program ends, so the reference stays
// good. Each `plant` gets the fixture as its argument and starts from a freshly written course, so
// the cases don't depend on their order. Texts passed to replace() must occur in the fixture's
// sources, and only the first occurrence is changed.
const std::vector<HostileSource>& HostileSources() {
  static const std::vector<HostileSource> cases = {
      // The static folder's files
      {"static file linked outside",
       [](T& t) { Link(t, "src/cd/Data/innocent.css", "../../../" + std::string(kSentinel)); },
       "cd/Data/innocent.css: ", "outside the course folder"},
      {"static file linked to an absolute path", [](T& t) { Link(t, "src/cd/Data/innocent.css", Outside(t)); },
       "cd/Data/innocent.css: ", "outside the course folder"},
      {"static file linked to /etc/passwd", [](T& t) { Link(t, "src/cd/Data/passwd", "/etc/passwd"); },
       "cd/Data/passwd: ", "links to /etc/passwd, outside the course folder"},
      {"static folder linked outside", [](T& t) { Link(t, "src/cd/Data/more", "../../../outside"); },
       "cd/Data/more: ", "outside the course folder"},
      {"static file named with a backslash", [](T& t) { t.write("cd/Data\\..\\..\\x.css", "x"); },
       "cd/Data\\..\\..\\x.css: ", "not a name a CD file can have"},
      {"static file named with a drive", [](T& t) { t.write("cd/C:x.css", "x"); },
       "cd/C:x.css: ", "not a name a CD file can have"},
      {"static folder outside", [](T& t) { t.replace("course.toml", "static = \"cd\"", "static = \"../outside\""); },
       "course.toml:1: static: ", "not a folder inside the course folder"},
      {"static folder absolute", [](T& t) { t.replace("course.toml", "static = \"cd\"", "static = \"/etc\""); },
       "course.toml:1: static: ", "not a folder inside the course folder"},
      {"static folder on a drive", [](T& t) { t.replace("course.toml", "static = \"cd\"", "static = 'C:cd'"); },
       "course.toml:1: static: ", "not a folder inside the course folder"},
      {"static folder with a backslash",
       [](T& t) { t.replace("course.toml", "static = \"cd\"", "static = 'cd\\Data'"); },
       "course.toml:1: static: ", "not a folder inside the course folder"},
      {"static folder a link outside",
       [](T& t) {
         // The name "static" is itself a plain folder name inside the course; only following the
         // link shows that it leads out. This tells the check of the resolved path apart from the
         // check of the written one.
         Link(t, "src/static", "../outside");
         t.replace("course.toml", "static = \"cd\"", "static = \"static\"");
       },
       "course.toml:1: static: ", "outside the course folder"},
      // The pictures list
      {"picture climbing out", [](T& t) { t.write("media/pictures.txt", "house 1F3E0\n../../../../evil 1F600\n"); },
       "media/pictures.txt:2: name: ", "'../../../../evil' is not a link name"},
      {"picture at an absolute path", [](T& t) { t.write("media/pictures.txt", "# pictures\n/tmp/evil 1F600\n"); },
       "media/pictures.txt:2: name: ", "is not a link name"},
      {"picture on a drive", [](T& t) { t.write("media/pictures.txt", "C:evil 1F600\n"); },
       "media/pictures.txt:1: name: ", "is not a link name"},
      {"picture with backslashes", [](T& t) { t.write("media/pictures.txt", "..\\..\\evil 1F600\n"); },
       "media/pictures.txt:1: name: ", "is not a link name"},
      {"picture line split by a lone CR", [](T& t) { t.write("media/pictures.txt", "house 1F3E0\r../evil 1F600\n"); },
       "media/pictures.txt:1: ", "not a name and its code points"},
      {"pictures list linked outside", [](T& t) { Link(t, "src/media/pictures.txt", Outside(t)); },
       "media/pictures.txt: ", "outside the course folder"},
      // Recordings
      {"recording climbing out", [](T& t) { t.replace("words.tsv", "Kitap\t\t", "Kitap\t\tfile:../outside/x.wav"); },
       "words.tsv:2: sound: ", "not a file inside the course folder"},
      {"recording at an absolute path", [](T& t) { t.replace("words.tsv", "Kitap\t\t", "Kitap\t\tfile:/etc/passwd"); },
       "words.tsv:2: sound: ", "not a file inside the course folder"},
      {"recording on a drive", [](T& t) { t.replace("sentences.tsv", "Hello\t", "Hello\tfile:C:x.wav"); },
       "sentences.tsv:2: sound: ", "not a file inside the course folder"},
      {"recording with a backslash", [](T& t) { t.replace("sentences.tsv", "Hello\t", "Hello\tfile:media\\x.wav"); },
       "sentences.tsv:2: sound: ", "not a file inside the course folder"},
      {"recording linked outside",
       [](T& t) {
         Link(t, "src/media/x.wav", Outside(t));
         t.replace("sentences.tsv", "Hello\t", "Hello\tfile:media/x.wav");
       },
       "sentences.tsv:2: sound: ", "outside the course folder"},
      // Pages, exercises and tables
      {"page at an absolute path", [](T& t) { t.replace("course.toml", "\"l1p1.htm\"", "\"/etc/l1p1.htm\""); },
       "course.toml:43: lessons.pages.page: ", "is not a page name"},
      {"page on a drive", [](T& t) { t.replace("course.toml", "\"l1p1.htm\"", "\"C:l1p1.htm\""); },
       "course.toml:43: lessons.pages.page: ", "is not a page name"},
      {"page with a backslash", [](T& t) { t.replace("course.toml", "\"l1p1.htm\"", "'..\\l1p1.htm'"); },
       "course.toml:43: lessons.pages.page: ", "is not a page name"},
      {"page linked outside", [](T& t) { Link(t, "src/pages/l1p1.htm", Outside(t)); },
       "pages/l1p1.htm: ", "outside the course folder"},
      {"pages folder linked outside",
       [](T& t) {
         // The real pages move out with the folder, so every page can still be read through the
         // link. The refusal must then come from where the folder lies, not from a missing page.
         fs::rename(t.work / "src/pages", t.work / "outside/pages");
         Link(t, "src/pages", "../outside/pages");
       },
       "pages: ", "outside the course folder"},
      {"page named with a backslash", [](T& t) { t.write("pages/..\\x.htm", "<html></html>"); },
       "pages/..\\x.htm: ", "not a relative path inside the course folder"},
      {"exercise form linked outside", [](T& t) { Link(t, "src/pages/l1_q3.exercise.toml", Outside(t)); },
       "pages/l1_q3.exercise.toml: ", "outside the course folder"},
      {"words table linked outside", [](T& t) { Link(t, "src/words.tsv", Outside(t)); },
       "words.tsv: ", "outside the course folder"},
      {"course file linked to /etc/passwd", [](T& t) { Link(t, "src/course.toml", "/etc/passwd"); },
       "course.toml: ", "outside the course folder"},
      {"edition file climbing out", [](T& t) { t.replace("course.toml", "file = \"Tur\"", "file = \"../Tur\""); },
       "course.toml:28: editions.file: ", "not a file name"},
      {"edition file on a drive", [](T& t) { t.replace("course.toml", "file = \"Tur\"", "file = 'C:Tur'"); },
       "course.toml:28: editions.file: ", "not a file name"},
      {"edition file absolute", [](T& t) { t.replace("course.toml", "file = \"Tur\"", "file = \"/etc/Tur\""); },
       "course.toml:28: editions.file: ", "not a file name"},
      {"edition file with a backslash", [](T& t) { t.replace("course.toml", "file = \"Tur\"", "file = 'x\\Tur'"); },
       "course.toml:28: editions.file: ", "not a file name"},
      {"word name climbing out", [](T& t) { t.replace("words.tsv", "\nkitab\t", "\n../../kitab\t"); },
       "words.tsv:2: name: ", "'../../kitab' is not a link name"},
      {"sentence name on a drive with a backslash",
       [](T& t) { t.replace("sentences.tsv", "\nl1_s1\t", "\nC:\\l1_s1\t"); },
       "sentences.tsv:2: name: ", "is not a link name"},
      // Numbers given twice
      {"two lessons of one number",
       [](T& t) {
         t.write("course.toml",
                 std::string(kCourse) + "[[lessons]]\nnumber = 1\npages = [{ page = \"l1p1.htm\", kind = 1 }]\n");
       },
       "course.toml:46: lessons.number: ", "lesson 1 is on line 40 already"},
      {"two editions of one number", [](T& t) { t.replace("course.toml", "number = 8", "number = 1"); },
       "course.toml:28: editions.number: ", "edition 1 is on line 17 already"},
  };
  return cases;
}

// Keeps a sentinel file outside both SRC and OUT and can tell whether a build wrote to it. reset()
// clears only src, cd and the record, so one sentinel serves all the cases of a test.
class ZuqCourseHostileTest : public ZuqCourseBuildTest {
 protected:
  void SetUp() override {
    work.write(kSentinel, kSentinelText);
    // A day back, so that a rewrite with the very same bytes still shows: its new time can't fall
    // together with the old one, however fast the build runs.
    fs::last_write_time(work / kSentinel, fs::last_write_time(work / kSentinel) - std::chrono::hours(24));
    // Read back rather than computed, since the file system may store the time more coarsely than
    // it was given.
    sentinelTime_ = fs::last_write_time(work / kSentinel);
  }

  void expectSentinelUntouched() {
    EXPECT_EQ(work.read(kSentinel), kSentinelText);
    EXPECT_EQ(fs::last_write_time(work / kSentinel), sentinelTime_);
  }

  fs::file_time_type sentinelTime_;
};

// For each case a good CD is built first, then the source is spoiled and built again over it. The
// second build must fail with the right line and leave the CD, its record and the outside folder
// exactly as they were.
TEST_F(ZuqCourseHostileTest, EachHostileNameIsAnErrorNamingItsFileAndLineAndNothingIsWritten) {
  for (const HostileSource& c : HostileSources()) {
    SCOPED_TRACE(c.hostile);
    reset();
    // reset() doesn't reach the outside folder, so pages moved there by an earlier case are
    // cleared here.
    fs::remove_all(work / "outside/pages");
    // Without a finished CD the later comparisons would hold between two empty trees and prove
    // nothing.
    ASSERT_EQ(build().status, 0);
    const auto before = TreeOf(work / "cd");
    // The record lies beside the CD folder, not in it, so TreeOf doesn't cover it.
    const std::string record = work.read("cd.zuq-build");
    c.plant(*this);
    // Taken after the planting, because a case may itself move files into this folder; only what
    // the build does there counts.
    const auto outside = TreeOf(work / "outside");
    const ZuqRun run = build();
    EXPECT_EQ(run.status, 1);
    // Holds the first line that begins with the expected file and line. If there is none it stays
    // empty, the search for `why` fails, and the whole output is printed.
    std::string line;
    for (const std::string& l : Lines(run.out))
      if (line.empty() && l.starts_with(c.names)) line = l;
    EXPECT_NE(line.find(c.why), std::string::npos) << run.out;
    EXPECT_EQ(TreeOf(work / "outside"), outside);
    EXPECT_EQ(TreeOf(work / "cd"), before);
    EXPECT_EQ(work.read("cd.zuq-build"), record);
    expectSentinelUntouched();
    EXPECT_FALSE(fs::exists(work / "evil.jpg"));
    EXPECT_FALSE(fs::exists("/tmp/evil.jpg"));
  }
}

// The limit is the course folder, not the static folder: the first link leads to src/words.tsv,
// outside src/cd but still in the course, and is allowed.
TEST_F(ZuqCourseHostileTest, AStaticLinkInsideTheCourseIsCopiedAsTheFileItNames) {
  Link(*this, "src/cd/Data/words.txt", "../../words.tsv");
  Link(*this, "src/cd/Data/Help/style.css", "../lesson.css");
  ASSERT_EQ(build().status, 0);
  // Reading follows links, so equal bytes alone wouldn't show that the CD holds a copy and not a
  // link.
  EXPECT_FALSE(fs::is_symlink(work / "cd/Data/words.txt"));
  EXPECT_EQ(work.read("cd/Data/words.txt"), kWords);
  EXPECT_EQ(work.read("cd/Data/Help/style.css"), "body {}\r\n");
}

// Scripts with the drawers' names are put in three places in the course, while the build is told
// to take its drawers from another folder. Any of them, once run, would leave the file `ran`.
TEST_F(ZuqCourseHostileTest, AProgramInTheCourseFolderIsNeverRun) {
  const std::string script = "open('" + (work / "ran") + "', 'w').write('ran')\n";
  for (const char* program : {"media/draw_pictures.py", "media/draw_window_pictures.py", "draw_pictures.py"})
    write(program, script);
  const ZuqRun run = build();
  // A build that stopped early would also leave no `ran`, so success is required too.
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_FALSE(fs::exists(work / "ran"));
  expectSentinelUntouched();
}

// A link or hard link planted in the CD (or in place of its record or a
// staging folder) to a file outside, then a build.
struct Plant {
  const char* plant;
  std::function<void(T&)> plantIt;
  // For a planted folder link this is a file within the folder, as the link's own path must become
  // a folder again.
  const char* replaced;  // the path, beside the CD's folder, that is a file of the build afterwards
};

// All cases share one CD. Each must end with the tree equal to `clean`, which is what gives the
// next case a whole CD to plant in.
TEST_F(ZuqCourseHostileTest, ALinkPlantedInTheCdIsReplacedNeverFollowed) {
  const std::vector<Plant> cases = {
      {"link in place of an output", [](T& t) { Link(t, "cd/Data/ZuQ.ini", t.work / kSentinel); }, "cd/Data/ZuQ.ini"},
      {"link in place of a static file", [](T& t) { Link(t, "cd/Data/lesson.css", t.work / kSentinel); },
       "cd/Data/lesson.css"},
      {"hard link in place of an output",
       [](T& t) {
         // A hard link can't be made over an existing name. Once made, it is the sentinel under a
         // second name, with no link to notice: opening it for writing would change the file
         // outside.
         fs::remove(t.work / "cd/Exp/kitab");
         fs::create_hard_link(t.work / kSentinel, t.work / "cd/Exp/kitab");
       },
       "cd/Exp/kitab"},
      {"hard link in place of an archive",
       [](T& t) {
         fs::remove(t.work / "cd/Data/E");
         fs::create_hard_link(t.work / kSentinel, t.work / "cd/Data/E");
       },
       "cd/Data/E"},
      {"link in place of a folder of outputs",
       [](T& t) {
         // Link() can't remove a folder that has entries.
         fs::remove_all(t.work / "cd/Tur");
         Link(t, "cd/Tur", t.work / "outside");
       },
       "cd/Tur/kitab"},
      {"link in place of the record", [](T& t) { Link(t, "cd.zuq-build", t.work / kSentinel); }, "cd.zuq-build"},
  };
  ASSERT_EQ(build().status, 0);
  const auto clean = TreeOf(work / "cd");
  for (const Plant& c : cases) {
    SCOPED_TRACE(c.plant);
    c.plantIt(*this);
    // A change of the sources, so that the build writes, and one of no change.
    replace("pages/l1p1.htm", "<p", "<p class=\"x\"");
    ASSERT_EQ(build().status, 0);
    // Puts the page back as it was, so the CD of this build can be compared byte for byte with
    // `clean`.
    replace("pages/l1p1.htm", "<p class=\"x\"", "<p");
    const ZuqRun run = build();
    ASSERT_EQ(run.status, 0) << run.out;
    // symlink_status looks at the last name of the path itself but still passes through a linked
    // folder above it. A cd/Tur left as a link is caught by the tree comparison, where it reads
    // "link -> ..." and not "folder".
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(work / c.replaced)));
    // A file still shared with the sentinel would count 2.
    EXPECT_EQ(fs::hard_link_count(work / c.replaced), 1u);
    EXPECT_EQ(TreeOf(work / "cd"), clean);
    // The sentinel is the one entry expected; a build that wrote through the cd/Tur link would
    // have left its files here.
    EXPECT_EQ(TreeOf(work / "outside").size(), 1u);
    expectSentinelUntouched();
  }
}

TEST_F(ZuqCourseHostileTest, AStagingFolderPlantedAsALinkIsRemovedNotFollowed) {
  ASSERT_EQ(build().status, 0);
  Link(*this, "cd.zuq-staging", work / "outside");
  Link(*this, "cd.zuq-AAAAAA", work / "outside");
  replace("pages/l1p1.htm", "<p", "<p class=\"x\"");
  ASSERT_EQ(build().status, 0);
  // Asks about the entry itself, so a link left behind counts even if its target were gone.
  EXPECT_FALSE(fs::exists(fs::symlink_status(work / "cd.zuq-staging")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(work / "cd.zuq-AAAAAA")));
  expectSentinelUntouched();
}

}  // namespace
}  // namespace quenlory::testing
