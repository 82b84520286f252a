// zuq course check of a lesson page's word links: each names a word or sentence
// file the readers take, with its sound; a word also its picture and the
// translation files of editions that have them.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/zuq/tool_platform.h"
#include "velmor/exercises/exercise_page.h"

namespace quenlory::zuq {

// What the word checks use of the course check they are part of.
class WordCheckCourse {
 public:
  virtual ~WordCheckCourse() = default;
  // One problem line: "file: what: why".
  virtual void problem(const std::string& file, const std::string& what, const std::string& why) = 0;
  // The host path of a CD regular file, found as the courseware finds it; else nullopt.
  virtual std::optional<std::filesystem::path> findFile(const std::string& relative) const = 0;
  // What the check reads the files through.
  virtual ToolPlatform& tool() = 0;
  // Whether the command line allows the CD-relative file to be missing.
  virtual bool allowedMissing(const std::string& relative) const = 0;
};

class WordChecks {
 public:
  // `languages`: the language files' base names the settings list, read when links are checked.
  WordChecks(WordCheckCourse& course, const std::vector<std::string>& languages)
      : course_(course), languages_(languages) {}

  // The word links of the lesson page `file`, whose file name is `pageName`.
  void checkLinks(const std::string& file, const std::string& pageName,
                  const std::vector<formats::ExerciseLink>& links);

  // The word and sentence files read, each once.
  int filesRead() const { return static_cast<int>(checked_.size()); }

 private:
  void checkWord(const std::string& page, const std::string& pageName, const std::string& linkName);
  void checkTranslations(const std::string& expFile, const std::string& base);
  void expectMedia(const std::string& wordFile, const std::string& media, const std::string& what);
  // The start of a CD file, a byte past what the courseware reads, so a cut line shows.
  std::string readStart(const std::filesystem::path& file);

  WordCheckCourse& course_;
  const std::vector<std::string>& languages_;
  std::set<std::string> checked_;  // the word files read, lower-cased
};

}  // namespace quenlory::zuq
