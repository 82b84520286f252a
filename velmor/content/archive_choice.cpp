/*
 * Picks the pack archive of a media path by finding a known folder name between backslashes in the
 * lower-cased path; the first match wins. Sounds are split further by file name, through a prefix
 * table and then by first letter.
 */
#include "velmor/content/archive_choice.h"

#include <array>

#include "common/text.h"
#include "velmor/content/media_names.h"

namespace quenlory::velmor {

namespace {

struct SoundArchive {
  const char* archive;
  std::array<const char*, 5> prefixes;  // six characters each; unused ones null
};

// Word sounds of the first unit go to six archives by lesson.
constexpr std::array<SoundArchive, 6> kUnitSounds = {{
    {"S1", {"du1_1_", "du1_2_", "du1_3_", "du1_4_", nullptr}},
    {"S2", {"du1_5_", "du1_6_", "du1_7_", "du1_8_", nullptr}},
    {"S3", {"du1_9_", "du1_10", "du1_11", "du1_12", nullptr}},
    {"S4", {"du1_13", "du1_14", nullptr, nullptr, nullptr}},
    {"S5", {"du1_15", "du1_16", "du1_17", "du1_18", "du1_19"}},
    {"S6", {"du1_20", "du1_21", "du1_22", "du1_23", nullptr}},
}};

// The underscore closing the one-digit prefixes keeps "du1_1_a" (S1) apart from "du1_10a" (S3).
std::string SoundArchiveFor(const std::string& name) {
  if (name.size() >= 6) {
    const std::string_view prefix = std::string_view(name).substr(0, 6);
    for (const SoundArchive& s : kUnitSounds)
      for (const char* p : s.prefixes)
        if (p && prefix == p) return s.archive;
  }
  // Reached by names under six characters or outside the table; an empty name or one starting with
  // a digit gives "Sw2".
  return !name.empty() && name[0] >= 'a' && name[0] <= 'n' ? "Sw" : "Sw2";
}

}  // namespace

std::string PackArchiveFor(std::string_view mediaPath, std::string_view translationFolder) {
  const std::string path = common::ToLowerAscii(mediaPath);
  if (path.find("\\m1\\") != std::string::npos) return "M";
  if (path.find("\\images\\") != std::string::npos) return "I";
  if (path.find("\\exp\\") != std::string::npos) return "E";
  if (path.find("\\sounds\\") != std::string::npos) return SoundArchiveFor(common::ToLowerAscii(FileNameOf(mediaPath)));
  // The match ignores ASCII case, but the result keeps the folder name's case as given.
  if (!translationFolder.empty() &&
      path.find("\\" + common::ToLowerAscii(translationFolder) + "\\") != std::string::npos)
    return "L" + std::string(translationFolder);
  return {};
}

}  // namespace quenlory::velmor
