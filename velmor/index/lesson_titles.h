// The lesson window's titles: the Arabic at the right, the chosen language's left of it.
#pragma once

#include <string>

namespace quenlory::velmor {

struct Session;

// The smallest size before the title is cut (it starts at the language file's).
inline constexpr double kSmallestTitleSize = 12;

// Sets `title` beside the Arabic title, smaller down to kSmallestTitleSize
// where it does not fit, past that cut at a word end ("...").
void FitLessonTitles(Session& p, const std::string& title);

}  // namespace quenlory::velmor
