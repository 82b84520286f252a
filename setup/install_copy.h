// The copying of the planned rows: each target folder made, each file
// replaced by the CD's copy, the file line counting on.
#pragma once

#include "setup/copy_plan.h"

namespace quenlory::setup {

// What the copy has done so far, for the file line.
struct CopyCount {
  int done = 0;
  int total = 0;
};

// Copies one planned row into its target folder; what fails is logged.
void CopyInstallFolder(Installer& in, const RowCopy& row, CopyCount& count);

}  // namespace quenlory::setup
