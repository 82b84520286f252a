// zuq course check CD [--allow-missing PATH]...: a CD folder read as the
// courseware reads it, a line per problem ("file: what: why") and a summary. The
// readers are the courseware's and the format library's; paths go by the course
// path rule (velmor/content/course_paths.h), so a refused path is a problem and
// never read. No link is followed and only regular files are opened, so nothing
// outside the course folder is read (course_check.h).
#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "common/text.h"
#include "platform/api/file_system.h"
#include "tools/zuq/check_packs.h"
#include "tools/zuq/command.h"
#include "tools/zuq/course_check.h"
#include "tools/zuq/course_rules.h"
#include "tools/zuq/tool_platform.h"
#include "velmor/content/archive_choice.h"
#include "velmor/content/course_paths.h"
#include "velmor/content/media_names.h"
#include "velmor/formats/exercise_markup.h"
#include "velmor/formats/page_cipher.h"
#include "velmor/formats/settings_file.h"
#include "velmor/words/word_files.h"

namespace quenlory::zuq {

namespace {

namespace fs = std::filesystem;

// The fonts the courseware's windows are drawn in.
constexpr const char* kCourseFonts[] = {"a01", "a02", "a04", "a05", "a08"};

const std::string kSettingsFile(formats::kSettingsFileOnCd);

void CheckExercise(CheckedCourse& c, const std::string& file, const std::string& page) {
  for (const formats::FormatFault& f : formats::ExerciseFaults(page)) c.problem(file, f.field, f.why);
}

// The map must not be empty, since the missing-archive message reads members.begin().
// CheckArchives keeps this by making an archive's entry only when it has a file to put in it. Keys
// are lower-case member names, values the folder files they must match.
void CheckArchive(CheckedCourse& c, const std::string& archive, const std::map<std::string, std::string>& members) {
  const std::optional<fs::path> at = c.findFile(archive);
  if (!at) {
    c.problem(archive, "pack archive", "missing (it holds " + members.begin()->second + " and the files beside it)");
    return;
  }
  const auto file = c.tool().files().openForReading(c.tool().windowsPathOf(at->string()));
  if (!file) {
    c.problem(archive, "pack archive", "cannot be read");
    return;
  }
  // Counted once the archive is open, so an archive with problems inside still counts as read.
  ++c.archivesRead;
  // Gives PackArchiveProblems the folder's copy of a member through the course's own reader, so
  // both sides of the comparison come under the same reading rules.
  const auto readMember = [&c](const std::string& relative) { return c.read(relative); };
  for (const formats::FormatFault& f :
       PackArchiveProblems(*file, c.settings.shift, members, kMaxCheckedFileBytes, readMember))
    c.problem(archive, f.field, f.why);
}

}  // namespace

// Walks the whole folder, not just the files the later checks ask for. The iterator's default
// options do not descend into linked folders, so a link is reported once and its target's entries
// are not listed.
void CheckEntries(CheckedCourse& c) {
  std::error_code ec;
  for (fs::recursive_directory_iterator it(c.cd(), ec), end; !ec && it != end; it.increment(ec)) {
    // symlink_status looks at the entry itself. Plain status would follow a link and report the
    // type of its target, and the link test below could not match.
    const fs::file_type type = it->symlink_status(ec).type();
    const std::string relative = it->path().lexically_relative(c.cd()).generic_string();
    if (type == fs::file_type::symlink)
      c.problem(relative, "link", "the courseware follows no link of a course (it reads as missing)");
    else if (type != fs::file_type::regular && type != fs::file_type::directory)
      c.problem(relative, "not a file", "the courseware opens no FIFO, socket or device (it reads as missing)");
    // Tested for links and special files as well, so one entry can give two problems.
    const std::string name = it->path().filename().string();
    if (std::any_of(name.begin(), name.end(), IsControl))
      c.problem(relative, "name", "holds a line break or another control character (no course file names it)");
  }
}

// Tests each page in stages: readable, deciphers, looks like HTML. The first stage that fails
// reports one problem and ends that page, because the link and exercise checks need the deciphered
// text.
void CheckPages(CheckedCourse& c) {
  // One key serves the whole folder, so it is made once, ahead of the loop.
  const formats::CipherKey key = formats::MakeCipherKey(c.settings.passPhrase, c.settings.defaultPassPhrase,
                                                        c.settings.keyFiller);
  // Lives outside the loop so that filesRead() can give one total after the last page.
  WordChecks words{c, c.settings.languages};
  for (const std::string& name : c.filesIn("M1")) {
    if (!common::EqualsNoCase(fs::path(name).extension().string(), ".s")) continue;
    const std::string file = "M1/" + name;
    const std::optional<std::string> bytes = c.read(file);
    if (!bytes || bytes->empty()) {
      c.problem(file, "page", "cannot be read or is empty");
      continue;
    }
    // Counted before deciphering, so pagesRead includes damaged pages but not unreadable or empty
    // ones.
    ++c.pagesRead;
    // The courseware's own test first: a page failing it is shown to the learner as damaged.
    const formats::Parsed<std::string> page = formats::ReadPage(*bytes, key, file);
    if (!page) {
      c.problem(file, "page",
                "does not decipher to a document with the pass phrase of " + std::string(kSettingsFile) + ": " +
                    page.fault().why + "; the courseware shows it as a damaged page");
      continue;
    }
    const std::string& text = *page;
    // "<html" is left open so that a tag with attributes, such as <html dir="rtl">, also matches.
    // Both marks are required, so text that breaks off before </body> is refused too.
    if (!common::ContainsNoCase(text, "<html") || !common::ContainsNoCase(text, "</body>")) {
      c.problem(file, "page", "does not decipher to HTML with the pass phrase of " + std::string(kSettingsFile));
      continue;
    }
    const std::vector<formats::ExerciseLink> links = formats::ReadPageLinks(text);
    // Matches anywhere in the name and in any case, so Index.s and index.old.s both count. Such a
    // page has its lesson links checked and skips the word link and exercise checks.
    if (common::ContainsNoCase(name, "index.")) {
      CheckLessonLinks(c, file, links);
      continue;
    }
    words.checkLinks(file, name, links);
    CheckExercise(c, file, text);
  }
  c.wordsRead = words.filesRead();
}

void CheckFonts(CheckedCourse& c) {
  for (const char* font : kCourseFonts) {
    const std::string file = "Data/Fonts/" + std::string(font) + ".ttf";
    if (!c.findFile(file))
      c.problem(file, "font", "missing (the courseware's windows are drawn in " + std::string(font) + ")");
  }
}

// Every file fetched from M1, Images, Exp and Sounds lies, the same, in the archive
// the fetcher picks, and every member of those archives is a file of its folder.
void CheckArchives(CheckedCourse& c) {
  std::map<std::string, std::map<std::string, std::string>> expected;  // archive -> lower name -> folder file
  const std::pair<const char*, const char*> folders[] = {
      {"M1", ".s"}, {"Images", ".jpg"}, {"Exp", ""}, {"Sounds", ".wav"}};
  for (const auto& [folder, extension] : folders)
    for (const std::string& name : c.filesIn(folder)) {
      // An empty extension, as Exp has, switches the filter off and takes every file of the
      // folder.
      if (*extension && !common::EqualsNoCase(fs::path(name).extension().string(), extension)) continue;
      const std::string archive = velmor::PackArchiveFor("\\" + std::string(folder) + "\\" + name);
      // Images/Ismi.JPG is stored under ismi.jpg with the value Images/Ismi.JPG, so lookup ignores
      // case while messages keep the folder's spelling. Names that differ only in case share one
      // key, and the later one stays.
      expected[archive][common::ToLowerAscii(name)] = std::string(folder) + "/" + name;
    }
  // Runs after all four folders are gathered. The archive is picked file by file, so its member
  // list is complete only now, and each archive is opened once.
  for (const auto& [archive, members] : expected) CheckArchive(c, "Data/" + archive, members);
}

namespace {

int CourseCheckCommand(CommandContext& c) {
  std::string cd;
  std::set<std::string> allowed;
  for (std::size_t i = 0; i < c.args.size(); ++i) {
    // As the last argument, --allow-missing has no path to take. It then falls to the next branch,
    // which prints the usage because the word starts with "--".
    if (c.args[i] == "--allow-missing" && i + 1 < c.args.size()) {
      allowed.insert(c.args[++i]);
    } else if (c.args[i].starts_with("--") || !cd.empty()) {
      c.err << "usage: zuq course check CD [--allow-missing PATH]...\n";
      return kUsage;
    } else {
      cd = c.args[i];
    }
  }
  if (cd.empty()) {
    c.err << "usage: zuq course check CD [--allow-missing PATH]...\n";
    return kUsage;
  }
  // Made before the folder test so that a bad CD argument is reported as an ordinary problem line
  // and still ends through finish().
  CheckedCourse course(cd, allowed, c.out);
  if (!fs::is_directory(cd)) {
    course.problem(cd, "course folder", "not a folder");
    return course.finish();
  }
  // The order matters to a maintainer: CheckPages takes its key and languages from c.settings and
  // CheckArchives its shift, and both run after CheckSettings and CheckLanguages.
  for (void (*check)(CheckedCourse&) :
       {CheckEntries, CheckSettings, CheckLanguages, CheckManifests, CheckPages, CheckFonts, CheckArchives})
    check(course);
  return course.finish();
}

// Upper limit on the argument count, 1048576, so that --allow-missing can be repeated freely.
constexpr std::size_t kAnyNumber = 1u << 20;

}  // namespace

std::vector<Command> CourseCommands() {
  return {{{"course", "check"},
           "CD [--allow-missing PATH]...",
           "check a course CD folder as the courseware reads it: settings and language files, manifests,\n"
           "      pages, word links, exercises, fonts and pack archives; one line a problem (file: what:\n"
           "      why) and a summary line; exit 1 when there is a problem. --allow-missing names a media\n"
           "      or translation file (CD-relative, e.g. Images/ismi.jpg) that is missing on purpose",
           CourseCheckCommand,
           1,
           kAnyNumber}};
}

}  // namespace quenlory::zuq
