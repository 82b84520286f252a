// Files of a built CD written and checked without following what is
// already there: each is written under a fresh name beside its place and
// renamed into it, so that a symbolic or hard link at that place is
// replaced, never written through.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quenlory::zuq {

// `bytes` at `path` (its folders made), by a fresh file renamed into place.
bool WriteFresh(const std::filesystem::path& path, const std::string& bytes);

// A new empty file of a fresh name beside `path` (its folders made), for a
// program to write before it is renamed to `path`; nullopt when none can be
// made.
std::optional<std::filesystem::path> MakeFreshFile(const std::filesystem::path& path);

// The bytes of a regular file (not a link) this build made; nullopt when it
// is not one.
std::optional<std::string> ReadBuiltFile(const std::filesystem::path& path);

// The fingerprint of the bytes at `relative` under `root` when that is a
// regular file reached through folders only, no link; nullopt otherwise.
std::optional<std::string> HeldFingerprint(const std::filesystem::path& root, const std::string& relative);

}  // namespace quenlory::zuq
