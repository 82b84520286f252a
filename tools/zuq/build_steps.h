// The drawing steps of a course build: a drawer run on the pictures list,
// its files taken into the staging folder.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tools/zuq/course_plan.h"

namespace quenlory::zuq {

// Runs `step` in `work` (emptied first) on `pictures`, and copies the
// regular files it made into `stage` below its folder, naming them in
// `made`. False when the drawer fails or a file cannot be taken.
bool RunDrawingStep(const PlannedStep& step, const std::string& pictures, const std::filesystem::path& work,
                    const std::filesystem::path& stage, std::vector<std::string>& made, std::ostream& err);

}  // namespace quenlory::zuq
