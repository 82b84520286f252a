/*
 * Reads and writes a lesson's page list and reports the lines that reading would skip or misread.
 * The reader works from the end of each trimmed line: the last character is the kind, the one
 * before it the separator, whatever it is, and the rest the path. LessonManifestFaults repeats
 * that walk over the raw bytes, because the record no longer shows what was dropped, so the two
 * loops must change together.
 */
#include "velmor/formats/lesson_manifest.h"

#include "common/text.h"

namespace quenlory::formats {

std::string LessonManifestFolder(std::int32_t level, char separator) {
  return std::string("Data") + separator + "L" + std::to_string(level);
}

std::string LessonManifestPath(std::int32_t level, std::int32_t lesson, char separator) {
  return LessonManifestFolder(level, separator) + separator + std::to_string(lesson) + ".inf";
}

Parsed<LessonManifest> ReadLessonManifest(std::string_view bytes, std::string_view file) {
  if (bytes.size() > kMaxManifestBytes)
    return FormatFault{std::string(file), 0, "", "larger than a manifest can be (the courseware does not read it)"};
  LessonManifest manifest;
  for (const std::string& raw : common::SplitLines(bytes)) {
    if (manifest.pages.size() == kMaxLessonPages) break;
    const std::string_view line = common::TrimBlanks(raw);
    if (line.size() < 2) continue;
    const char kind = line.back();
    // "a|b|2" gives path "a|b" and kind 2, since exactly two characters are cut from the end. A
    // kind of 7 is kept as 7, although it is above kMaxPageKind.
    manifest.pages.push_back(
        {std::string(line.substr(0, line.size() - 2)), kind >= '0' && kind <= '9' ? kind - '0' : 0});
  }
  return manifest;
}

std::string WriteLessonManifest(const LessonManifest& manifest) {
  std::string text;
  for (const ManifestPage& page : manifest.pages)
    text += page.path + kManifestSeparator + std::to_string(page.kind) + "\r\n";
  return text;
}

std::vector<FormatFault> LessonManifestFaults(std::string_view bytes, std::string_view file) {
  std::vector<FormatFault> faults;
  const auto fault = [&](std::size_t line, std::string field, std::string why) {
    faults.push_back({std::string(file), line, std::move(field), std::move(why)});
  };
  if (bytes.size() > kMaxManifestBytes) fault(0, "", "larger than a manifest can be (the courseware does not read it)");
  std::size_t pages = 0;
  // Advances for skipped lines too, while pages counts only lines that yield a page.
  std::size_t number = 0;
  for (const std::string& raw : common::SplitLines(bytes.substr(0, kMaxManifestBytes))) {
    ++number;
    const std::string_view line = common::TrimBlanks(raw);
    if (line.empty()) continue;
    if (line.size() < 2) {
      fault(number, "page", "too short for a path, a separator and a kind (the courseware skips it)");
      continue;
    }
    // Testing for equality reports the cut once, at page 30; later lines still have their kind and
    // path checked.
    if (++pages == kMaxLessonPages + 1)
      fault(number, "page", "past page " + std::to_string(kMaxLessonPages) + " (the courseware reads no more)");
    const char kind = line.back();
    if (kind < '0' || kind > '0' + kMaxPageKind)
      fault(number, "kind", std::string("'") + kind + "' is not a page kind from 0 to " + std::to_string(kMaxPageKind));
    if (line.size() == 2) fault(number, "path", "empty");
  }
  return faults;
}

}  // namespace quenlory::formats
