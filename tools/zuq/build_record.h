// The record of a course build, "OUT.zuq-build" beside the CD folder OUT:
// what each file zuq made is made from, and what OUT holds there, so that a
// rebuild remakes what changed and what OUT no longer holds as recorded.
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

// The record at `path`; an empty one when there is none, and a line naming
// a path that leaves the CD folder is left out.
BuildRecord ReadBuildRecord(const std::filesystem::path& path);

// The record written whole (a fresh file renamed into place).
bool WriteBuildRecord(const std::filesystem::path& path, const BuildRecord& record);

// `now` with what `old` records and `now` does not: written before a new CD
// replaces the old one, so that a build killed at any moment leaves a record
// naming every file either CD holds.
BuildRecord RecordOfBoth(const BuildRecord& now, const BuildRecord& old);

}  // namespace quenlory::zuq
