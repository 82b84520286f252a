// What the short files behind a word card share (word, sentence, whole-line word,
// translation): line ends, how much is read, and their readers' and writers' faults.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "velmor/formats/format_fault.h"

namespace quenlory::formats {

// The most read of a word, sentence, whole-line or translation file.
inline constexpr std::size_t kMaxWordFileBytes = 64 * 1024;
// What every line the writers write ends in.
inline constexpr std::string_view kLineEnd = "\r\n";

// Up to `count` lines of the first kMaxWordFileBytes of `bytes`, ended by CR LF,
// CR or LF.
std::vector<std::string> FirstLines(std::string_view bytes, std::size_t count);

// The fault when the first `count` lines run past kMaxWordFileBytes, so the courseware would see them cut.
std::optional<FormatFault> CutByReadBound(std::string_view bytes, std::size_t count, const std::string& file);

// The fault when `lines` (a file's first two) lack exactly `header` or a second line.
std::optional<FormatFault> HeaderFault(const std::vector<std::string>& lines, std::string_view header,
                                       const std::string& file);

// The fault when `text` for line `line`, field `field`, holds a CR or LF (ending the line early).
std::optional<FormatFault> LineBreakFault(std::string_view text, const std::string& file, std::size_t line,
                                          const std::string& field);

// `lines`, each ended in kLineEnd; refused beyond kMaxWordFileBytes (read cut).
Parsed<std::string> WriteLines(const std::vector<std::string>& lines, const std::string& file);

}  // namespace quenlory::formats
