// A readable course (course.toml, words and sentences TSV tables, UTF-8 HTML
// pages) read into what the CD's files are made of; each fault names file, line, field.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/zuq/source_paths.h"

namespace quenlory::zuq {

struct SourceError {
  std::string file;  // relative to the course folder
  std::int64_t line = 0;
  std::string field;
  std::string why;
};

struct Edition {
  std::int64_t number = 0;  // Lang<number> of the settings file
  std::string file;         // "Eng": Data\Eng.inf, and the translation folder
  std::string name;         // LangName<number>
  std::string font;
  std::int64_t fontSize = 0;
  std::int64_t fontSmallSize = 0;
  std::string program;  // ProgName
  std::string caption;  // Lang
  std::string meaning;
  std::string damagedPage;                // DamagedPage: the words for a page that does not decipher; "" for none
  std::vector<std::string> lessonTitles;  // Lesson1, Lesson2, ...
  bool translations = false;              // a translation folder of the words
  std::int64_t line = 0;
};

struct LessonPage {
  std::string page;  // "l1p1.htm" in pages/
  std::int64_t kind = 0;
  std::int64_t line = 0;
};

struct Lesson {
  std::int64_t number = 0;
  std::vector<LessonPage> pages;
};

// One row of the words table: the word file's fields in their order.
struct WordRow {
  std::int64_t line = 0;
  std::string name;
  std::vector<std::string> fields;                  // headword ... definition, kind (12)
  std::map<std::string, std::string> translations;  // by edition file
  std::string picture;                              // hexadecimal code point to draw, or empty
  std::string sound;                                // vocalised text to speak, "file:PATH" for a recording, or empty
};

struct SentenceRow {
  std::int64_t line = 0;
  std::string name;
  std::string arabic;
  std::string transliteration;
  std::string translation;
  std::string sound;
};

struct CourseSource {
  std::string folder;
  // ZuQ.ini
  bool alwaysUpdate = false, noDownload = false, setResolution = true, showLink = false, realMode = true;
  std::int64_t level = 1;
  std::string urlPath;
  std::int64_t edition = 1;
  std::string passPhrase, defaultPassPhrase, keyFiller;
  std::int64_t packShift = 0;
  std::vector<Edition> editions;
  std::vector<Lesson> lessons;
  std::vector<WordRow> words;
  std::vector<SentenceRow> sentences;
  std::string staticFolder = "cd";  // files copied as they are
  std::int64_t staticLine = 1;
};

// The course file "course.toml" and the tables it names; errors in `errors`.
std::optional<CourseSource> ReadCourseSource(const std::string& folder, std::vector<SourceError>& errors);

// A link name the courseware can find a file by: letters, digits, "_" and "-".
bool IsLinkName(const std::string& name);

// Hexadecimal code points to draw: "1F4D6", or a group "1F468+1F469".
bool IsCodePoints(const std::string& text);

// UTF-8 text in Windows-1256; nullopt, with the first character it cannot hold in `bad`.
std::optional<std::string> ToCp1256(const std::string& utf8, std::string& bad);
// ToCp1256, or the fault at `where` (its `why` given here) and "".
std::string EncodeForCd(const std::string& utf8, const SourceError& where, std::vector<SourceError>& errors);

}  // namespace quenlory::zuq
