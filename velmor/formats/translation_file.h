// A translation file (LANG\NAME, in the folder named as the edition's
// language file, e.g. "Tur"): a first line the card ignores (zuq writes the
// word's name there), then the word's definition in that language, shown as
// it is. The edition "Eng" has none: its definitions are the word files'.
#pragma once

#include <string>
#include <string_view>

#include "velmor/formats/format_fault.h"

namespace quenlory::formats {

// The language file of the edition whose definitions are the word files'
// own (compared exactly, as the card does).
inline constexpr std::string_view kWordFileEdition = "Eng";

// Whether the card looks for translation files in the edition `langFile`.
inline bool HasTranslationFiles(std::string_view langFile) { return langFile != kWordFileEdition; }

struct TranslationFile {
  std::string title;       // line 1
  std::string definition;  // line 2

  bool operator==(const TranslationFile&) const = default;
};

// Lines 1 and 2 (only the first kMaxWordFileBytes count); refused when
// there is no second line.
Parsed<TranslationFile> ReadTranslationFile(std::string_view bytes, const std::string& file = {});

// The file that reads back as `translation`; refused when a line holds a
// line break or the file would be larger than the courseware reads.
Parsed<std::string> WriteTranslationFile(const TranslationFile& translation, const std::string& file = {});

}  // namespace quenlory::formats
