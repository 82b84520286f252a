// zuq course check: a course CD folder read as the courseware reads it. The shared
// part: the folder found as the courseware finds files, problem lines, and the
// settings the other checks need; each format's checks work on a CheckedCourse.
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

  // One line a problem ("file: what: why"); control characters printed as \xNN.
  void problem(const std::string& file, const std::string& what, const std::string& why) override;
  // The summary line; the command's exit status.
  int finish();

  // The host path of a CD path ("M1/l1p1.s"), parts matched case-blind as the
  // courseware's files are; nullopt when the rule refuses it, a part is missing, or a
  // part is a link (the courseware follows none).
  std::optional<std::filesystem::path> find(const std::string& relative) const;
  // find for a file the courseware opens: only a regular file.
  std::optional<std::filesystem::path> findFile(const std::string& relative) const override;
  // A CD file's bytes; nullopt when no regular file of the CD or over kMaxCheckedFileBytes.
  std::optional<std::string> read(const std::string& relative);
  // The regular files of a CD folder a course path can name, sorted; a refused name is a problem, named once.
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
// The index page `file`'s lesson links: each to a lesson opened and with a manifest.
void CheckLessonLinks(CheckedCourse& course, const std::string& file,
                      const std::vector<formats::ExerciseLink>& links);  // check_lessons.cpp

}  // namespace quenlory::zuq
