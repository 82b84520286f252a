// A second start of the same course folder brings the running one to the
// front and ends before touching the companion; another folder runs beside.
#pragma once

#include "platform/api/platform.h"
#include "platform/api/single_instance.h"

namespace quenlory::velmor {

struct Program;

// False when this folder's course already runs (it is asked to the front).
bool ClaimInstalledCourse(platform::Platform& platform, platform::SingleInstance& instances);

// Raises the shown windows; the last shown of the lesson's takes the focus.
void BringCourseForward(Program& p);

}  // namespace quenlory::velmor
