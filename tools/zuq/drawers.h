// zuq's own picture drawers: Python scripts that travel with zuq, not with a course.
#pragma once

#include <string>

namespace quenlory::zuq {

// The folder "drawers" beside the running zuq.
std::string OwnDrawersFolder();

}  // namespace quenlory::zuq
