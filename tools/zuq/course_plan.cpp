/*
 * Works out what a course CD will hold: the bytes or the spoken text behind its files, and the
 * drawing steps for its pictures. PlanCourse reads the course source, then CoursePlanner fills the
 * plan in a fixed order, as later stages use names and picture lines that the word stage collects.
 * Planned files are keyed by their path on the CD, so a later stage replaces an earlier file of
 * the same path. The planner runs no program; it records commands and fingerprints. Faults go to a
 * shared error list, and planning mostly carries on past them.
 */
#include "tools/zuq/course_plan.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <sstream>

#include "common/text.h"
#include "tools/zuq/course_rules.h"
#include "tools/zuq/exercise_form.h"
#include "tools/zuq/pictures_list.h"
#include "tools/zuq/settings_files_plan.h"
#include "tools/zuq/source_paths.h"
#include "tools/zuq/word_files_plan.h"
#include "velmor/content/media_names.h"
#include "velmor/formats/exercise_markup.h"
#include "velmor/formats/link_names.h"
#include "velmor/formats/page_cipher.h"
#include "velmor/words/word_files.h"

namespace quenlory::zuq {

namespace fs = std::filesystem;

// Joins a hash of the bytes and their count. The stream stays in hex after the hash, so the count
// is hex too: 255 bytes end in "-ff".
std::string Fingerprint(std::string_view bytes) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a
  // unsigned char keeps bytes of 0x80 and above from being sign-extended into the upper bits of
  // the hash.
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  std::ostringstream s;
  s << std::hex << h << "-" << bytes.size();
  return s.str();
}

namespace {

// Keeps references to the two folder names, the plan and the error list, so they must outlive it;
// PlanCourse uses it as a temporary within one statement.
class CoursePlanner {
 public:
  CoursePlanner(const std::string& src, const std::string& drawers, CoursePlan& plan, std::vector<SourceError>& errors)
      : src_(src), drawers_(drawers), plan_(plan), errors_(errors) {}

  // The order matters. planWords fills `rows_`, which planPages looks links up in, and
  // `wordPictures_`, which planSteps appends to the picture list. The static files go first, so a
  // generated file of the same path takes their place.
  void plan() {
    const CourseSource& c = plan_.course;
    planStatic(c);
    planSettings(c);
    planWords(c);
    planPages(c);
    planSteps();
  }

 private:
  // The fingerprint is taken before the bytes are moved away. Assigning through [] replaces an
  // entry already planned for the path.
  void add(const std::string& path, std::string bytes) {
    PlannedFile o;
    o.fingerprint = Fingerprint(bytes);
    o.bytes = std::move(bytes);
    plan_.files[path] = std::move(o);
  }

  // Text for the CD in Windows-1256, or an error naming where it came from.
  std::string encode(const std::string& text, const SourceError& where) { return EncodeForCd(text, where, errors_); }

  // The static folder's files as they are; a link reads as its file when inside the course.
  void planStatic(const CourseSource& c) {
    if (!NamesPathInCourse(c.staticFolder)) return;  // the course file's fault, named already
    std::string why;
    const std::optional<std::string> folder = ResolveInCourse(src_, c.staticFolder, why);
    std::error_code ec;
    if (!folder || !fs::is_directory(*folder, ec)) {
      errors_.push_back(
          {"course.toml", c.staticLine, "static", folder ? "no folder " + c.staticFolder : c.staticFolder + " " + why});
      return;
    }
    // The iterator enters real folders but does not follow links to folders. The per-entry status
    // uses its own error code, `one`, because a failure stored in `ec` would end the loop.
    for (fs::recursive_directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code one;
      if (it->symlink_status(one).type() == fs::file_type::directory) continue;
      // The path below the static folder is the path on the CD: with the folder "cd",
      // "cd/M1/a.wav" is planned as "M1/a.wav".
      const std::string relative = it->path().lexically_relative(*folder).generic_string();
      const std::string file = c.staticFolder + "/" + relative;
      if (!NamesPathInCourse(relative)) {
        errors_.push_back({file, 0, "", "not a name a CD file can have (no backslash, no drive)"});
        continue;
      }
      SourceRead read = ReadCourseFile(src_, file);
      if (!read.bytes)
        errors_.push_back({file, 0, "", read.why});
      else
        add(relative, std::move(*read.bytes));
    }
  }

