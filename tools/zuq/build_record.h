// The build record "OUT.zuq-build" beside OUT: what each file zuq made is made
// from and what OUT holds there, so a rebuild remakes what changed or what OUT no
// longer holds as recorded.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace quenlory::zuq {

struct RecordedStep {
  std::string fingerprint;         // what the step is made from
  std::vector<std::string> files;  // what it made, by path in the CD
};

struct BuildRecord {
  std::map<std::string, std::string> files;  // path in the CD -> what it is made from
  std::map<std::string, RecordedStep> steps;
  std::map<std::string, std::string> holds;  // path in the CD -> fingerprint of its bytes
};

// The record at `path`; empty when there is none; a line naming a path outside the CD is dropped.
BuildRecord ReadBuildRecord(const std::filesystem::path& path);

// The record written whole (a fresh file renamed into place).
bool WriteBuildRecord(const std::filesystem::path& path, const BuildRecord& record);

// `now` plus what `old` records and `now` does not: written before a new CD replaces
// the old, so a build killed at any moment leaves a record of every file either holds.
BuildRecord RecordOfBoth(const BuildRecord& now, const BuildRecord& old);

}  // namespace quenlory::zuq
