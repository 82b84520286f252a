// What the short text files behind a word card share (word, sentence,
// whole-line word and translation files): how their lines end, how much of
// them the courseware reads, and the faults their readers and writers share.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "velmor/formats/format_fault.h"

namespace quenlory::formats {

// No more than this is read of a word, sentence, whole-line or translation
// file.
inline constexpr std::size_t kMaxWordFileBytes = 64 * 1024;
// What every line the writers write ends in.
inline constexpr std::string_view kLineEnd = "\r\n";

// Up to `count` lines from the start of the first kMaxWordFileBytes of
// `bytes`; a line ends in CR LF, a bare CR or a bare LF. Fewer lines when
// there are fewer.
std::vector<std::string> FirstLines(std::string_view bytes, std::size_t count);

// The fault when the first `count` lines of `bytes` run past the
// kMaxWordFileBytes the courseware reads, so that it would see them cut.
std::optional<FormatFault> CutByReadBound(std::string_view bytes, std::size_t count, const std::string& file);

// The fault when `lines` (a file's first two) do not start with exactly
// `header` or have no second line.
std::optional<FormatFault> HeaderFault(const std::vector<std::string>& lines, std::string_view header,
                                       const std::string& file);

// The fault when `text`, to be written on line `line` as `field`, holds a
// CR or an LF, which would end the line early.
std::optional<FormatFault> LineBreakFault(std::string_view text, const std::string& file, std::size_t line,
                                          const std::string& field);

// `lines`, each ended in kLineEnd; refused when that is more than
// kMaxWordFileBytes, so that the courseware would read it cut.
Parsed<std::string> WriteLines(const std::vector<std::string>& lines, const std::string& file);

}  // namespace quenlory::formats
