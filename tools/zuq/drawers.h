// zuq's own picture drawers: the Python scripts that draw a course's
// pictures, which travel with zuq rather than with any course.
#pragma once

#include <string>

namespace quenlory::zuq {

// The folder "drawers" beside the running zuq.
std::string OwnDrawersFolder();

}  // namespace quenlory::zuq
