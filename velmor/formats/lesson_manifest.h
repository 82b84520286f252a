// Lesson manifests "Data\L<level>\<lesson>.inf": one page a line, the page's
// path below the media root, one separator character and the page-kind
// digit (0: with the word card, 1: whole page, 2: exercise).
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

// The pages of a manifest's bytes as the courseware reads them. Lines are
// trimmed of blanks; empty ones do not count, nor do lines too short to hold
// a separator and a kind. A kind that is not a digit reads as 0. Lines past
// the 29th page are not read. A fault only for bytes larger than
// kMaxManifestBytes, which the courseware does not read.
Parsed<LessonManifest> ReadLessonManifest(std::string_view bytes, std::string_view file = {});

// One "path|kind" line a page, each ending in CR LF.
std::string WriteLessonManifest(const LessonManifest& manifest);

// What in a manifest's bytes the courseware skips, cuts or reads otherwise
// than meant, each naming its line: a line too short to hold a page, a page
// past the 29th, a kind that is no digit from 0 to 2, an empty path.
std::vector<FormatFault> LessonManifestFaults(std::string_view bytes, std::string_view file);

}  // namespace quenlory::formats
