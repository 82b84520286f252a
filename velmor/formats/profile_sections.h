// What a course's profile (INI) formats share: writing key-line sections, and the
// faults of values the courseware would read back otherwise.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "velmor/formats/format_fault.h"

namespace quenlory::formats {

// One key line of a section: key name and value.
using ProfileLine = std::pair<std::string, std::string>;

// One section and its key lines.
struct ProfileSection {
  std::string_view name;
  std::vector<ProfileLine> lines;
};

// Each "[section]" and its "key=value" lines, sections a blank line apart, lines ending in CR LF.
std::string WriteProfileSections(const std::vector<ProfileSection>& sections);

// The fault of profile bytes over common::kMaxProfileBytes (read as an empty file); else nullopt.
std::optional<FormatFault> ProfileSizeFault(std::string_view bytes, std::string_view file);

// The fault of `key` in `section` of `file`, as "section key".
FormatFault KeyFault(std::string_view file, std::string_view section, std::string_view key, std::string why);

// Why `value` would not read back as written: a line break or NUL (the line ends
// there), over common::kIniValueMax characters when `cut` (ReadIni reads 255), or
// blanks at its ends (dropped). Empty when it reads back whole.
std::string ProfileValueFault(std::string_view value, bool cut);

// ProfileValueFault of each line, as faults of `file` naming "section key".
void AddProfileValueFaults(std::vector<FormatFault>& faults, std::string_view file, std::string_view section,
                           const std::vector<ProfileLine>& lines, std::string_view wholeKey = {});

}  // namespace quenlory::formats
