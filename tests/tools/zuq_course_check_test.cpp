// zuq course check on the demo course and on copies of it broken in one
// place each: the line that names the fault, and the exit status.
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/tools/zuq_fixture.h"

namespace quenlory::testing {
namespace {

namespace fs = std::filesystem;

// The media the demo lacks on purpose, so that its cards show what they do then.
const std::vector<std::string> kDemoAllowed = {"--allow-missing",   "Images/ismi.jpg", "--allow-missing",
                                               "Sounds/ghurfa.wav", "--allow-missing", "Tur/ismi"};

// Runs zuq course check and looks for the line that names each fault. A broken case starts from a
// fresh copyDemo(), is damaged through the helpers here, and goes to check(), which allows the
// gaps the demo itself has. Pages are stored enciphered, so editing one means deciphering,
// changing and enciphering it with the copy's own settings. The hostile cases also place a folder
// beside the course and watch it during the run. The members are public because the functions in
// the case tables reach them through a reference to this class.
class ZuqCourseCheckTest : public ZuqTest {
 public:
  // The demo course's folders, without the programs beside them.
  std::string copyDemo() {
    // A previous copy must be removed by the caller first, because copying onto files that already
    // exist throws. Plain files at the top of the demo are left out.
    const fs::path cd = work / "cd";
    fs::create_directories(cd);
    for (const auto& entry : fs::directory_iterator(DEMO_CD))
      if (entry.is_directory()) fs::copy(entry.path(), cd / entry.path().filename(), fs::copy_options::recursive);
    return cd.string();
  }

  // Works on a copy or on the demo itself. The allowances cover three media names, so any problem
  // still reported comes from the damage done to the copy.
  ZuqRun check(const std::string& cd) {
    std::vector<std::string> args = {"course", "check", cd};
    args.insert(args.end(), kDemoAllowed.begin(), kDemoAllowed.end());
    return zuq(args);
  }

