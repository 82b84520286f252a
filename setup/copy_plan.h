// The copy planned before anything is copied: each folder row's files, and
// the CD's sizes checked against their bounds.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quenlory::setup {

struct Installer;

// One row of the copy, planned before anything is copied.
struct RowCopy {
  std::string target;
  std::string source;
  std::vector<std::string> names;  // the files lying directly in the source that are copied
};

// A line of the installer's log: something left out and why.
void Log(Installer& in, const std::string& line);

// Every folder row's files, from the CD folder `ownFolder`; what is left out
// is logged.
std::vector<RowCopy> PlanCopy(Installer& in, const std::string& ownFolder);

// The refusal for the first file past its bound or past the total; else none.
std::optional<std::string> OversizedFile(Installer& in, const std::vector<RowCopy>& plan);

}  // namespace quenlory::setup
