#include "velmor/formats/whole_line_file.h"

#include "velmor/formats/line_file.h"

namespace quenlory::formats {

Parsed<WholeLineWord> ReadWholeLineWord(std::string_view bytes, const std::string& file) {
  const std::vector<std::string> lines = FirstLines(bytes, 2);
  if (const std::optional<FormatFault> fault = HeaderFault(lines, kWholeLineHeader, file)) return *fault;
  return WholeLineWord{lines[1]};
}

Parsed<std::string> WriteWholeLineWord(const WholeLineWord& word, const std::string& file) {
  if (const std::optional<FormatFault> fault = LineBreakFault(word.arabic, file, 2, "arabic")) return *fault;
  return WriteLines({std::string(kWholeLineHeader), word.arabic}, file);
}

}  // namespace quenlory::formats
