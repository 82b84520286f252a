/*
 * Gathers font family names from two sources into one std::set, which does the sorting and drops
 * duplicates. Installed fonts come from a fontconfig configuration loaded for this call alone, and
 * the files of the extra folder are queried one at a time. A source that cannot be read adds
 * nothing and leaves the other's names in place.
 */
#include "platform/posix/font_families.h"

#include <dirent.h>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <set>

#include "platform/posix/host_names.h"

namespace quenlory::platform::posix {

namespace {

// Bounds on what a fonts folder may make us read.
constexpr int kMaxFontFiles = 4096;
constexpr int kMaxFacesPerFile = 64;

void AddFamilies(FcPattern* pattern, std::set<std::string>& names) {
  FcChar8* family = nullptr;
  // A pattern may hold several family names, so the index rises until fontconfig reports no match.
  // The strings belong to the pattern, so they are copied into the set before the caller destroys
  // it.
  for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &family) == FcResultMatch; ++i)
    names.emplace(reinterpret_cast<const char*>(family));
}

void AddConfiguredFonts(std::set<std::string>& names) {
  // A fresh configuration each time sees fonts installed since the last call.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return;
  FcPattern* everything = FcPatternCreate();
  FcObjectSet* familyOnly = FcObjectSetBuild(FC_FAMILY, static_cast<char*>(nullptr));
  if (everything != nullptr && familyOnly != nullptr) {
    if (FcFontSet* fonts = FcFontList(config, everything, familyOnly)) {
      for (int i = 0; i < fonts->nfont; ++i) AddFamilies(fonts->fonts[i], names);
      FcFontSetDestroy(fonts);
    }
  }
  // Either allocation may have failed alone, so each is released on its own check.
  if (familyOnly != nullptr) FcObjectSetDestroy(familyOnly);
  if (everything != nullptr) FcPatternDestroy(everything);
  FcConfigDestroy(config);
}

void AddFontFile(const std::string& path, std::set<std::string>& names) {
  const auto* file = reinterpret_cast<const FcChar8*>(path.c_str());
  int faces = 0;
  // Querying face 0 also stores the file's face count in `faces`. A collection of 3 faces is then
  // queried for ids 1 and 2; the cap ends the loop after id 63.
  FcPattern* first = FcFreeTypeQuery(file, 0, nullptr, &faces);
  if (first == nullptr) return;
  AddFamilies(first, names);
  FcPatternDestroy(first);
  for (int id = 1; id < faces && id < kMaxFacesPerFile; ++id) {
    if (FcPattern* face = FcFreeTypeQuery(file, static_cast<unsigned>(id), nullptr, nullptr)) {
      AddFamilies(face, names);
      FcPatternDestroy(face);
    }
  }
}

void AddFolderFonts(const std::string& folder, std::set<std::string>& names) {
  if (folder.empty()) return;
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  int files = 0;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == ".." || IsReservedName(name)) continue;
    const std::string path = JoinHostPath(folder, name);
    struct stat st {};
    // stat follows links, so a link to a font file is read too, while subfolders are skipped and
    // not descended into.
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (++files > kMaxFontFiles) break;
    AddFontFile(path, names);
  }
  closedir(dir);
}

}  // namespace

std::vector<std::string> FontFamilies(const std::string& extraFolder) {
  std::set<std::string> names;
  AddConfiguredFonts(names);
  AddFolderFonts(extraFolder, names);
  return {names.begin(), names.end()};
}

}  // namespace quenlory::platform::posix
