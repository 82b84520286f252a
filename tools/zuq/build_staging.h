// The staging of a course build beside the CD folder OUT: a scratch folder
// "OUT.zuq-XXXXXX" holding a copy of OUT ("cd") that the build changes and
// that then takes OUT's place in one rename. A killed build leaves only its
// scratch folder, which the next build removes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quenlory::zuq {

// Removes what killed builds left beside `out`: every "OUT.zuq-*" but the
// record "OUT.zuq-build".
void RemoveLeftovers(const std::filesystem::path& out);

// A new scratch folder beside `out`, or nullopt.
std::optional<std::filesystem::path> MakeScratch(const std::filesystem::path& out);

// `stage` made a copy of `out`: its folders made anew and its regular files
// linked (or, where that cannot be, copied); links and other files in `out`
// are left out, so that nothing is written through them.
bool CopyForStaging(const std::filesystem::path& out, const std::filesystem::path& stage);

// `stage` put in the place of `out` in one rename (the two exchanged where
// the file system can); the old CD is then at `stage`. An error message, or
// empty.
std::string PutInPlace(const std::filesystem::path& stage, const std::filesystem::path& out);

}  // namespace quenlory::zuq
