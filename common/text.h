// Byte-string helpers. Texts are single-byte strings; letter case is folded
// for ASCII letters only, as the course's files and names need.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quenlory::common {

char ToLowerAscii(char c);
std::string ToLowerAscii(std::string_view s);
void LowerAsciiInPlace(std::string& s);
bool EqualsNoCase(std::string_view a, std::string_view b);
// Position of the first `needle` in `haystack` without regard to case, or npos.
std::size_t FindNoCase(std::string_view haystack, std::string_view needle, std::size_t from = 0);
bool ContainsNoCase(std::string_view haystack, std::string_view needle);
bool IsBlank(char c);  // space or tab
std::string_view TrimBlanks(std::string_view s);
std::string_view TrimTrailingBlanks(std::string_view s);
// Orders texts without regard to case: for maps and sets of Windows names.
struct LessNoCase {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

// Every occurrence of `from`, searched without regard to case, replaced by `to`.
std::string ReplaceAllNoCase(std::string_view s, std::string_view from, std::string_view to);

// Every occurrence of `from`, in one left-to-right pass over occurrences
// that do not overlap, replaced by `to`; letter case counts.
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to);

// The lines of a text: each ends in CR LF or a bare LF, which is not part of
// it; a last line without an end counts when it is not empty.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace quenlory::common
