// A translation file (LANG\NAME, LANG named as the edition's language file, e.g.
// "Tur"): a first line the card ignores (zuq writes the word's name), then the
// word's definition, shown as is. Edition "Eng" has none (the word files define).
#pragma once

#include <string>
#include <string_view>

#include "velmor/formats/format_fault.h"

namespace quenlory::formats {

// The edition whose definitions are the word files' own (compared exactly, as the card does).
inline constexpr std::string_view kWordFileEdition = "Eng";

// Whether the card looks for translation files in the edition `langFile`.
inline bool HasTranslationFiles(std::string_view langFile) { return langFile != kWordFileEdition; }

struct TranslationFile {
  std::string title;       // line 1
  std::string definition;  // line 2

  bool operator==(const TranslationFile&) const = default;
};

// Lines 1 and 2 (of the first kMaxWordFileBytes); refused without a second line.
Parsed<TranslationFile> ReadTranslationFile(std::string_view bytes, const std::string& file = {});

// The file that reads back as `translation`; refused when a line holds a line
// break or the file would outgrow what the courseware reads.
Parsed<std::string> WriteTranslationFile(const TranslationFile& translation, const std::string& file = {});

}  // namespace quenlory::formats
