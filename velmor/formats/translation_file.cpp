#include "velmor/formats/translation_file.h"

#include "velmor/formats/line_file.h"

namespace quenlory::formats {

Parsed<TranslationFile> ReadTranslationFile(std::string_view bytes, const std::string& file) {
  const std::vector<std::string> lines = FirstLines(bytes, 2);
  if (lines.size() < 2) return FormatFault{file, lines.size() + 1, "", "no second line"};
  return TranslationFile{lines[0], lines[1]};
}

Parsed<std::string> WriteTranslationFile(const TranslationFile& translation, const std::string& file) {
  if (const std::optional<FormatFault> fault = LineBreakFault(translation.title, file, 1, "title")) return *fault;
  if (const std::optional<FormatFault> fault = LineBreakFault(translation.definition, file, 2, "definition"))
    return *fault;
  return WriteLines({translation.title, translation.definition}, file);
}

}  // namespace quenlory::formats
