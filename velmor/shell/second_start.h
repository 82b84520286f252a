// A second start of the same installed course: the running courseware
// comes to the front and the new start ends, before it touches the
// companion's flags or starts a companion. A course installed in another
// folder runs beside it.
#pragma once

#include "platform/api/platform.h"
#include "platform/api/single_instance.h"

namespace quenlory::velmor {

struct Program;

// Whether this start may run: false when the course of this program folder
// already runs (and has been asked to the front).
bool ClaimInstalledCourse(platform::Platform& platform, platform::SingleInstance& instances);

// The windows the learner has on the screen, raised; the last one shown of
// the lesson's (the board, a popup over the page) takes the focus.
void BringCourseForward(Program& p);

}  // namespace quenlory::velmor
