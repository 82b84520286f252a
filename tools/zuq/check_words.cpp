/*
 * Follows each word link of a lesson page to its file under Exp and checks that file and what
 * belongs to it. checkLinks passes each name to checkWord, which reports a bad link against the
 * page but a bad file against the file itself. The set `checked_` is shared by all pages, so a
 * file linked from many pages is read once. A sentence needs a sound and a translation; a word
 * needs a headword, a sound, a picture and its translation files, which checkTranslations goes
 * through by language.
 */
#include "tools/zuq/check_words.h"

#include "common/text.h"
#include "tools/zuq/course_rules.h"
#include "velmor/content/course_paths.h"
#include "velmor/formats/translation_file.h"
#include "velmor/formats/word_file.h"
#include "velmor/words/word_files.h"

namespace quenlory::zuq {

void WordChecks::checkLinks(const std::string& file, const std::string& pageName,
                            const std::vector<formats::ExerciseLink>& links) {
  for (const std::string& name : WordLinkNames(links)) checkWord(file, pageName, name);
}

void WordChecks::checkWord(const std::string& page, const std::string& pageName, const std::string& linkName) {
  const velmor::WordName word = velmor::WordNameOf(linkName, pageName);
  const std::string what = "word link " + linkName;
  // Tested before the base becomes part of a path; the sound, picture and translation paths below
  // rely on it too.
  if (!velmor::IsCourseFileName(word.base)) {
    course_.problem(page, what, "does not name a file");
    return;
  }
  const std::string expFile = "Exp/" + word.base;
  const std::optional<std::filesystem::path> exp = course_.findFile(expFile);
  if (!exp) {
    course_.problem(page, what, "no word file " + expFile);
    return;
  }
  // Reached only once the file is found, so a missing file is reported for each link to it, while
  // a found one is checked at its first link only. Lower-casing makes Exp/Cat and Exp/cat one
  // entry.
  if (!checked_.insert(common::ToLowerAscii(expFile)).second) return;
  // Problem lines name the file and field or line; the file's name is the line's own.
  auto report = [&](const formats::FormatFault& fault, const std::string& otherwise) {
    course_.problem(expFile, fault.field.empty() ? otherwise : fault.field, fault.why);
  };
  const std::string bytes = readStart(*exp);
  // A cut doesn't end the check: the reader still runs on the part that was read.
  if (const std::optional<formats::FormatFault> cut = formats::CutByReadBound(bytes, 2, expFile))
    report(*cut, "line " + std::to_string(cut->line));
  const formats::Parsed<formats::WordFile> read = formats::ReadWordFile(bytes, expFile);
  if (!read) {
    report(read.fault(), "header");
    return;
  }
  // Comes before the sentence branch because words and sentences both need a sound.
  expectMedia(expFile, "Sounds/" + word.base + ".wav", "sound");
  if (word.sentence) {
    const std::optional<std::string> translation = formats::SentenceTranslation(*read);
    if (!translation || translation->empty())
      course_.problem(expFile, "field " + std::to_string(formats::kSentenceTranslationField),
                      "the sentence has no translation");
    return;
  }
  // Any kind code reads (an unknown one shows no rows) and missing fields read empty:
  // a card without headword is a fault, and so are fields past the kind code.
  if (formats::FieldOf(read->fields, formats::kHeadwordField).empty())
    course_.problem(expFile, "field " + std::to_string(formats::kHeadwordField), "no headword");
  if (const std::optional<formats::FormatFault> extra = formats::ExtraFieldsFault(*read, expFile))
    report(*extra, "fields");
  expectMedia(expFile, "Images/" + word.base + ".jpg", "picture");
  checkTranslations(expFile, word.base);
}

void WordChecks::checkTranslations(const std::string& expFile, const std::string& base) {
  for (const std::string& lang : languages_) {
    // A language without translation files is passed over, so nothing is reported for it.
    if (!formats::HasTranslationFiles(lang)) continue;
    const std::string translation = lang + "/" + base;
    // The path has no extension: base cat in language Fra is looked up as Fra/cat.
    const std::optional<std::filesystem::path> at = course_.findFile(translation);
    if (!at) {
      if (!course_.allowedMissing(translation)) course_.problem(expFile, "translation", "no " + translation);
      continue;
    }
    const std::string bytes = readStart(*at);
    if (const std::optional<formats::FormatFault> cut = formats::CutByReadBound(bytes, 2, translation))
      course_.problem(translation, "line " + std::to_string(cut->line), cut->why);
    const formats::Parsed<formats::TranslationFile> read = formats::ReadTranslationFile(bytes, translation);
    if (!read) course_.problem(translation, "translation", read.fault().why);
  }
}

// A file that can't be read gives an empty string, which callers pass on to the format readers
// like any other text.
std::string WordChecks::readStart(const std::filesystem::path& file) {
  ToolPlatform& tool = course_.tool();
  return velmor::ReadWordFileStart(tool.files(), tool.windowsPathOf(file.string()), formats::kMaxWordFileBytes + 1)
      .value_or("");
}

void WordChecks::expectMedia(const std::string& wordFile, const std::string& media, const std::string& what) {
  if (!course_.findFile(media) && !course_.allowedMissing(media)) course_.problem(wordFile, what, "no " + media);
}

}  // namespace quenlory::zuq
