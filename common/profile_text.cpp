// The text rules of private-profile files: finding a key and rewriting the
// text around one.
#include <optional>
#include <string>
#include <string_view>

#include "common/private_profile.h"
#include "common/text.h"

namespace quenlory::common {

namespace {

// One line of the text, as offsets into it.
struct Line {
  std::size_t begin = 0;  // first byte
  std::size_t end = 0;    // end of the content, before CR LF or LF
  std::size_t next = 0;   // first byte of the following line
  bool hasLineEnd = false;
};

// The line starting at `pos` (which must lie inside the text). A line ends in
// CR LF, LF or a CR on its own, as the Windows reader takes them.
Line LineAt(std::string_view text, std::size_t pos) {
  Line line;
  line.begin = pos;
  const std::size_t stop = text.find_first_of("\r\n", pos);
  if (stop == std::string_view::npos) {
    line.end = line.next = text.size();
    return line;
  }
  line.hasLineEnd = true;
  line.end = stop;
  const bool crLf = text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n';
  line.next = stop + (crLf ? 2 : 1);
  return line;
}

// One pair of double quotes around a value is dropped, as the Windows reader
// drops it: `URLPath="D:\cd"` is the path D:\cd.
std::string_view Unquoted(std::string_view value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
  return value;
}

enum class LineKind { kHeader, kKey, kOther };

struct ParsedLine {
  LineKind kind = LineKind::kOther;
  std::string_view name;    // section or key name, blanks removed
  std::size_t nameEnd = 0;  // offset in the text just past a key's name
  std::string_view value;   // a key's value, blanks removed
};

ParsedLine Parse(std::string_view text, const Line& line) {
  const std::string_view content = text.substr(line.begin, line.end - line.begin);
  ParsedLine parsed;
  const std::string_view lead = TrimBlanks(content);
  if (!lead.empty() && lead.front() == '[') {
    // A header without "]" names the rest of its line.
    const std::string_view inside = lead.substr(1);
    parsed.kind = LineKind::kHeader;
    parsed.name = TrimBlanks(inside.substr(0, inside.find(']')));
    return parsed;
  }
  const std::size_t equals = content.find('=');
  if (equals == std::string_view::npos) return parsed;
  parsed.kind = LineKind::kKey;
  const std::string_view before = content.substr(0, equals);
  parsed.name = TrimBlanks(before);
  parsed.nameEnd = line.begin + TrimTrailingBlanks(before).size();
  parsed.value = TrimBlanks(content.substr(equals + 1));
  return parsed;
}

// Where a key stands, or would go, in the first section of its name.
struct Location {
  bool sectionFound = false;
  // Just past the header or the section's last key line: where a new key goes.
  std::size_t insertAt = 0;
  bool insertAfterLineEnd = false;
  bool keyFound = false;
  Line keyLine;
  ParsedLine key;
};

// `section` and `key` are already free of surrounding blanks and not empty.
Location Locate(std::string_view text, std::string_view section, std::string_view key) {
  Location loc;
  for (std::size_t pos = 0; pos < text.size();) {
    const Line line = LineAt(text, pos);
    pos = line.next;
    const ParsedLine parsed = Parse(text, line);
    if (parsed.kind == LineKind::kHeader) {
      // Only the first section of the name counts.
      if (loc.sectionFound) break;
      if (!EqualsNoCase(parsed.name, section)) continue;
      loc.sectionFound = true;
    } else if (!loc.sectionFound || parsed.kind != LineKind::kKey) {
      continue;
    } else if (EqualsNoCase(parsed.name, key)) {
      loc.keyFound = true;
      loc.keyLine = line;
      loc.key = parsed;
      break;
    }
    loc.insertAt = line.next;
    loc.insertAfterLineEnd = line.hasLineEnd;
  }
  return loc;
}

bool HasLineBreakOrNul(std::string_view s) { return s.find_first_of(std::string_view("\r\n\0", 3)) != s.npos; }

// Names and values that read back as written, and cannot add lines.
bool Writable(std::string_view section, std::string_view key, std::string_view value) {
  return !section.empty() && !key.empty() && !HasLineBreakOrNul(section) && !HasLineBreakOrNul(key) &&
         !HasLineBreakOrNul(value) && section.find(']') == section.npos && key.find('=') == key.npos &&
         key.front() != '[';
}

constexpr std::string_view kNewLine = "\r\n";

}  // namespace

std::optional<std::string> ProfileLookup(std::string_view text, std::string_view section, std::string_view key) {
  section = TrimBlanks(section);
  key = TrimBlanks(key);
  // No line can hold an empty name that the writer would have made.
  if (section.empty() || key.empty()) return std::nullopt;
  const Location loc = Locate(text, section, key);
  if (!loc.keyFound) return std::nullopt;
  return std::string(Unquoted(loc.key.value));
}

std::optional<std::string> ProfileUpdate(std::string_view text, std::string_view section, std::string_view key,
                                         std::string_view value) {
  section = TrimBlanks(section);
  key = TrimBlanks(key);
  if (!Writable(section, key, value)) return std::nullopt;
  const Location loc = Locate(text, section, key);
  std::string out;
  out.reserve(text.size() + section.size() + key.size() + value.size() + 8);
  if (loc.keyFound) {
    // The key keeps its spelling and indentation; the rest of its line after
    // the "=" is the new value, its line end stays as it was.
    out.append(text.substr(0, loc.key.nameEnd));
    out += '=';
    out.append(value);
    out.append(text.substr(loc.keyLine.end));
  } else if (loc.sectionFound) {
    out.append(text.substr(0, loc.insertAt));
    if (!loc.insertAfterLineEnd) out.append(kNewLine);
    out.append(key);
    out += '=';
    out.append(value);
    out.append(kNewLine);
    out.append(text.substr(loc.insertAt));
  } else {
    out.append(text);
    if (!text.empty() && text.back() != '\n') out.append(kNewLine);
    out += '[';
    out.append(section);
    out += ']';
    out.append(kNewLine);
    out.append(key);
    out += '=';
    out.append(value);
    out.append(kNewLine);
  }
  return out;
}

}  // namespace quenlory::common
