// The whole-line word file (Exp\LINK in the program folder): header "[Zuq]", then
// one line of Windows-1256 Arabic the link handler shows whole as the headword.
// Its header differs from the word file's "[ZuQ]" only in case; each reader takes only its own.
#pragma once

#include <string>
#include <string_view>

#include "velmor/formats/format_fault.h"

namespace quenlory::formats {

inline constexpr std::string_view kWholeLineHeader = "[Zuq]";

struct WholeLineWord {
  std::string arabic;  // the second line, not split

  bool operator==(const WholeLineWord&) const = default;
};

// The second line (of the first kMaxWordFileBytes); refused without exactly
// "[Zuq]" or a second line.
Parsed<WholeLineWord> ReadWholeLineWord(std::string_view bytes, const std::string& file = {});

// The file that reads back as `word`; refused when the text holds a line break or
// the file would outgrow what the courseware reads.
Parsed<std::string> WriteWholeLineWord(const WholeLineWord& word, const std::string& file = {});

}  // namespace quenlory::formats
