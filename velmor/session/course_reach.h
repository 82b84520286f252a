// What a course page may reach: its program folder, its media folder (in
// URL mode the URLPath's site) and its cache. The browsers are told it, and
// their navigation handlers keep their movie-file rule (an address with
// ".dll" in it goes through) inside it.
#pragma once

#include <string_view>

#include "platform/api/ui/page_reach.h"

namespace quenlory::velmor {

struct Session;
struct ProgramState;

// The reach as the paths of ProgramState give it now.
ui::PageReach CoursePageReach(const ProgramState& s);

// Tells every browser of the run the reach of now; called whenever the
// media or cache paths change.
void TellPageReach(Session& p);

// The browsers' movie-file rule: an address containing ".dll" in any letter
// case, and lying in the course's reach. A ".dll" address elsewhere (another
// host, another local file) is no movie of the course's and is handled as
// any other address.
bool IsCourseMovieAddress(const ProgramState& s, std::string_view address);

}  // namespace quenlory::velmor
