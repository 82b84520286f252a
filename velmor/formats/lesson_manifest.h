// Lesson manifests "Data\L<level>\<lesson>.inf": a page a line, its path below the
// media root, a separator and the kind digit (0 word card, 1 whole page, 2 exercise).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "velmor/formats/format_fault.h"

namespace quenlory::formats {

// At most this many pages: the page strip has as many buttons.
inline constexpr std::size_t kMaxLessonPages = 29;
// Manifests are a few lines; anything this big is not one.
inline constexpr std::uint64_t kMaxManifestBytes = 1024 * 1024;
// The separator the writer puts between path and kind (the reader takes any).
inline constexpr char kManifestSeparator = '|';
// The kinds a page can have; the reader reads any digit.
inline constexpr std::int32_t kMaxPageKind = 2;

// "Data\L<level>\<lesson>.inf", with `separator` between the parts.
std::string LessonManifestPath(std::int32_t level, std::int32_t lesson, char separator = '\\');
// "Data\L<level>", the folder of the level's manifests.
std::string LessonManifestFolder(std::int32_t level, char separator = '\\');

struct ManifestPage {
  std::string path;  // relative to the media root
  std::int32_t kind = 0;

  bool operator==(const ManifestPage&) const = default;
};

struct LessonManifest {
  std::vector<ManifestPage> pages;

  bool operator==(const LessonManifest&) const = default;
};

// A manifest's pages as the courseware reads them: lines trimmed; empty lines and
// ones too short for separator and kind skipped; a non-digit kind reads 0; pages
// past the 29th unread. A fault only for over kMaxManifestBytes (never read).
Parsed<LessonManifest> ReadLessonManifest(std::string_view bytes, std::string_view file = {});

// One "path|kind" line a page, each ending in CR LF.
std::string WriteLessonManifest(const LessonManifest& manifest);

// What the courseware skips, cuts or misreads, each naming its line: a line too
// short for a page, a page past the 29th, a kind not 0 to 2, an empty path.
std::vector<FormatFault> LessonManifestFaults(std::string_view bytes, std::string_view file);

}  // namespace quenlory::formats
