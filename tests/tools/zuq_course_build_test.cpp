// zuq course build on a small readable course: the CD it makes, the errors
// with their file, line and field, and the rebuild that remakes only what
// changed.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/tools/zuq_course_fixture.h"

namespace quenlory::testing {
namespace {

namespace fs = std::filesystem;

// Builds a small course with the zuq tool and checks the CD it makes: the exact bytes of its
// files, what a second build leaves alone, and what a failed build leaves behind. Tests edit the
// course's sources through the fixture's replace, write and remove, call build(), then read the
// printed text and the files under cd. Values of stamp() taken before and after a build tell a
// remade file from an untouched one. The error table resets the course and makes a good CD before
// each fault, because its checks compare the failed build with a finished CD.
TEST_F(ZuqCourseBuildTest, MakesTheFilesOfTheCdAsTheCoursewareReadsThem) {
  const ZuqRun run = build();
  ASSERT_EQ(run.status, 0) << run.out;
  // One line a page: the path in Windows form, a bar and the page kind, ended by CRLF. The
  // course.toml entry for l1p1.htm with kind = 1 becomes \M1\l1p1.s|1.
  EXPECT_EQ(work.read("cd/Data/L1/1.inf"), "\\M1\\l1p1.s|1\r\n\\M1\\l1_q2.s|1\r\n");
  // The second line holds twelve fields, found by position, so empty ones keep their ';'. Here
  // four are filled, six are empty, "Book" is the eleventh and the kind code 0 the twelfth.
  EXPECT_EQ(work.read("cd/Exp/kitab"),
            "[ZuQ]\r\n\xDF\xCA\xC7\xC8;\xC7\xD3\xE3;\xDF\xCA\xC7\xC8\xC7\xE4;\xDF\xCA\xC8;;;;;;;Book;0\r\n");
  // A sentence has five fields with the translation last, two of them empty here. The check
  // command calls that last one field 4, counting from 0.
  EXPECT_EQ(work.read("cd/Exp/l1_s1"), "[ZuQ]\r\n\xE3\xD1\xCD\xC8\xC7;marhaban;;;Hello\r\n");
  // A translation file is the word on its first line and the translation, from the Tur column of
  // words.tsv, on its second.
  EXPECT_EQ(work.read("cd/Tur/kataba"), "kataba\r\nYazdi\r\n");
  EXPECT_NE(work.read("cd/Data/Tur.inf").find("[MainString]\r\nProgName=Deneme\r\n"), std::string::npos);
  EXPECT_NE(work.read("cd/Data/ZuQ.ini").find("Lang8=Tur\r\nLangName8=Turkce\r\n"), std::string::npos);
  EXPECT_EQ(work.read("cd/Data/lesson.css"), "body {}\r\n");
  // The lone line feed stays: a picture does not get the CRLF line ends of the text files.
  EXPECT_EQ(work.read("cd/Images/house.jpg"), "house 1F3E0\n");
  EXPECT_TRUE(work.exists("cd/Data/title.jpg"));
  // The pages deciphered with the course's key are the pages in Windows-1256.
  ASSERT_EQ(zuq({"decipher", work / "cd/M1/l1p1.s", work / "page.htm", "--app", work / "cd"}).status, 0);
  // The link text is the same four bytes as the first field of Exp/kitab above.
  EXPECT_NE(work.read("page.htm").find("href=\"kitab\">\xDF\xCA\xC7\xC8</a>"), std::string::npos);
  for (const char* archive : {"M", "E", "I"}) {
    // With --app the listing takes its settings from the CD just built, so the archives and the
    // CD's own Data/ZuQ.ini have to agree.
    const ZuqRun list = zuq({"pack", "list", work / ("cd/Data/" + std::string(archive)), "--app", work / "cd"});
    EXPECT_EQ(list.status, 0) << archive;
    EXPECT_FALSE(list.out.empty()) << archive;
  }
  // Sentence files share the archive E with the word files. The line break in the searched text
  // keeps a longer name that merely begins with l1_s1 from matching.
  EXPECT_NE(zuq({"pack", "list", work / "cd/Data/E", "--app", work / "cd"}).out.find("l1_s1\n"), std::string::npos);
}

TEST_F(ZuqCourseBuildTest, AnExerciseInItsShortFormBecomesTheAnchorsTheBoardReads) {
  ASSERT_EQ(build().status, 0);
  ASSERT_EQ(zuq({"decipher", work / "cd/M1/l1_q3.s", work / "page.htm", "--app", work / "cd"}).status, 0);
  // The short form names each answer by its text, and the build turns that into a number. "one" is
  // answered by "b", the second answer, so item 1 becomes j_q1_2 and points at j_a2; "two" is
  // answered by "a" and becomes j_q2_1. The start link _j_2 carries the item count. The sentence
  // link before the exercise passes through unchanged, and the whole page is compared, so a change
  // in the generated markup has to be made here too.
  EXPECT_EQ(work.read("page.htm"),
            "<html><body>\n<a class=\"w\" href=\"l1_s1\">x</a>\n"
            "<p class=\"start\"><a class=\"ex\" href=\"_j_2\">Start</a></p>\n"
            "<table class=\"pairs\" width=\"100%\"><tr>\n<td class=\"ar\" dir=\"rtl\" align=\"right\" width=\"50%\">\n"
            "<a class=\"item\" ily=\"j_q1_2\">one</a><br>\n<a class=\"item\" ily=\"j_q2_1\">two</a>\n</td>\n"
            "<td class=\"ar\" dir=\"rtl\" align=\"right\" width=\"50%\">\n"
            "<a class=\"item\" ily=\"j_a1\">a</a><br>\n<a class=\"item\" ily=\"j_a2\">b</a>\n</td>\n</tr></table>\n"
            "</body></html>\n");
}

TEST_F(ZuqCourseBuildTest, ARebuildRemakesOnlyWhatChanged) {
  ASSERT_EQ(build().status, 0);
  // Taken before the second build, as the values that untouched files must still have afterwards.
  const auto page = stamp("M1/l1p1.s"), other = stamp("M1/l1_q2.s"), pages = stamp("Data/M"), words = stamp("Data/E");
  const ZuqRun again = build();
  EXPECT_NE(again.out.find("is up to date"), std::string::npos) << again.out;
  EXPECT_EQ(stamp("M1/l1p1.s"), page);
  EXPECT_EQ(stamp("Data/M"), pages);

  // Touches a single page, so one enciphered file and the archive M that holds it are remade,
  // while the other page and the word archive E keep their stamps.
  replace("pages/l1p1.htm", "<p", "<p class=\"x\"");
  const ZuqRun changed = build();
  EXPECT_NE(changed.out.find("1 files written"), std::string::npos) << changed.out;
  EXPECT_NE(changed.out.find("1 archives packed"), std::string::npos) << changed.out;
  EXPECT_NE(stamp("M1/l1p1.s"), page);
  EXPECT_NE(stamp("Data/M"), pages);
  EXPECT_EQ(stamp("M1/l1_q2.s"), other);
  EXPECT_EQ(stamp("Data/E"), words);

  // A row taken out takes its files out of the CD and its archive.
  replace("words.tsv", "kataba\t", "kitaba\t");
  // The page's link has to follow the renamed row; a link to a word without a row is an error and
  // would stop the build.
  replace("pages/l1p1.htm", "href=\"kataba\"", "href=\"kitaba\"");
  const ZuqRun renamed = build();
  // The two are Exp/kataba and Tur/kataba, the word's own file and its translation.
  EXPECT_NE(renamed.out.find("2 files removed"), std::string::npos) << renamed.out;
  EXPECT_FALSE(work.exists("cd/Exp/kataba"));
  EXPECT_FALSE(work.exists("cd/Tur/kataba"));
  EXPECT_TRUE(work.exists("cd/Exp/kitaba"));
  const ZuqRun list = zuq({"pack", "list", work / "cd/Data/E", "--app", work / "cd"});
  // Both names are searched with their line break, as whole lines of the listing.
  EXPECT_EQ(list.out.find("kataba\n"), std::string::npos) << list.out;
  EXPECT_NE(list.out.find("kitaba\n"), std::string::npos) << list.out;
}

// An edition's words for a damaged page go to its language file; one
// without them leaves the key out, and the courseware says its own.
TEST_F(ZuqCourseBuildTest, AnEditionsDamagedPageWordsGoToItsLanguageFile) {
  // Puts the key under the English meaning only; the Turkish edition has a different meaning text
  // and stays without it.
  replace("course.toml", "meaning = \"Meaning\"", "meaning = \"Meaning\"\ndamaged_page = \"Page damaged: reinstall.\"");
  const ZuqRun run = build();
  ASSERT_EQ(run.status, 0) << run.out;
  // The leading CRLF proves that the key begins a line of its own.
  EXPECT_NE(work.read("cd/Data/Eng.inf").find("\r\nDamagedPage=Page damaged: reinstall.\r\n"), std::string::npos);
  EXPECT_EQ(work.read("cd/Data/Tur.inf").find("DamagedPage"), std::string::npos);
}

// One row of the error table: a label for the trace, an edit of the sources and a part of the
// expected output. The edit receives the test object as an argument instead of capturing it.
struct SourceFault {
  const char* fault;
  std::function<void(ZuqCourseBuildTest&)> breakIt;
  const char* line;  // the error line that names it
};

TEST_F(ZuqCourseBuildTest, ErrorsNameTheFileLineAndFieldAndLeaveTheCdAsItWas) {
  using T = ZuqCourseBuildTest;
  // The line numbers belong to the fixture's sources, so a line added there shifts the expected
  // texts here. Sizes depend on them as well: the definition of 64 * 1024 = 65536 letters gives a
  // file of 65579 bytes, the other 43 being the header, the remaining fields and the line ends.
  // Where the parser's own wording would follow, as for the broken TOML, just the position is
  // expected.
  const std::vector<SourceFault> cases = {
      {"text Windows-1256 cannot hold", [](T& t) { t.replace("words.tsv", "Yazdi", "Yazdı"); },
       "words.tsv:3: Tur: 'ı' cannot be written in Windows-1256"},
      {"page text Windows-1256 cannot hold", [](T& t) { t.replace("pages/l1p1.htm", "</p>", "✓</p>"); },
       "pages/l1p1.htm:2: text: '✓' cannot be written in Windows-1256"},
      {"link without a row", [](T& t) { t.replace("pages/l1p1.htm", "href=\"kataba\"", "href=\"qalam\""); },
       "pages/l1p1.htm:2: href: 'qalam' links qalam, which has no row in words.tsv or sentences.tsv"},
      {"definition holding a ';'", [](T& t) { t.replace("words.tsv", "He wrote", "He wrote; in the past"); },
       "words.tsv:3: definition: a ';' would split the word file's fields"},
      {"translation holding a ';'", [](T& t) { t.replace("sentences.tsv", "Hello\t", "Hello; there\t"); },
       "sentences.tsv:2: translation: a ';' would split the sentence file's fields"},
      {"a definition past what the card reads",
       [](T& t) { t.replace("words.tsv", "He wrote", std::string(64 * 1024, 'x')); },
       "words.tsv:3: the file would be 65579 bytes, more than the 65536 the courseware reads"},
      {"a translation on two lines", [](T& t) { t.replace("words.tsv", "Yazdi", "\"Yaz\ndi\""); },
       "words.tsv:3: Tur: a line break would end the line early"},
      {"kind code and forms disagree", [](T& t) { t.replace("words.tsv", "He wrote\t1", "He wrote\t0"); },
       "words.tsv:3: past: a verb's form, but the kind code 0 is a noun's"},
      {"manifest naming a missing page", [](T& t) { t.replace("course.toml", "l1_q2.htm", "l1_q9.htm"); },
       "course.toml:44: lessons.pages.page: no page pages/l1_q9.htm"},
      {"key out of range", [](T& t) { t.replace("pages/l1_q2.htm", "j_q2_1", "j_q2_3"); },
       "pages/l1_q2.htm:2: exercise _c_2: item 2 has the key '3', not a whole number from 1 to 2"},
      {"a setting of the wrong type", [](T& t) { t.replace("course.toml", "shift = 7", "shift = \"7\""); },
       "course.toml:16: archives.shift: not of the right type"},
      {"a table without a column", [](T& t) { t.replace("sentences.tsv", "\ttranslation", "\ttranslate"); },
       "sentences.tsv:1: translation: no such column"},
      {"a page outside pages/", [](T& t) { t.replace("course.toml", "\"l1_q2.htm\"", "\"../l1_q2.htm\""); },
       "course.toml:44: lessons.pages.page: '../l1_q2.htm' is not a page name (NAME.htm)"},
      {"a recording outside the course", [](T& t) { t.replace("sentences.tsv", "Hello\t", "Hello\tfile:../../x.wav"); },
       "sentences.tsv:2: sound: the recording is not a file inside the course folder"},
      {"short form answer not among the answers",
       [](T& t) { t.replace("pages/l1_q3.exercise.toml", "answer = \"a\"", "answer = \"c\""); },
       "pages/l1_q3.exercise.toml:9: items.answer: not one of the answers"},
      {"short form of an unknown kind",
       [](T& t) { t.replace("pages/l1_q3.exercise.toml", "\"matching\"", "\"choice\""); },
       "pages/l1_q3.exercise.toml:1: kind: 'choice' is not matching, truefalse or ordering"},
      {"marker without its short form", [](T& t) { t.remove("pages/l1_q3.exercise.toml"); },
       "pages/l1_q3.htm: exercise: <!-- exercise --> without pages/l1_q3.exercise.toml"},
      {"damaged-page words Windows-1256 cannot hold",
       [](T& t) {
         // Apart from 'ş' the text is plain ASCII, so the error can name that one letter.
         t.replace("course.toml", "meaning = \"Anlami\"",
                   "meaning = \"Anlami\"\ndamaged_page = \"Sayfa bozuk: şimdi yeniden kurun\"");
       },
       "course.toml:28: editions: 'ş' cannot be written in Windows-1256"},
      {"damaged-page words on two lines",
       [](T& t) {
         // The doubled backslash leaves \n in the TOML text, where it is an escape. The file
         // parses, and the line break appears only in the value.
         t.replace("course.toml", "meaning = \"Meaning\"", "meaning = \"Meaning\"\ndamaged_page = \"one\\ntwo\"");
       },
       "course.toml:27: editions.damaged_page: not one line of at most 255 characters"},
      {"damaged-page words too long for a language file",
       [](T& t) {
         // 256 letters, one more than the limit of 255.
         t.replace("course.toml", "meaning = \"Meaning\"",
                   "meaning = \"Meaning\"\ndamaged_page = \"" + std::string(256, 'x') + "\"");
       },
       "course.toml:27: editions.damaged_page: not one line of at most 255 characters"},
      {"a lesson the courseware does not open",
       [](T& t) { t.replace("course.toml", "number = 1\npages", "number = 25\npages"); },
       "course.toml:40: lessons.number: not from 1 to 24 (the courseware answers a link to a lesson above 24 with "
       "\"this lesson has not been made\")"},
      {"more pages than the page strip has buttons",
       [](T& t) {
         const std::string page = "  { page = \"l1p1.htm\", kind = 1 },\n";
         std::string pages;
         // Thirty entries in place of one pass the limit of 29 by themselves, whatever other pages
         // the lesson has.
         for (int i = 0; i < 30; ++i) pages += page;
         t.replace("course.toml", page, pages);
       },
       "course.toml:40: lessons.pages: more than 29 pages (the courseware reads 29)"},
      {"an index link to a lesson the courseware does not open",
       [](T& t) {
         t.write("pages/Engindex.htm",
                 "<html><body>\n<a href=\"le1\">1</a>\n<a href=\"le25\">25</a>\n</body></html>\n");
       },
       "pages/Engindex.htm:3: href: 'le25' links lesson 25, which the courseware answers with \"this lesson has not "
       "been made\" (it opens lessons 1 to 24)"},
      {"an index link to a lesson the course does not have",
       [](T& t) { t.write("pages/Engindex.htm", "<html><body>\n<a href=\"le2\">2</a>\n</body></html>\n"); },
       "pages/Engindex.htm:2: href: 'le2' links lesson 2, which course.toml has no [[lessons]] for"},
      {"a lesson title the courseware cuts",
       [](T& t) {
         t.replace("course.toml", "lessons = [\"Greetings\"]", "lessons = [\"" + std::string(256, 'g') + "\"]");
       },
       "course.toml:17: editions: Data/Eng.inf: MainString Lesson1: longer than 255 characters (the courseware reads "
       "the first 255)"},
      {"a media root the courseware reads without its blank",
       [](T& t) { t.replace("course.toml", "url_path = 'C:\\Dovra\\'", "url_path = 'C:\\Dovra\\ '"); },
       "course.toml:1: settings: Data/ZuQ.ini: ZuQSetting URLPath: blanks at its start or end (the courseware drops "
       "them)"},
      {"TOML that does not parse", [](T& t) { t.replace("course.toml", "[cipher]", "[cipher"); }, "course.toml:11: "},
      // What the courseware would refuse or cut.
      {"an exercise page with more anchors than the board reads",
       [](T& t) {
         std::string more;
         // The 300 added anchors and the page's own 4 make the 304 of the message.
         for (int i = 0; i < 300; ++i) more += "<a name=\"n\">x</a>";
         t.replace("pages/l1_q2.htm", "</body>", more + "</body>");
       },
       "pages/l1_q2.htm:2: exercise _c_2: the page has 304 anchors; the board reads the first 300"},
      {"an exercise declaring more items than the board holds",
       [](T& t) { t.replace("pages/l1_q2.htm", "_c_2", "_c_31"); },
       "pages/l1_q2.htm:2: exercise _c_31: the item count is not a whole number from 1 to 30"},
      {"a short form of more items than the board holds",
       [](T& t) {
         std::string items;
         // Every added item is valid alone, since "a" is one of the answers; only their number is
         // wrong.
         for (int i = 0; i < 31; ++i) items += "[[items]]\nquestion = \"q\"\nanswer = \"a\"\n";
         t.replace("pages/l1_q3.exercise.toml", "[[items]]", items + "[[items]]");
       },
       "pages/l1_q3.exercise.toml:1: items: not 1 to 30 [[items]]"},
      {"a page that is no document", [](T& t) { t.replace("pages/l1p1.htm", "<html>", "Lesson <html>"); },
       "pages/l1p1.htm: document: does not begin with an HTML tag"},
  };
  ASSERT_EQ(build().status, 0);
  // Bytes from a good build, which each failed build below must leave in place.
  const std::string built = work.read("cd/Exp/kataba");
  for (const SourceFault& c : cases) {
    SCOPED_TRACE(c.fault);
    // Undoes the edit of the case before. The build that follows has to succeed, or there would be
    // no finished CD for the broken build to leave alone.
    reset();
    ASSERT_EQ(build().status, 0);
    c.breakIt(*this);
    const ZuqRun run = build();
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find(c.line), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("is left as it was"), std::string::npos) << run.out;
    EXPECT_EQ(work.read("cd/Exp/kataba"), built);
    // The staging folder beside the CD must be gone after a failed build as well.
    EXPECT_FALSE(fs::exists(work / "cd.zuq-staging"));
  }
}

}  // namespace
}  // namespace quenlory::testing
