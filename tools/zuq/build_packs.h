// The pack archives of a course build: which built files each archive holds,
// and the writing of one archive in the staging folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "tools/zuq/build_record.h"

namespace quenlory::zuq {

// An archive's members: CD path -> the fingerprint it was built from.
using PackContents = std::map<std::string, std::string>;

// Each archive ("Data/M" ...) with its members: M1's pages, the word
// pictures, the word and sentence files, the sounds and the translations,
// each in the archive the courseware's fetcher looks in.
std::map<std::string, PackContents> PlanPacks(const BuildRecord& now, const std::set<std::string>& translationFolders);

// What an archive is made from, for the record.
std::string PackFingerprint(const PackContents& members, std::int64_t shift);

// Writes `archive` in `stage` from the members built there; false when a
// member cannot be read or the archive cannot be written.
bool WriteStagedPack(const std::filesystem::path& stage, const std::string& archive, const PackContents& members,
                     std::uint8_t shift);

}  // namespace quenlory::zuq
