// zuq course check: the lesson manifests of the level and the index page's
// lesson links, read by the format library's manifest reader and link rules.
#include <set>
#include <string>

#include "common/numbers.h"
#include "common/text.h"
#include "tools/zuq/course_check.h"
#include "velmor/content/course_paths.h"
#include "velmor/content/media_names.h"
#include "velmor/formats/lesson_manifest.h"
#include "velmor/formats/link_names.h"

namespace quenlory::zuq {

namespace {

namespace fs = std::filesystem;

std::string LevelFolder(const CheckedCourse& course) {
  return formats::LessonManifestFolder(course.settings.level, '/');
}

// The manifest the courseware opens for lesson n.
std::string ManifestOf(const CheckedCourse& course, std::int32_t n) {
  return formats::LessonManifestPath(course.settings.level, n, '/');
}

// Reports everything wrong with one manifest's text, then checks the pages it lists. The faults
// come from a separate pass, so a manifest that does not parse is still explained before the
// function returns.
void CheckManifestPages(CheckedCourse& course, const std::string& file, const std::string& bytes) {
  for (const formats::FormatFault& f : formats::LessonManifestFaults(bytes, file))
    course.problem(f.file + ":" + std::to_string(f.line), f.field, f.why);
  const formats::Parsed<formats::LessonManifest> manifest = formats::ReadLessonManifest(bytes, file);
  if (!manifest) return;  // named by the faults above
  if (manifest->pages.empty()) course.problem(file, "manifest", "lists no page");
  for (const formats::ManifestPage& page : manifest->pages) {
    // The path rule is tested before the file is looked for, so a refused path gives one problem
    // and not a second one about a missing file.
    if (const std::optional<std::string> fault = velmor::CoursePathFault(page.path))
      course.problem(file, "page " + page.path, "the courseware refuses this path: " + *fault);
    else if (!course.findFile(page.path))
      course.problem(file, "page " + page.path, "no such file");
  }
}

}  // namespace

// Returns the numbers in ascending order, each once, even when two files such as "1.inf" and
// "01.inf" both stand for lesson 1.
std::vector<std::int32_t> LessonNumbers(CheckedCourse& course) {
  // A file named by a number ("01.inf") counts for that lesson, and is a problem
  // unless it is that manifest's own name.
  std::set<std::int32_t> numbers;
  const std::string folder = LevelFolder(course);
  for (const std::string& name : course.filesIn(folder)) {
    if (!common::EqualsNoCase(fs::path(name).extension().string(), ".inf")) continue;
    const std::optional<std::int32_t> n = common::ReadWholeNumber(fs::path(name).stem().string());
    // An .inf file whose name is not a whole number is passed over without a problem.
    if (!n) continue;
    numbers.insert(*n);
    const std::string file = folder + "/" + name;
    // The comparison ignores case. The once() key carries the file's path, so calling this
    // function again for the same course does not repeat the problem.
    if (!common::EqualsNoCase(file, ManifestOf(course, *n)) && course.once("misnamed " + file))
      course.problem(
          file, "manifest",
          "the courseware opens " + ManifestOf(course, *n) + " for lesson " + std::to_string(*n) + ", never this file");
  }
  return {numbers.begin(), numbers.end()};
}

// Works from the lesson numbers found on the disc, so a gap in the numbering is not reported here.
// For each number it opens the manifest under the name the courseware would use, not the file the
// number came from.
void CheckManifests(CheckedCourse& course) {
  const std::vector<std::int32_t> lessons = LessonNumbers(course);
  if (lessons.empty()) course.problem(LevelFolder(course), "lesson manifests", "none");
  for (const std::int32_t n : lessons) {
    const std::string file = ManifestOf(course, n);
    // A number out of range is reported but not skipped; its manifest is still looked for and
    // checked like the others.
    if (!formats::IsLessonMade(n))
      course.problem(file, "manifest",
                     "lesson " + std::to_string(n) + " is not from 1 to " + std::to_string(formats::kLessonsMade) +
                         " (the courseware answers its link with \"this lesson has not been made\")");
    // Reached when a number came only from a misnamed file, so that file gives two problems: its
    // wrong name and the missing right one.
    if (!course.findFile(file)) {
      course.problem(file, "manifest", "missing (lesson " + std::to_string(n) + " has no manifest of its own name)");
      continue;
    }
    const std::optional<std::string> bytes = course.read(file);
    if (!bytes) {
      course.problem(file, "manifest", "cannot be read");
      continue;
    }
    CheckManifestPages(course, file, *bytes);
  }
}

// Checks a page's links to lessons in three stages: the name must hold a number, the number must
// be in range, and its manifest must exist. Each link gets at most one problem, for the first
// stage it fails. The manifest's contents are left to CheckManifests.
void CheckLessonLinks(CheckedCourse& course, const std::string& file, const std::vector<formats::ExerciseLink>& links) {
  for (const formats::ExerciseLink& link : links) {
    // The added slash gives even a bare target such as "a.htm" a separator before its file name.
    const std::string name = velmor::FileNameOf("/" + link.Target);
    // Links to anything other than a lesson are skipped without a problem.
    if (!formats::IsLessonLinkName(name)) continue;
    const std::string what = "lesson link " + link.Target;
    const std::optional<std::int32_t> n = formats::LessonLinkNumber(name);
    if (!n) {
      // The prefix is cut from the link's own name, so the message shows it as the page spells it.
      course.problem(file, what,
                     "no lesson number after \"" + name.substr(0, formats::kLessonLinkPrefix.size()) + "\"");
      continue;
    }
    if (!formats::IsLessonMade(*n)) {
      course.problem(file, what,
                     "lesson " + std::to_string(*n) + " is not from 1 to " + std::to_string(formats::kLessonsMade) +
                         " (the courseware answers \"this lesson has not been made\")");
      continue;
    }
    const std::string manifest = ManifestOf(course, *n);
    if (!course.findFile(manifest)) course.problem(file, what, "no manifest " + manifest);
  }
}

}  // namespace quenlory::zuq