  void planSettings(const CourseSource& c) {
    for (PlannedText& file : PlanSettingsFiles(c, src_, errors_)) add(file.path, std::move(file.bytes));
  }

  // A sound cell has three forms: empty for no sound, "file:" and a path for a recording in the
  // course, or else text to be spoken. "file:rec/a.wav" loses its first 5 characters and reads
  // "rec/a.wav". Both kinds of sound land at Sounds/NAME.wav.
  void planSound(const std::string& name, const std::string& sound, const std::string& table, std::int64_t line) {
    if (sound.empty()) return;
    const std::string path = "Sounds/" + name + ".wav";
    if (sound.starts_with("file:")) {
      if (!NamesPathInCourse(sound.substr(5))) return;  // the table's fault, named already
      SourceRead read = ReadCourseFile(src_, sound.substr(5));
      if (!read.bytes)
        errors_.push_back({table, line, "sound", "the recording " + sound.substr(5) + ": " + read.why});
      else
        add(path, std::move(*read.bytes));
      return;
    }
    // Spoken text has no bytes yet, so the fingerprint is made from the speech command and the
    // text. Changing either one changes it.
    PlannedFile o;
    o.speak = sound;
    o.fingerprint = Fingerprint("espeak-ng -v ar\n" + sound);
    plan_.files[path] = std::move(o);
  }

  // Besides planning files, this records the name of each word and sentence in `rows_`, the names
  // that page links may point to.
  void planWords(const CourseSource& c) {
    WordFilesPlan words = PlanWordFiles(c, errors_);
    for (auto& [path, bytes] : words.files) add(path, std::move(bytes));
    plan_.translationFolders.merge(words.translationFolders);
    for (const WordRow& w : c.words) {
      planSound(w.name, w.sound, "words.tsv", w.line);
      if (!w.picture.empty()) wordPictures_ += w.name + " " + w.picture + "\n";
      rows_.insert(w.name);
    }
    for (const SentenceRow& s : c.sentences) {
      planSound(s.name, s.sound, "sentences.tsv", s.line);
      rows_.insert(s.name);
    }
  }