  // A text file of the copy with one text replaced.
  static void Replace(const std::string& file, const std::string& from, const std::string& to) {
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep this line from being parsed as a
    // function declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t at = text.find(from);
    // A text that is not found fails the test and leaves the file as it was. ASSERT returns from
    // this helper only, so the caller still goes on to its next step.
    ASSERT_NE(at, std::string::npos) << from << " not in " << file;
    text.replace(at, from.size(), to);
    // The text is completely in memory by now, so cutting the file to nothing while `in` still has
    // it open loses nothing.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  }

  // An enciphered page of the copy deciphered, changed by `edit` (given the
  // plain file), and enciphered again with `encipherOptions` added.
  void RewritePage(const std::string& cd, const std::string& page, const std::function<void(const std::string&)>& edit,
                   const std::vector<std::string>& encipherOptions = {}) {
    // Lies beside cd and not in it, so that the check does not meet a stray file in the course.
    const std::string plain = work / "plain.htm";
    const std::string enciphered = cd + "/M1/" + page;
    ASSERT_EQ(zuq({"decipher", enciphered, plain, "--app", cd}).status, 0);
    edit(plain);
    std::vector<std::string> encipher = {"encipher", plain, enciphered, "--app", cd};
    // Options given here override the course's settings, which is how a page gets a pass phrase
    // other than that of Data/ZuQ.ini.
    encipher.insert(encipher.end(), encipherOptions.begin(), encipherOptions.end());
    ASSERT_EQ(zuq(encipher).status, 0);
  }

  // An enciphered page of the copy with one text of its HTML replaced.
  void ReplaceInPage(const std::string& cd, const std::string& page, const std::string& from, const std::string& to) {
    RewritePage(cd, page, [&](const std::string& plain) { Replace(plain, from, to); });
  }
};

TEST_F(ZuqCourseCheckTest, TheDemoCourseHasNoProblems) {
  const ZuqRun run = check(DEMO_CD);
  EXPECT_EQ(run.status, 0) << run.out;
  // Stops here when nothing was printed, since back() on an empty list is undefined.
  ASSERT_FALSE(Lines(run.out).empty());
  EXPECT_TRUE(Lines(run.out).back().starts_with("course check: no problems")) << run.out;
}

TEST_F(ZuqCourseCheckTest, MediaMissingOnPurposeMustBeNamed) {
  const ZuqRun run = zuq({"course", "check", DEMO_CD});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("Exp/ghurfa: sound: no Sounds/ghurfa.wav\n"), std::string::npos) << run.out;
  // The three are the names in kDemoAllowed: a picture, a sound and a translation.
  EXPECT_NE(run.out.find("course check: 3 problems"), std::string::npos) << run.out;
}

// One row of the fault table: the label for the trace, the damage done to the copy in the given
// folder, and a part of the output. Some texts stop before a detail, such as a byte position, or
// start after the name of the page.
struct BrokenCopy {
  const char* fault;
  std::function<void(ZuqCourseCheckTest&, const std::string&)> breakIt;
  const char* line;  // the line the check prints for it
};

TEST_F(ZuqCourseCheckTest, EachFaultOfABrokenCopyIsNamed) {
  using T = ZuqCourseCheckTest;
  const std::vector<BrokenCopy> cases = {
      {"missing page", [](T&, const std::string& cd) { fs::remove(cd + "/M1/l1_n2.s"); },
       "Data/L1/1.inf: page \\M1\\l1_n2.s: no such file"},
      {"page left plain",
       [](T&, const std::string& cd) { std::ofstream(cd + "/M1/l2p1.s") << "<html><body>plain</body></html>"; },
       "M1/l2p1.s: page: does not decipher to a document with the pass phrase of Data/ZuQ.ini: not text"},
      {"page of garbage",
       [](T&, const std::string& cd) {
         std::string garbage;
         // 37 is odd, so any 256 steps in a row give every byte value once, control bytes and high
         // bytes included. For example, i = 7 gives 259, which wraps to 3.
         for (int i = 0; i < 3000; ++i) garbage += static_cast<char>(i * 37);
         std::ofstream(cd + "/M1/l1p4.s", std::ios::binary) << garbage;
       },
       "M1/l1p4.s: page: does not decipher to a document with the pass phrase of Data/ZuQ.ini: not text (byte "},
      {"page enciphered with another pass phrase",
       [](T& t, const std::string& cd) {
         // The edit does nothing: the page keeps its text, and only its key no longer fits the
         // settings.
         t.RewritePage(cd, "l3p2.s", [](const std::string&) {}, {"--pass", "Other12"});
       },
       "M1/l3p2.s: page: does not decipher to a document with the pass phrase of Data/ZuQ.ini: "},
      {"index page of garbage",
       [](T&, const std::string& cd) { std::ofstream(cd + "/M1/Engindex.s") << std::string(100, '\xfe'); },
       "M1/Engindex.s: page: does not decipher to a document with the pass phrase of Data/ZuQ.ini: "},
      {"page cut short", [](T& t, const std::string& cd) { t.ReplaceInPage(cd, "l2_n2.s", "</body>", ""); },
       "M1/l2_n2.s: page: does not decipher to HTML with the pass phrase of Data/ZuQ.ini"},
      {"word link without its file", [](T&, const std::string& cd) { fs::remove(cd + "/Exp/kitab"); },
       ": word link kitab: no word file Exp/kitab"},
      {"missing picture", [](T&, const std::string& cd) { fs::remove(cd + "/Images/kitab.jpg"); },
       "Exp/kitab: picture: no Images/kitab.jpg"},
      {"missing sound", [](T&, const std::string& cd) { fs::remove(cd + "/Sounds/kitab.wav"); },
       "Exp/kitab: sound: no Sounds/kitab.wav"},
      {"word file with a ';' inside a field",
       [](T&, const std::string& cd) {
         // The ';' between "A book" and " my book" makes thirteen fields out of twelve, which
         // moves the kind code 0 from the twelfth place to the thirteenth.
         std::ofstream(cd + "/Exp/kitab", std::ios::binary) << "[ZuQ]\r\nx;y;;;;;;;;;A book; my book;0\r\n";
       },
       "Exp/kitab: fields: 13 fields, the card reads 12: a ';' inside a field moves the fields after it"},
      {"word file whose second line runs past what the card reads",
       [](T&, const std::string& cd) {
         std::ofstream(cd + "/Exp/kitab", std::ios::binary) << "[ZuQ]\r\n" + std::string(70000, 'x') + ";0\r\n";
       },
       "Exp/kitab: line 2: runs past the first 65536 bytes, all of the file the courseware reads"},
      {"translation file without its second line",
       [](T&, const std::string& cd) { std::ofstream(cd + "/Tur/kitab", std::ios::binary) << "kitab\r\n"; },
       "Tur/kitab: translation: no second line"},
      {"sentence without translation",
       [](T&, const std::string& cd) { std::ofstream(cd + "/Exp/l2_s1", std::ios::binary) << "[ZuQ]\r\n;;;;\r\n"; },
       "Exp/l2_s1: field 4: the sentence has no translation"},
      {"key out of range",
       [](T& t, const std::string& cd) { t.ReplaceInPage(cd, "l1_q5.s", "ily=\"j_q1_2\"", "ily=\"j_q1_9\""); },
       "M1/l1_q5.s: exercise _j_6: item 1 has the key '9', not a whole number from 1 to 6"},
      {"true or false key", [](T& t, const std::string& cd) { t.ReplaceInPage(cd, "l2_q4.s", "j_q3_0", "j_q3_2"); },
       "M1/l2_q4.s: exercise _m_5: item 3 has the key '2', not 0 or 1 (true)"},
      {"count too small", [](T& t, const std::string& cd) { t.ReplaceInPage(cd, "l1_q5.s", "_j_6", "_j_5"); },
       "M1/l1_q5.s: exercise _j_5: declares 5 items but has an item 6"},
      {"count too large", [](T& t, const std::string& cd) { t.ReplaceInPage(cd, "l3_q4.s", "_c_4", "_c_5"); },
       "M1/l3_q4.s: exercise _c_5: item 5 has no anchor with ily=\"j_q5_...\" and a text"},
      {"matching kind without answers",
       [](T& t, const std::string& cd) { t.ReplaceInPage(cd, "l3_q4.s", "_c_4", "_j_4"); },
       "M1/l3_q4.s: exercise _j_4: item 1 has no answer anchor ily=\"j_a1\""},
      {"language file without FontSize",
       [](T&, const std::string& cd) { Replace(cd + "/Data/Tur.inf", "FontSize=", "FontSiz="); },
       "Data/Tur.inf: ZuQSettings FontSize: not a whole number (the settings load stops there)"},
      {"language file without a lesson title",
       [](T&, const std::string& cd) { Replace(cd + "/Data/Eng.inf", "Lesson2=", "Lesson22="); },
       "Data/Eng.inf: MainString Lesson2: no title for lesson 2"},
      {"missing language file", [](T&, const std::string& cd) { fs::remove(cd + "/Data/Tur.inf"); },
       "Data/Tur.inf: language file: missing (Lang of Data/ZuQ.ini names it)"},
      {"missing font", [](T&, const std::string& cd) { fs::remove(cd + "/Data/Fonts/a02.ttf"); },
       "Data/Fonts/a02.ttf: font: missing (the courseware's windows are drawn in a02)"},
      {"archive missing a member of its folder",
       [](T&, const std::string& cd) { fs::copy_file(cd + "/Exp/kitab", cd + "/Exp/kitab2"); },
       "Data/E: member kitab2: missing (Exp/kitab2 is not in it)"},
      {"archive member unlike its file",
       [](T&, const std::string& cd) { std::ofstream(cd + "/Exp/bab", std::ios::binary) << "[ZuQ]\r\nxyz\r\n"; },
       "Data/E: member bab: differs from Exp/bab"},
      {"missing archive", [](T&, const std::string& cd) { fs::remove(cd + "/Data/Sw2"); },
       "Data/Sw2: pack archive: missing"},
      {"lesson link without manifest", [](T&, const std::string& cd) { fs::remove(cd + "/Data/L1/3.inf"); },
       "M1/Engindex.s: lesson link le3: no manifest Data/L1/3.inf"},
      {"manifest of a lesson the courseware does not open",
       [](T&, const std::string& cd) { fs::copy_file(cd + "/Data/L1/1.inf", cd + "/Data/L1/25.inf"); },
       "Data/L1/25.inf: manifest: lesson 25 is not from 1 to 24 (the courseware answers its link with \"this lesson "
       "has not been made\")"},
      {"manifest page past the page strip",
       [](T&, const std::string& cd) {
         std::ofstream manifest(cd + "/Data/L1/1.inf", std::ios::binary | std::ios::app);
         for (int i = 0; i < 25; ++i) manifest << "\\M1\\l1p1.s|1\r\n";
       },
       "Data/L1/1.inf:30: page: past page 29 (the courseware reads no more)"},
      {"manifest page of no kind",
       [](T&, const std::string& cd) {
         std::ofstream(cd + "/Data/L1/1.inf", std::ios::binary | std::ios::app) << "\\M1\\l1p1.s|7\r\n";
       },
       "Data/L1/1.inf:6: kind: '7' is not a page kind from 0 to 2"},
  };
  for (const BrokenCopy& c : cases) {
    SCOPED_TRACE(c.fault);
    // Each case needs an undamaged course, and copyDemo() cannot copy over an old one.
    fs::remove_all(work / "cd");
    const std::string cd = copyDemo();
    c.breakIt(*this, cd);
    const ZuqRun run = check(cd);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find(c.line), std::string::npos) << run.out;
    EXPECT_NE(Lines(run.out).back().find("course check: "), std::string::npos);
  }
}

// Everything that happens in a folder tree from now on: each open, read,
// write or change of the folder, its subfolders or a file in them, as
// inotify reports it.
class FolderWatch {
 public:
  // IN_NONBLOCK lets events() stop when the queue is empty; a blocking read would hang the test
  // exactly when nothing has happened. IN_CLOEXEC keeps the descriptor out of programs started
  // during the watch.
  explicit FolderWatch(const fs::path& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    // The folders are listed before any is watched: the listing opens them.
    std::vector<fs::path> folders = {folder};
    // An inotify watch covers one folder and not the folders below it, so each gets its own.
    // Folders created later would go unwatched.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      if (entry.is_directory()) folders.push_back(entry.path());
    for (const fs::path& f : folders) watch(f);
  }
  // Closing the descriptor also drops all its watches. Copying is ruled out below because two
  // objects would close the same descriptor.
  ~FolderWatch() { close(fd_); }
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // What happened since the watch began, one line an event.
  std::vector<std::string> events() {
    // Reading takes events off the queue, so a second call returns only what happened since the
    // first.
    std::vector<std::string> seen;
    // The alignment is needed because the bytes are read as inotify_event below. The buffer must
    // hold at least one event with the longest file name, or read would fail; 4096 bytes leave
    // room for many.
    alignas(inotify_event) char buffer[4096];
    // One read can return several whole events. The loop ends when read gives -1 because nothing
    // is waiting.
    for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;) {
      for (char* at = buffer; at < buffer + n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        // An event on the watched folder itself has len 0 and no name. One whose number is not in
        // the map, such as the -1 of a queue overflow, gets an empty folder name but still makes
        // the list non-empty.
        seen.push_back(folders_[event->wd] + "/" + (event->len ? event->name : "") + " mask " +
                       std::to_string(event->mask));
        // Events vary in length: the header is followed by len bytes of name, padding included. A
        // 16-byte header with a 16-byte name field moves on by 32.
        at += sizeof(inotify_event) + event->len;
      }
    }
    return seen;
  }

