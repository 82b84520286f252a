#include "velmor/formats/profile_sections.h"

#include "common/ini.h"
#include "common/private_profile.h"
#include "common/text.h"

namespace quenlory::formats {

std::string WriteProfileSections(const std::vector<ProfileSection>& sections) {
  std::string text;
  for (const ProfileSection& section : sections) {
    if (!text.empty()) text += "\r\n";
    text += "[" + std::string(section.name) + "]\r\n";
    for (const auto& [key, value] : section.lines) text += key + "=" + value + "\r\n";
  }
  return text;
}

std::optional<FormatFault> ProfileSizeFault(std::string_view bytes, std::string_view file) {
  if (bytes.size() <= common::kMaxProfileBytes) return std::nullopt;
  return FormatFault{std::string(file), 0, "", "larger than a profile file can be (the courseware reads it as empty)"};
}

FormatFault KeyFault(std::string_view file, std::string_view section, std::string_view key, std::string why) {
  return {std::string(file), 0, std::string(section) + " " + std::string(key), std::move(why)};
}

std::string ProfileValueFault(std::string_view value, bool cut) {
  if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
    return "holds a line break or NUL (the courseware reads the value up to it)";
  if (cut && value.size() > common::kIniValueMax)
    return "longer than " + std::to_string(common::kIniValueMax) + " characters (the courseware reads the first " +
           std::to_string(common::kIniValueMax) + ")";
  if (common::TrimBlanks(value).size() != value.size()) return "blanks at its start or end (the courseware drops them)";
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    return "in double quotes (the courseware drops them)";
  return {};
}

void AddProfileValueFaults(std::vector<FormatFault>& faults, std::string_view file, std::string_view section,
                           const std::vector<ProfileLine>& lines, std::string_view wholeKey) {
  for (const auto& [key, value] : lines)
    if (std::string why = ProfileValueFault(value, key != wholeKey); !why.empty())
      faults.push_back(KeyFault(file, section, key, std::move(why)));
}

}  // namespace quenlory::formats
