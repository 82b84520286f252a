// A small readable course for zuq course build, written afresh for each
// test, and the build run on it into a CD folder beside it.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/tools/zuq_fixture.h"

namespace quenlory::testing {

inline const char* const kCourse = R"(static = "cd"
[settings]
always_update = false
no_download = false
set_resolution = true
level = 1
show_link = false
real_mode = false
url_path = 'C:\Dovra\'
edition = 1
[cipher]
pass_phrase = "pass"
default_pass_phrase = "default"
key_filler = "~"
[archives]
shift = 7
[[editions]]
number = 1
file = "Eng"
name = "English"
font = "Arial"
font_size = 18
font_small_size = 12
program = "Test course"
caption = "English Edition"
meaning = "Meaning"
lessons = ["Greetings"]
[[editions]]
number = 8
file = "Tur"
name = "Turkce"
font = "Arial"
font_size = 18
font_small_size = 12
program = "Deneme"
caption = "Turkce"
meaning = "Anlami"
translations = true
lessons = ["Selam"]
[[lessons]]
number = 1
pages = [
  { page = "l1p1.htm", kind = 1 },
  { page = "l1_q2.htm", kind = 1 },
]
)";

inline const char* const kWords =
    "name\theadword\ttype\tdual\tplural\tmasculine_plural\tfeminine\tpast\tpresent\timperative\tmasdar\tdefinition\t"
    "kind\tTur\tpicture\tsound\n"
    "kitab\tكتاب\tاسم\tكتابان\tكتب\t\t\t\t\t\t\tBook\t0\tKitap\t\t\n"
    "kataba\tكتب\tفعل\t\t\t\t\tكتب\tيكتب\tاكتب\tكتابة\tHe wrote\t1\tYazdi\t\t\n";
inline const char* const kSentences =
    "name\tarabic\ttransliteration\ttranslation\tsound\nl1_s1\tمرحبا\tmarhaban\tHello\t\n";
inline const char* const kPage =
    "<html><body>\n<p dir=\"rtl\"><a class=\"w\" href=\"kitab\">كتاب</a> <a class=\"w\" href=\"kataba\">كتب</a></p>\n"
    "</body></html>\n";
inline const char* const kExercise =
    "<html><body>\n<a class=\"ex\" href=\"_c_2\">Start</a>\n<a class=\"w\" href=\"l1_s1\">مرحبا</a>\n"
    "<a class=\"item\" ily=\"j_q1_2\">one</a>\n<a class=\"item\" ily=\"j_q2_1\">two</a>\n</body></html>\n";
// The same exercise in its short form, in a page of its own.
inline const char* const kShortPage =
    "<html><body>\n<a class=\"w\" href=\"l1_s1\">x</a>\n<!-- exercise -->\n</body></html>\n";
inline const char* const kShortForm =
    "kind = \"matching\"\nstart = \"Start\"\nanswers = [\"a\", \"b\"]\n"
    "[[items]]\nquestion = \"one\"\nanswer = \"b\"\n[[items]]\nquestion = \"two\"\nanswer = \"a\"\n";

// Pictures drawn by a stand-in drawer: one small file a listed name.
inline const char* const kDrawer =
    "import sys\nfor line in open(sys.argv[1]):\n    if line.strip() and not line.startswith('#'):\n"
    "        open(sys.argv[2] + '/' + line.split()[0] + '.jpg', 'w').write(line)\n";
inline const char* const kWindowDrawer =
    "import sys, os\nos.makedirs(sys.argv[1] + '/Data')\nopen(sys.argv[1] + '/Data/title.jpg', 'w').write('t')\n";

class ZuqCourseBuildTest : public ZuqTest {
 public:
  ZuqCourseBuildTest() { reset(); }
  using ZuqTest::work;  // SRC is work/src, OUT work/cd

  // The course as above, and no CD built from it yet.
  void reset() {
    std::filesystem::remove_all(work / "cd");
    std::filesystem::remove(work / "cd.zuq-build");
    writeSources();
  }

  // The course as above in SRC, whatever the CD holds.
  void writeSources() {
    std::filesystem::remove_all(work / "src");
    write("course.toml", kCourse);
    write("words.tsv", kWords);
    write("sentences.tsv", kSentences);
    write("pages/l1p1.htm", kPage);
    write("pages/l1_q2.htm", kExercise);
    write("pages/l1_q3.htm", kShortPage);
    write("pages/l1_q3.exercise.toml", kShortForm);
    work.write("drawers/draw_pictures.py", kDrawer);
    write("media/pictures.txt", "house 1F3E0\n");
    work.write("drawers/draw_window_pictures.py", kWindowDrawer);
    write("cd/Data/lesson.css", "body {}\r\n");
  }

  void write(const std::string& relative, const std::string& text) { work.write("src/" + relative, text); }
  void remove(const std::string& relative) { std::filesystem::remove(work / ("src/" + relative)); }
  void replace(const std::string& relative, const std::string& from, const std::string& to) {
    std::string text = work.read("src/" + relative);
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    write(relative, text.replace(at, from.size(), to));
  }
  // SRC built into OUT, its pictures drawn by the stand-in drawers.
  ZuqRun build() {
    return zuqWithErrors({"course", "build", work / "src", work / "cd", "--drawers", work / "drawers"});
  }

  std::filesystem::file_time_type stamp(const std::string& relative) {
    return std::filesystem::last_write_time(work / ("cd/" + relative));
  }
};

// Every entry under `root` by its path: "folder", "link -> TARGET" or the
// file's bytes (entries in linked folders left out).
inline std::map<std::string, std::string> TreeOf(const std::string& root) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> tree;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string path = it->path().lexically_relative(root).generic_string();
    const fs::file_status status = it->symlink_status();
    if (fs::is_symlink(status)) {
      tree[path] = "link -> " + fs::read_symlink(it->path()).string();
    } else if (fs::is_directory(status)) {
      tree[path] = "folder";
    } else {
      std::ifstream in(it->path(), std::ios::binary);
      tree[path] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  return tree;
}

}  // namespace quenlory::testing
