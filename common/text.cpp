/*
 * Folds, compares, searches, trims, replaces and splits byte strings without any shared state. The
 * case-blind functions all come down to the one-character ToLowerAscii, so equality, search and
 * the LessNoCase order agree on which texts are the same. The trimming functions return views into
 * the caller's bytes, which must outlive them; replacing and splitting return copies.
 */
#include "common/text.h"

#include <algorithm>

namespace quenlory::common {

// Bytes outside A to Z, those above 127 included, pass unchanged whatever the locale.
char ToLowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string ToLowerAscii(std::string_view s) {
  std::string out(s);
  LowerAsciiInPlace(out);
  return out;
}

void LowerAsciiInPlace(std::string& s) {
  for (char& c : s) c = ToLowerAscii(c);
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
  }
  return true;
}

std::size_t FindNoCase(std::string_view haystack, std::string_view needle, std::size_t from) {
  // `from` is tested first so that the subtraction cannot wrap below zero; passing both tests also
  // keeps `last` at or after `from`. An empty needle is found at `from`, even at the very end.
  if (from > haystack.size() || needle.size() > haystack.size() - from) return std::string_view::npos;
  const std::size_t last = haystack.size() - needle.size();
  for (std::size_t i = from; i <= last; ++i) {
    if (EqualsNoCase(haystack.substr(i, needle.size()), needle)) return i;
  }
  return std::string_view::npos;
}

bool ContainsNoCase(std::string_view haystack, std::string_view needle) {
  return FindNoCase(haystack, needle) != std::string_view::npos;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view s) {
  std::size_t begin = 0;
  while (begin < s.size() && IsBlank(s[begin])) ++begin;
  return TrimTrailingBlanks(s.substr(begin));
}

std::string_view TrimTrailingBlanks(std::string_view s) {
  std::size_t end = s.size();
  while (end > 0 && IsBlank(s[end - 1])) --end;
  return s.substr(0, end);
}

std::string ReplaceAllNoCase(std::string_view s, std::string_view from, std::string_view to) {
  // An empty pattern would match everywhere and never advance.
  if (from.empty()) return std::string(s);
  std::string out;
  out.reserve(s.size());
  std::size_t pos = 0;
  for (std::size_t hit = FindNoCase(s, from); hit != std::string_view::npos; hit = FindNoCase(s, from, pos)) {
    out.append(s.substr(pos, hit - pos));
    out.append(to);
    // Stepping past the match in the source means inserted text is never searched again: "aAa"
    // with "aa" replaced by "b" gives "ba".
    pos = hit + from.size();
  }
  out.append(s.substr(pos));
  return out;
}

std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(s);
  std::string out;
  out.reserve(s.size());
  std::size_t pos = 0;
  for (std::size_t hit = s.find(from); hit != std::string_view::npos; hit = s.find(from, pos)) {
    out.append(s.substr(pos, hit - pos));
    out.append(to);
    pos = hit + from.size();
  }
  out.append(s.substr(pos));
  return out;
}

// Two texts are equivalent here exactly when EqualsNoCase holds, so a map keeps one entry for
// "A.htm" and "a.htm".
bool LessNoCase::operator()(std::string_view a, std::string_view b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return ToLowerAscii(x) < ToLowerAscii(y); });
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const bool last = end == std::string_view::npos;
    if (last) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // Only a CR before an LF is dropped; a lone CR, or one ending an unterminated last line, stays
    // in the text.
    if (!last && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    // After an unterminated line this passes the text's size and ends the loop. "a\r\n\nb" gives
    // "a", "" and "b"; "a\n" gives only "a".
    start = end + 1;
  }
  return lines;
}

}  // namespace quenlory::common