 private:
  // Kept out of the constructor because ASSERT returns from its function, which a constructor does
  // not allow.
  void watch(const fs::path& folder) {
    const int wd = inotify_add_watch(fd_, folder.c_str(), IN_ALL_EVENTS);
    ASSERT_GE(wd, 0) << folder;
    folders_[wd] = folder.string();
  }
  int fd_;
  // Folder path for each watch number, since an event carries just the number.
  std::map<int, std::string> folders_;
};

// One row of the hostile table. makeIt gets the course copy and the folder beside it that must
// stay untouched; unlike in the table above, several lines may be expected, and all must appear.
struct HostileCourse {
  const char* name;
  std::function<void(ZuqCourseCheckTest&, const std::string& cd, const std::string& outside)> makeIt;
  std::vector<std::string> lines;  // each printed by the check
};

// Course folders made to reach a folder beside them: the check names each
// fault, ends with its summary, and opens nothing of that folder.
TEST_F(ZuqCourseCheckTest, AHostileCourseIsFlaggedAndNothingOutsideIsOpened) {
  using T = ZuqCourseCheckTest;
  const auto link = [](const std::string& target, const std::string& at) {
    // Clears whatever has the name, a whole folder included, because creating a link over an
    // existing name throws. A link found there is removed itself, not what it points to.
    fs::remove_all(at);
    fs::create_symlink(target, at);
  };
  // Opening a FIFO for reading waits until something opens it for writing, so a check that opened
  // one of these would never finish.
  const auto fifo = [](const std::string& at) {
    fs::remove(at);
    ASSERT_EQ(mkfifo(at.c_str(), 0600), 0) << at;
  };
  const auto addToManifest = [](const std::string& cd, const std::string& line) {
    std::ofstream(cd + "/Data/L1/1.inf", std::ios::binary | std::ios::app) << line << "\r\n";
  };
  const std::vector<HostileCourse> cases = {
      {"a language name that climbs",
       [](T&, const std::string& cd, const std::string&) {
         // Language files are Data/NAME.inf, so this name climbs from cd/Data to outside/lang.inf,
         // one of the files placed there below.
         Replace(cd + "/Data/ZuQ.ini", "Lang1=Eng\r\n", "Lang1=Eng\r\nLang2=../../outside/lang\r\n");
       },
       {"Data/ZuQ.ini: ZuQSetting Lang2: the courseware refuses the language name ../../outside/lang: a part \"..\""}},
      {"manifest lines that climb",
       [&](T&, const std::string& cd, const std::string&) {
         // From cd/M1 two steps up lead out of the course, to the outside/x.s that really exists.
         addToManifest(cd, "\\M1\\..\\..\\outside\\x.s|1");
         // The host takes the slash in x/y as a separator as well. The four steps up then undo y,
         // x, M1 and cd, and end at the same outside/x.s.
         addToManifest(cd, "\\M1\\x/y\\..\\..\\..\\..\\outside\\x.s|1");
       },
       {"Data/L1/1.inf: page \\M1\\..\\..\\outside\\x.s: the courseware refuses this path: a part \"..\"",
        "Data/L1/1.inf: page \\M1\\x/y\\..\\..\\..\\..\\outside\\x.s: the courseware refuses this path"}},
      {"manifest lines naming a drive or a hidden name",
       [&](T&, const std::string& cd, const std::string&) {
         addToManifest(cd, "Z:\\etc\\passwd|1");
         addToManifest(cd, "\\M1\\.x.s|1");
       },
       {"Data/L1/1.inf: page Z:\\etc\\passwd: the courseware refuses this path: a part \"Z:\" holds \":\"",
        "Data/L1/1.inf: page \\M1\\.x.s: the courseware refuses this path: a part \".x.s\" begins with"}},
      {"a manifest line without its leading backslash",
       [&](T&, const std::string& cd, const std::string&) { addToManifest(cd, "X\\victim.s|1"); },
       {"Data/L1/1.inf: page X\\victim.s: no such file"}},
      {"a manifest under a name the courseware never opens",
       [](T&, const std::string& cd, const std::string&) { fs::rename(cd + "/Data/L1/1.inf", cd + "/Data/L1/01.inf"); },
       {"Data/L1/01.inf: manifest: the courseware opens Data/L1/1.inf for lesson 1, never this file",
        "Data/L1/1.inf: manifest: missing"}},
      {"a page name no course path can name",
       [](T&, const std::string& cd, const std::string&) { std::ofstream(cd + "/M1/a\\b.s") << "x"; },
       {"M1/a\\b.s: file name: no course path can name it"}},
      {"a page that is a link to a file outside",
       [&](T&, const std::string& cd, const std::string& outside) { link(outside + "/x.s", cd + "/M1/l1p1.s"); },
       {"M1/l1p1.s: link: the courseware follows no link of a course",
        "Data/L1/1.inf: page \\M1\\l1p1.s: no such file"}},
      {"the pages' folder a link to a folder outside",
       [&](T&, const std::string& cd, const std::string& outside) { link(outside, cd + "/M1"); },
       {"M1: link: the courseware follows no link of a course", "Data/L1/1.inf: page \\M1\\l1p1.s: no such file"}},
      {"the pictures and sounds folders links",
       [&](T&, const std::string& cd, const std::string& outside) {
         // The outside folder does hold a kitab.jpg, so the expected "no Images/kitab.jpg" shows
         // that the check did not look through the link.
         link(outside, cd + "/Images");
         link(outside, cd + "/Sounds");
       },
       {"Images: link: ", "Sounds: link: ", "Exp/kitab: picture: no Images/kitab.jpg"}},
      {"a word file that is a link",
       [&](T&, const std::string& cd, const std::string& outside) { link(outside + "/x.s", cd + "/Exp/kitab"); },
       {"Exp/kitab: link: ", ": word link kitab: no word file Exp/kitab"}},
      {"a FIFO for a window picture and for the settings",
       [&](T&, const std::string& cd, const std::string&) {
         fifo(cd + "/Data/title.jpg");
         // The settings are reported twice, as something that is not a file and as missing, and
         // the check still has to reach its summary.
         fifo(cd + "/Data/ZuQ.ini");
       },
       {"Data/title.jpg: not a file: the courseware opens no FIFO",
        "Data/ZuQ.ini: not a file: ", "Data/ZuQ.ini: settings: missing"}},
      {"a name with a line break",
       [](T&, const std::string& cd, const std::string&) {
         // Printed as it is, the line break would split the report's line in two, so the output is
         // expected to show it as \x0A.
         std::ofstream(cd + "/Images/a\nb.jpg") << "x";
         fs::create_directory(cd + "/Exp/new\nline");
       },
       {"Images/a\\x0Ab.jpg: name: holds a line break", "Exp/new\\x0Aline: name: holds a line break"}},
      {"an archive member past the bound",
       [&](T&, const std::string& cd, const std::string&) {
         // Grows the file to 20 MiB before packing, so that the member in the archive is oversized
         // too and not just the loose file.
         fs::resize_file(cd + "/Exp/bab", 20u << 20);
         std::vector<std::string> args = {"pack", "create", cd + "/Data/E"};
         // Packs the whole Exp folder again, with the copy's own settings, so that the other
         // members stay present and readable.
         for (const auto& entry : fs::directory_iterator(cd + "/Exp")) args.push_back(entry.path().string());
         args.insert(args.end(), {"--app", cd});
         ASSERT_EQ(zuq(args).status, 0);
       },
       {"Data/E: member bab: larger than any course file the check reads"}},
      {"a sparse page of 2 GiB",
       [](T&, const std::string& cd, const std::string&) { fs::resize_file(cd + "/M1/l1p1.s", 2ull << 30); },
       {"M1/l1p1.s: page: "}},
  };
  // Both folders are made afresh for each case, since a case may replace parts of the course by
  // links.
  for (const HostileCourse& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(work / "cd");
    fs::remove_all(work / "outside");
    const std::string cd = copyDemo();
    const std::string outside = work / "outside";
    fs::create_directories(outside + "/sub");
    // The names match those the cases aim at, so an escape would find a real file to open and
    // would show up as an event.
    for (const char* file : {"x.s", "lang.inf", "victim.s", "kitab.jpg", "l1p1.s", "sub/y.s"})
      std::ofstream(outside + "/" + file) << "[ZuQSettings]\r\nFont=outside\r\n";
    c.makeIt(*this, cd, outside);

    // Begins only when both folders are complete, because writing the files would itself raise
    // events. From here to the events() call, nothing but the check may touch the outside folder.
    FolderWatch watch(outside);
    const ZuqRun run = check(cd);
    EXPECT_EQ(watch.events(), std::vector<std::string>{}) << "the check reached outside its course";

    EXPECT_EQ(run.status, 1) << run.out << run.err;
    for (const std::string& line : c.lines) EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    const std::vector<std::string> printed = Lines(run.out);
    // The summary as the last line shows that the check ran to its end instead of stopping at the
    // hostile entry.
    EXPECT_TRUE(!printed.empty() && printed.back().starts_with("course check: ")) << run.out;
  }
}

TEST_F(ZuqCourseCheckTest, AFolderThatIsNoCourse) {
  // An empty folder is a course with faults, status 1. A missing folder argument or an unknown
  // option, below, is a wrong command line, status 2.
  const ZuqRun empty = zuq({"course", "check", work.path()});
  EXPECT_EQ(empty.status, 1);
  EXPECT_NE(empty.out.find("Data/ZuQ.ini: settings: missing"), std::string::npos) << empty.out;
  EXPECT_EQ(zuq({"course", "check"}).status, 2);
  EXPECT_EQ(zuq({"course", "check", DEMO_CD, "--bogus"}).status, 2);
}

}  // namespace
}  // namespace quenlory::testing
