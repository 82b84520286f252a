// The word file (Exp\NAME): header "[ZuQ]", then one line of ";"-separated fields,
// unquoted, in Windows-1256. A sentence file's field 4 is its translation.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "velmor/formats/format_fault.h"
#include "velmor/formats/line_file.h"

namespace quenlory::formats {

// The first line of a word or sentence file.
inline constexpr std::string_view kWordFileHeader = "[ZuQ]";
// Splits the second line into the fields; a field cannot hold it.
inline constexpr char kWordFieldSeparator = ';';
// The fields a word card reads, in order: Arabic forms (shown shaped), the English
// definition and the kind code that picks the form rows.
enum WordField : std::size_t {
  kHeadwordField,
  kTypeField,  // any "<" in it leaves the card empty
  kDualField,
  kPluralField,
  kMasculinePluralField,
  kFeminineField,
  kPastField,
  kPresentField,
  kImperativeField,
  kMasdarField,
  kDefinitionField,
  kKindField,  // "0" a noun, "1" to "3" a verb
  kWordFieldCount
};

// The word file's fields by name, in their order; the words table's columns.
inline constexpr std::array<std::string_view, kWordFieldCount> kWordFieldNames = {
    "headword", "type",    "dual",       "plural", "masculine_plural", "feminine",
    "past",     "present", "imperative", "masdar", "definition",       "kind"};

// A sentence file's fields: Arabic (0), transliteration (1), the popup's translation (4).
inline constexpr std::size_t kSentenceArabicField = 0;
inline constexpr std::size_t kSentenceTransliterationField = 1;
inline constexpr std::size_t kSentenceTranslationField = 4;

// The fields of a word file's second line, split at every ";".
std::vector<std::string> SplitFields(std::string_view line);
// Field i, empty when the line has fewer fields.
std::string FieldOf(const std::vector<std::string>& fields, std::size_t i);

// A word or sentence file as the courseware reads it: its second line's fields, however many.
struct WordFile {
  std::vector<std::string> fields;

  bool operator==(const WordFile&) const = default;
};

// What the popup shows for a sentence file: field 4; the whole line without ";";
// with fewer than five fields the last non-empty one (where a short line puts its
// translation); nothing when all are empty.
std::optional<std::string> SentenceTranslation(const WordFile& sentence);
// The same for a sentence file's second line.
std::optional<std::string> SentenceTranslation(std::string_view line);

// The fields of a word or sentence file (its first kMaxWordFileBytes); refused
// without exactly the header "[ZuQ]" or a second line.
Parsed<WordFile> ReadWordFile(std::string_view bytes, const std::string& file = {});

// The file that reads back as `word`; refused, naming the field, when a field holds
// the separator or a line break, there are over kWordFieldCount fields, or the
// file would outgrow what the courseware reads.
Parsed<std::string> WriteWordFile(const WordFile& word, const std::string& file = {});

// The fault when a word file has more fields than the card reads (a ";" in a field
// moved the later ones).
std::optional<FormatFault> ExtraFieldsFault(const WordFile& word, const std::string& file = {});

// A sentence file's parts, as zuq writes them.
struct SentenceFile {
  std::string arabic;
  std::string transliteration;
  std::string translation;

  bool operator==(const SentenceFile&) const = default;
};

// The sentence file of `sentence` (parts in fields 0, 1 and 4); refused as
// WriteWordFile refuses, naming "arabic", "transliteration" or "translation".
Parsed<std::string> WriteSentenceFile(const SentenceFile& sentence, const std::string& file = {});

// A sentence file's parts (fields 0, 1 and the popup's translation); refused as ReadWordFile refuses.
Parsed<SentenceFile> ReadSentenceFile(std::string_view bytes, const std::string& file = {});

}  // namespace quenlory::formats
