// What a course page may reach: its program, media (in URL mode the site) and
// cache folders; the movie-file rule applies only inside it.
#pragma once

#include <string_view>

#include "platform/api/ui/page_reach.h"

namespace quenlory::velmor {

struct Session;
struct ProgramState;

// The reach as the paths of ProgramState give it now.
ui::PageReach CoursePageReach(const ProgramState& s);

// Tells every browser the reach; called whenever the media or cache paths change.
void TellPageReach(Session& p);

// The browsers' movie-file rule: ".dll" in any case, in the course's reach;
// a ".dll" address elsewhere is handled as any other.
bool IsCourseMovieAddress(const ProgramState& s, std::string_view address);

}  // namespace quenlory::velmor
