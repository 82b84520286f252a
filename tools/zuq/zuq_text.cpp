/*
 * Turns caption bytes into decimal codes and finds font files, trying a name as a path before
 * looking in the build's font folder.
 */
#include "tools/zuq/zuq_text.h"

#include <filesystem>

#ifndef QUENLORY_COURSE_FONTS_DIR
#define QUENLORY_COURSE_FONTS_DIR ""
#endif

namespace quenlory::zuq {

std::string DecimalCodes(std::string_view caption) {
  std::string out;
  for (const char c : caption) {
    if (!out.empty()) out += ' ';
    // Where char is signed, byte 200 would print as -56 without the cast.
    out += std::to_string(static_cast<unsigned char>(c));
  }
  return out;
}

std::string FontPath(const std::string& name) {
  std::error_code ec;
  if (std::filesystem::is_regular_file(name, ec)) return name;
  const std::filesystem::path built = std::filesystem::path(QUENLORY_COURSE_FONTS_DIR) / (name + ".ttf");
  if (std::filesystem::is_regular_file(built, ec)) return built.string();
  return {};
}

}  // namespace quenlory::zuq
