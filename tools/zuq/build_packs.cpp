/*
 * Decides which built files go into which pack archive, fingerprints each archive's contents and
 * writes an archive from the staging folder. PlanPacks turns a build record into member lists, and
 * the other two functions each take one such list. The lists are ordered maps, so the same members
 * give the same order in both the fingerprint and the archive.
 */
#include "tools/zuq/build_packs.h"

#include <optional>
#include <utility>
#include <vector>

#include "common/text.h"
#include "tools/zuq/course_plan.h"
#include "tools/zuq/fresh_files.h"
#include "velmor/content/archive_choice.h"
#include "velmor/formats/pack_archive.h"

namespace quenlory::zuq {

namespace fs = std::filesystem;

// Files are considered first and step files second, so a path found in both keeps the step's
// fingerprint.
std::map<std::string, PackContents> PlanPacks(const BuildRecord& now, const std::set<std::string>& translationFolders) {
  std::map<std::string, PackContents> packs;
  auto consider = [&](const std::string& path, const std::string& fp) {
    const fs::path p(path);
    const std::string folder = p.parent_path().generic_string();
    const std::string ext = common::ToLowerAscii(p.extension().string());
    const bool translation = translationFolders.count(folder) > 0;
    // Only the direct parent folder counts: "M1/a.s" is a member but "M1/x/a.s" is not, unless
    // "M1/x" is a translation folder. Folder names must match in case; extensions need not.
    const bool member = (folder == "M1" && ext == ".s") || (folder == "Images" && ext == ".jpg") || folder == "Exp" ||
                        (folder == "Sounds" && ext == ".wav") || translation;
    const std::string archive = velmor::PackArchiveFor("\\" + folder + "\\" + p.filename().string(),
                                                       translation ? folder : "");
    if (member) packs["Data/" + archive][path] = fp;
  };
  for (const auto& [path, fp] : now.files) consider(path, fp);
  // A step has one fingerprint for all its files, so the path is added to tell them apart.
  for (const auto& [name, step] : now.steps)
    for (const std::string& path : step.files) consider(path, step.fingerprint + ":" + path);
  return packs;
}

// The shift is included because it changes the archive's bytes even when no member changes.
std::string PackFingerprint(const PackContents& members, std::int64_t shift) {
  std::string all = std::to_string(shift) + "\n";
  for (const auto& [path, fp] : members) all += path + "\t" + fp + "\n";
  return Fingerprint(all);
}

bool WriteStagedPack(const fs::path& stage, const std::string& archive, const PackContents& members,
                     std::uint8_t shift) {
  std::vector<formats::PackMember> content;
  for (const auto& [path, fp] : members) {
    std::optional<std::string> bytes = ReadBuiltFile(stage / path);
    if (!bytes) return false;
    // Members are stored under the bare file name, without their folder.
    content.push_back({fs::path(path).filename().string(), std::move(*bytes)});
  }
  // The gap and the plain flag are fixed here and are not part of PackFingerprint.
  const formats::PackLayout layout{.shift = shift, .gap = 1, .plain = false};
  return WriteFresh(stage / archive, formats::WritePack(content, layout));
}

}  // namespace quenlory::zuq
