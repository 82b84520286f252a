// The whole-line word file (Exp\LINK in the program folder): the header
// "[Zuq]", then one line of Windows-1256 Arabic that the page browser's
// link handler shows whole as the headword. Its header differs from the
// word file's "[ZuQ]" only in the last letter's case; each reader accepts
// only its own.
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

// The second line (only the first kMaxWordFileBytes count); refused when
// the header is not exactly "[Zuq]" or there is no second line.
Parsed<WholeLineWord> ReadWholeLineWord(std::string_view bytes, const std::string& file = {});

// The file that reads back as `word`; refused when the text holds a line
// break or the file would be larger than the courseware reads.
Parsed<std::string> WriteWholeLineWord(const WholeLineWord& word, const std::string& file = {});

}  // namespace quenlory::formats