  // Takes a page from its source to the CD in steps: insert the exercise, encode to Windows-1256,
  // check links and form, encipher, add. Without the pages folder there is one error and no page.
  void planPages(const CourseSource& c) {
    const formats::CipherKey key = formats::MakeCipherKey(c.passPhrase, c.defaultPassPhrase, c.keyFiller);
    std::string why;
    const std::optional<std::string> folder = ResolveInCourse(src_, "pages", why);
    if (!folder) {
      errors_.push_back({"pages", 0, "", why});
      return;
    }
    std::error_code ec;
    std::vector<std::string> pages;
    // The extension is matched without letter case, so "A.HTM" is a page too, while
    // "a.exercise.toml" is not.
    for (fs::directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec))
      if (common::EqualsNoCase(it->path().extension().string(), ".htm")) pages.push_back(it->path().filename());
    for (const std::string& name : pages) {
      const std::string file = "pages/" + name;
      SourceRead read = ReadCourseFile(src_, file);
      if (!read.bytes) {
        errors_.push_back({file, 0, "", read.why});
        continue;
      }
      std::string& text = *read.bytes;
      // Changes `text` in place, so the encoding and the link checks below see the exercise's
      // markup as part of the page.
      if (!insertExercise(name, file, text)) continue;
      std::string page;
      std::int64_t n = 0;
      // Encoding line by line lets an error name the line with the character that has no
      // Windows-1256 form.
      for (const std::string& line : common::SplitLines(text)) {
        ++n;
        page += encode(line, {file, n, "text", ""}) + "\n";
      }
      // The loop ends each line with a newline, so the last one is taken off again when the source
      // had none: "a\nb" stays "a\nb".
      if (!text.ends_with("\n") && !page.empty()) page.pop_back();
      const std::vector<formats::ExerciseLink> links = formats::ReadPageLinks(text);
      auto lineOf = [&](const formats::ExerciseLink& link) {
        return static_cast<std::int64_t>(
            std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(link.Offset), '\n') + 1);
      };
      // A name containing "index." in any letter case is treated as an index page, whose links are
      // checked against lessons. Links on other pages are checked against the word and sentence
      // rows.
      if (common::ContainsNoCase(name, "index.")) {
        for (const formats::ExerciseLink& link : links)
          if (std::string fault = lessonLinkFault(link); !fault.empty())
            errors_.push_back({file, lineOf(link), "href", std::move(fault)});
      } else {
        for (const formats::ExerciseLink& link : links) {
          // Links are passed one at a time, so that an unknown word can be reported on the line of
          // its own link.
          for (const std::string& linked : WordLinkNames({link})) {
            const velmor::WordName word = velmor::WordNameOf(linked, name);
            if (rows_.count(word.base) == 0)
              errors_.push_back(
                  {file, lineOf(link), "href",
                   "'" + linked + "' links " + word.base + ", which has no row in words.tsv or sentences.tsv"});
          }
        }
        for (const formats::FormatFault& f : formats::ExerciseFaults(text, file))
          errors_.push_back({f.file, static_cast<std::int64_t>(f.line), f.field, f.why});
      }
      // The courseware shows no page that is not a document or is too large.
      if (const std::optional<formats::FormatFault> fault = formats::PageFault(page, file)) {
        errors_.push_back({fault->file, 0, fault->field, fault->why});
        continue;
      }
      // The check above needs the readable page, so enciphering comes last. The planned bytes and
      // their fingerprint are those of the enciphered page; "l1p1.htm" becomes "M1/l1p1.s".
      page = formats::WritePage(page, key);
      add("M1/" + fs::path(name).stem().string() + ".s", std::move(page));
    }
  }

  // Why an index link reaches no lesson of the course: only lessons 1 to
  // formats::kLessonsMade open, and only listed manifests. Empty for a non-lesson link.
  std::string lessonLinkFault(const formats::ExerciseLink& link) const {
    // Tests run from the name to the number, its range and the course's own list, and the first
    // failure is the one reported. A link to lesson 3 passes all but the last test when
    // course.toml lists only lessons 1 and 2.
    const std::string name = velmor::FileNameOf("/" + link.Target);
    if (!formats::IsLessonLinkName(name)) return {};
    const std::optional<std::int32_t> n = formats::LessonLinkNumber(name);
    if (!n) return "'" + link.Target + "' has no lesson number";
    if (!formats::IsLessonMade(*n))
      return "'" + link.Target + "' links lesson " + std::to_string(*n) +
             ", which the courseware answers with \"this lesson has not been made\" (it opens lessons 1 to " +
             std::to_string(formats::kLessonsMade) + ")";
    const auto& lessons = plan_.course.lessons;
    if (std::none_of(lessons.begin(), lessons.end(), [&](const Lesson& l) { return l.number == *n; }))
      return "'" + link.Target + "' links lesson " + std::to_string(*n) + ", which course.toml has no [[lessons]] for";
    return {};
  }

  // The page's exercise in its short form put in place of its marker; false when the page cannot be built.
  bool insertExercise(const std::string& page, const std::string& file, std::string& text) {
    // The form sits beside the page: "l1p1.htm" goes with "l1p1.exercise.toml". With neither form
    // nor marker the page is left as it is and true is returned; one without the other is an
    // error.
    const std::string formFile = "pages/" + fs::path(page).stem().string() + ".exercise.toml";
    const std::size_t marker = text.find(kExerciseMarker);
    std::error_code ec;
    // symlink_status makes a dangling link count as an existing form, so the read below reports
    // the reason instead of the form passing as absent.
    if (!fs::exists(fs::symlink_status(fs::path(src_) / formFile, ec))) {
      if (marker == std::string::npos) return true;
      errors_.push_back({file, 0, "exercise", std::string(kExerciseMarker) + " without " + formFile});
      return false;
    }
    if (marker == std::string::npos) {
      errors_.push_back({formFile, 0, "", "its page has no " + std::string(kExerciseMarker)});
      return false;
    }
    const SourceRead source = ReadCourseFile(src_, formFile);
    // The form is turned into markup only when it could be read. ExerciseMarkup is given the error
    // list, so a form that gives no markup just stops the page here.
    const std::optional<std::string> markup = source.bytes ? ExerciseMarkup(formFile, *source.bytes, errors_)
                                                           : std::nullopt;
    if (!source.bytes) errors_.push_back({formFile, 0, "", source.why});
    if (!markup) return false;
    text.replace(marker, std::string(kExerciseMarker).size(), *markup);
    return true;
  }

  // Pictures are drawn by zuq's own drawers, never a course's program: a course folder is data.
  void planSteps() {
    const std::string drawerFile = "draw_pictures.py", windowsFile = "draw_window_pictures.py",
                      listFile = "media/pictures.txt";
    const SourceRead drawer = ReadCourseFile(drawers_, drawerFile);
    const SourceRead windows = ReadCourseFile(drawers_, windowsFile);
    const SourceRead pagePictures = ReadCourseFile(src_, listFile);
    // The three reads are tested together, so several missing files are named in one run. No step
    // is planned unless they are all there.
    bool all = true;
    for (const auto& [file, read] : {std::pair{(fs::path(drawers_) / drawerFile).string(), &drawer},
                                     {(fs::path(drawers_) / windowsFile).string(), &windows},
                                     {listFile, &pagePictures}})
      if (!read->bytes) {
        errors_.push_back({file, 0, "", read->why});
        all = false;
      }
    if (!all) return;
    // The words' own pictures follow those of the page list, which is why planWords must have run
    // before.
    plan_.pictures = ReadPicturesList(*pagePictures.bytes, listFile, errors_) + wordPictures_;
    std::string why;
    // "{LIST}" and "{OUT}" stay in the plan as literal words. The fingerprint joins the drawer
    // script and the complete list, so a change to either shows as a changed step.
    plan_.steps.push_back(
        {"pictures",
         {"/usr/bin/python3", ResolveInCourse(drawers_, drawerFile, why).value_or(""), "{LIST}", "{OUT}"},
         "Images",
         Fingerprint(*drawer.bytes + "\n" + plan_.pictures)});
    // This drawer takes no list, so its fingerprint depends on the script alone.
    plan_.steps.push_back({"window pictures",
                           {"/usr/bin/python3", ResolveInCourse(drawers_, windowsFile, why).value_or(""), "{OUT}"},
                           "",
                           Fingerprint(*windows.bytes)});
  }

  const std::string& src_;
  const std::string& drawers_;
  CoursePlan& plan_;
  std::vector<SourceError>& errors_;
  std::string wordPictures_;  // "name codepoints" lines of the words' own pictures
  // Names of the word and sentence rows, filled by planWords and read by planPages.
  std::set<std::string> rows_;
};

}  // namespace

// Returns nullopt only when the course source cannot be read. Faults found while planning still
// give a plan, possibly an incomplete one, so the caller must look at `errors` before using it.
std::optional<CoursePlan> PlanCourse(const std::string& src, const std::string& drawers,
                                     std::vector<SourceError>& errors) {
  std::optional<CourseSource> course = ReadCourseSource(src, errors);
  if (!course) return std::nullopt;
  CoursePlan plan;
  // The course has to be in the plan before the planner runs, since the planner reads it from
  // there.
  plan.course = std::move(*course);
  CoursePlanner(src, drawers, plan, errors).plan();
  return plan;
}

}  // namespace quenlory::zuq
