// zuq course check: a course CD folder read as the courseware reads it. The
// shared part of its checks: the folder, found as the courseware finds its
// files, the problem lines, and what the settings file says that the other
// checks read by. Each format's checks are functions over a CheckedCourse.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tools/zuq/check_words.h"
#include "tools/zuq/tool_platform.h"
#include "velmor/exercises/exercise_page.h"

namespace quenlory::zuq {

// What the settings file gives the checks of the other files.
struct CheckedSettings {
  std::int32_t level = 1;
  std::vector<std::string> languages;  // the language files' base names
  std::string passPhrase, defaultPassPhrase, keyFiller;
  std::uint8_t shift = 0;
};

class CheckedCourse final : public WordCheckCourse {
 public:
  CheckedCourse(std::string cd, std::set<std::string> allowedMissing, std::ostream& out);

  // One line a problem ("file: what: why"), also when a name holds a line
  // break: control characters are printed as \xNN.
  void problem(const std::string& file, const std::string& what, const std::string& why) override;
  // The summary line; the command's exit status.
  int finish();

  // The host path of a CD-relative path ("M1/l1p1.s"), each part matched
  // without regard to case as the courseware's file names are; nullopt when
  // the course path rule refuses the path, some part is missing, or a part
  // is a link (the courseware follows none).
  std::optional<std::filesystem::path> find(const std::string& relative) const;
  // find for a file the courseware opens: only a regular file.
  std::optional<std::filesystem::path> findFile(const std::string& relative) const override;
  // The bytes of a CD-relative file; nullopt when it is no regular file of
  // the CD or larger than any course file the check reads.
  std::optional<std::string> read(const std::string& relative);
  // The names of the regular files of a CD folder that a course path can
  // name, sorted; a name the rule refuses is a problem, named once.
  std::vector<std::string> filesIn(const std::string& folder);
  bool allowedMissing(const std::string& relative) const override;
  // True the first time `key` is given: for a problem to be named once.
  bool once(const std::string& key) { return named_.insert(key).second; }

  const std::string& cd() const { return cd_; }
  ToolPlatform& tool() override { return tool_; }

  CheckedSettings settings;  // filled by CheckSettings
  int pagesRead = 0;
  int wordsRead = 0;
  int archivesRead = 0;

 private:
  std::string cd_;
  std::set<std::string> allowed_;
  std::ostream& out_;
  ToolPlatform tool_;
  int problems_ = 0;
  std::set<std::string> named_;
};

// No course file the check reads is larger than this.
inline constexpr std::uintmax_t kMaxCheckedFileBytes = 16u << 20;

// Why the course path rule takes no file name `name`.
std::string NotAFileName(const std::string& name);
bool IsControl(char c);

// The checks, in the order the command runs them.
void CheckEntries(CheckedCourse& course);
void CheckSettings(CheckedCourse& course);   // check_settings.cpp
void CheckLanguages(CheckedCourse& course);  // check_settings.cpp
void CheckManifests(CheckedCourse& course);  // check_lessons.cpp
void CheckPages(CheckedCourse& course);
void CheckFonts(CheckedCourse& course);
void CheckArchives(CheckedCourse& course);

// The lessons of the level folder's manifests, each once, sorted.
std::vector<std::int32_t> LessonNumbers(CheckedCourse& course);  // check_lessons.cpp
// The lesson links of the index page `file`: each names a lesson the
// courseware opens and that has a manifest.
void CheckLessonLinks(CheckedCourse& course, const std::string& file,
                      const std::vector<formats::ExerciseLink>& links);  // check_lessons.cpp

}  // namespace quenlory::zuq
