/*
 * Turns the list's text into one of regular form: Fields cuts a line at its blanks, the two fields
 * are checked, and a good pair is added with one space between. A bad line is reported and left
 * out while the reading goes on, so the caller must look at `errors` before using the list.
 */
#include "tools/zuq/pictures_list.h"

#include <cstdint>

#include "common/text.h"

namespace quenlory::zuq {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// A run of blanks counts as one cut and blanks at the ends give no field: "  cat \t 1F408\r" gives
// "cat" and "1F408", which also drops a Windows line ending.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  for (std::size_t at = 0; at < line.size();) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    std::size_t end = at;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    if (end > at) fields.push_back(line.substr(at, end - at));
    at = end;
  }
  return fields;
}

}  // namespace

std::string ReadPicturesList(const std::string& text, const std::string& file, std::vector<SourceError>& errors) {
  std::string list;
  std::int64_t n = 0;
  for (const std::string& line : common::SplitLines(text)) {
    // Counted before the skip below, so that faults name the line as an editor shows it.
    ++n;
    const std::vector<std::string> fields = Fields(line);
    if (fields.empty() || line.starts_with("#")) continue;
    if (fields.size() != 2) {
      errors.push_back({file, n, "", "not a name and its code points"});
    } else if (!IsLinkName(fields[0])) {
      errors.push_back({file, n, "name", "'" + fields[0] + "' is not a link name (letters, digits, _ and -)"});
    } else if (!IsCodePoints(fields[1])) {
      errors.push_back({file, n, "picture", "'" + fields[1] + "' is not hexadecimal code points joined by +"});
    } else {
      list += fields[0] + " " + fields[1] + "\n";
    }
  }
  return list;
}

}  // namespace quenlory::zuq
