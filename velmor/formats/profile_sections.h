// What the profile (INI) formats of a course share: writing a section of
// key lines, and the faults of a value the courseware would read otherwise
// than it was written.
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

// Each "[section]" and its "key=value" lines, a blank line between two
// sections, every line ending in CR LF.
std::string WriteProfileSections(const std::vector<ProfileSection>& sections);

// The fault of profile bytes larger than common::kMaxProfileBytes, which the
// courseware reads as an empty file; nullopt when they are not.
std::optional<FormatFault> ProfileSizeFault(std::string_view bytes, std::string_view file);

// The fault of `key` in `section` of `file`, as "section key".
FormatFault KeyFault(std::string_view file, std::string_view section, std::string_view key, std::string why);

// Why the courseware would not read `value` back as written: a line break or
// NUL (the line ends there), more than common::kIniValueMax characters when
// `cut` (ReadIni reads the first 255), or blanks at its ends (the reader
// drops them). Empty when it reads back whole.
std::string ProfileValueFault(std::string_view value, bool cut);

// ProfileValueFault of each line, as faults of `file` naming "section key".
void AddProfileValueFaults(std::vector<FormatFault>& faults, std::string_view file, std::string_view section,
                           const std::vector<ProfileLine>& lines, std::string_view wholeKey = {});

}  // namespace quenlory::formats
