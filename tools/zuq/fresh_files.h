// Writing and checking a built CD's files without following what is there: each is
// written under a fresh name beside its place and renamed, so a link there is
// replaced, never written through.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quenlory::zuq {

// `bytes` at `path` (its folders made), by a fresh file renamed into place.
bool WriteFresh(const std::filesystem::path& path, const std::string& bytes);

// A new empty file of a fresh name beside `path` (folders made), for a program to
// fill before renaming it to `path`; nullopt when none can be made.
std::optional<std::filesystem::path> MakeFreshFile(const std::filesystem::path& path);

// The bytes of a regular file (not a link) this build made; else nullopt.
std::optional<std::string> ReadBuiltFile(const std::filesystem::path& path);

// The fingerprint of `relative` under `root` when a regular file reached through
// folders only, no link; else nullopt.
std::optional<std::string> HeldFingerprint(const std::filesystem::path& root, const std::string& relative);

}  // namespace quenlory::zuq
