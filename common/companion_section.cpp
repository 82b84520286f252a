/*
 * Builds a course's section name from its folder in one pass over the bytes, once the installed
 * folder and an empty one have been given the bare name.
 */
#include "common/companion_section.h"

#include "common/companion_flag_names.h"
#include "common/text.h"

namespace quenlory::common {
namespace {

constexpr std::string_view kInstalledFolder = "C:\\Quenlory";

// "%" is itself escaped, so a folder holding the text "%20" gives "%2520" and stays apart from one
// holding a blank.
bool NeedsEscape(unsigned char c) { return c <= 0x20 || c == 0x7F || c == '%' || c == '[' || c == ']'; }

}  // namespace

std::string CompanionSection(std::string_view programFolder) {
  std::string_view folder = programFolder;
  // A lone slash stays, so it does not turn into the empty folder.
  if (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/')) folder.remove_suffix(1);
  if (folder.empty() || EqualsNoCase(folder, kInstalledFolder)) return kCompanionSection;
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string section = std::string(kCompanionSection) + ' ';
  for (const char c : folder) {
    const auto byte = static_cast<unsigned char>(c);
    if (NeedsEscape(byte)) {
      section += '%';
      section += kHex[byte >> 4];
      section += kHex[byte & 0x0F];
    } else if (c >= 'a' && c <= 'z') {
      section += static_cast<char>(c - 'a' + 'A');
    } else {
      section += c;
    }
  }
  return section;
}

}  // namespace quenlory::common
