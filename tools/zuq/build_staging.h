// A course build's staging beside OUT: a scratch folder "OUT.zuq-XXXXXX" holding a
// copy of OUT ("cd") the build changes, then renamed into OUT's place. A killed
// build leaves only its scratch folder, which the next build removes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quenlory::zuq {

// Removes what killed builds left beside `out`: every "OUT.zuq-*" but "OUT.zuq-build".
void RemoveLeftovers(const std::filesystem::path& out);

// A new scratch folder beside `out`, or nullopt.
std::optional<std::filesystem::path> MakeScratch(const std::filesystem::path& out);

// `stage` made a copy of `out`: folders made anew, regular files linked (else
// copied); links and other files left out, so nothing is written through them.
bool CopyForStaging(const std::filesystem::path& out, const std::filesystem::path& stage);

// `stage` put in place of `out` in one rename (exchanged where the file system
// can; the old CD then at `stage`). An error message, or empty.
std::string PutInPlace(const std::filesystem::path& stage, const std::filesystem::path& out);

}  // namespace quenlory::zuq
