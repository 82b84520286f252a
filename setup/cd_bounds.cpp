/*
 * Picks a size limit for a file from its name alone, by looking its extension up in a fixed table,
 * and words a byte count for people to read. File contents are not examined.
 */
#include "setup/cd_bounds.h"

#include <array>
#include <string>

#include "common/private_profile.h"
#include "common/text.h"

namespace quenlory::setup {

namespace {

struct FormatBound {
  std::string_view extension;  // lower case, with its dot
  FileBound bound;
};

constexpr FileBound kPage{16 * kMiB, "a page"};
constexpr FileBound kPicture{16 * kMiB, "a picture"};
// The courseware reads no settings or language file past this (a manifest
// has a smaller bound, formats::kMaxManifestBytes).
constexpr FileBound kProfile{common::kMaxProfileBytes, "a settings, language or lesson file"};
constexpr FileBound kSound{64 * kMiB, "a sound"};
constexpr FileBound kMovie{64 * kMiB, "a movie"};
constexpr FileBound kFont{64 * kMiB, "a font"};
constexpr FileBound kProgram{1024 * kMiB, "a program"};
constexpr FileBound kOther{256 * kMiB, "a course file"};

// Keys must be lower case and start with the dot, because the lookup lowers only the name's
// extension before an exact comparison.
constexpr std::array<FormatBound, 17> kFormats{{
    {".s", kPage},
    {".htm", kPage},
    {".html", kPage},
    {".jpg", kPicture},
    {".jpeg", kPicture},
    {".gif", kPicture},
    {".bmp", kPicture},
    {".png", kPicture},
    {".inf", kProfile},
    {".ini", kProfile},
    {".wav", kSound},
    {".mp3", kSound},
    {".swf", kMovie},
    {".dll", kMovie},
    {".ttf", kFont},
    {".ex", kProgram},
    {".exe", kProgram},
}};

}  // namespace

FileBound CdFileBound(std::string_view name) {
  // The last dot counts: "a.htm.PNG" gives ".png" and 16 MiB. A dot in a folder name alone yields
  // a key with a slash, which falls to kOther.
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return kOther;
  const std::string extension = common::ToLowerAscii(name.substr(dot));
  for (const FormatBound& format : kFormats)
    if (format.extension == extension) return format.bound;
  return kOther;
}

std::string BoundText(std::uint64_t bytes) {
  constexpr std::uint64_t kGiB = 1024 * kMiB;
  // Only whole GiB take this branch: 1024 MiB gives "1 GiB", 1536 MiB stays "1536 MiB".
  if (bytes % kGiB == 0) return std::to_string(bytes / kGiB) + " GiB";
  return std::to_string(bytes / kMiB) + " MiB";
}

}  // namespace quenlory::setup
