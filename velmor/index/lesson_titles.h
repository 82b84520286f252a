// The lesson window's two titles side by side: the Arabic one at the right
// of its place, the one in the chosen language in the room left of it.
#pragma once

#include <string>

namespace quenlory::velmor {

struct Session;

// The smallest size a title in the chosen language is set in before it is
// cut; the language file gives the size it starts from.
inline constexpr double kSmallestTitleSize = 12;

// Sets `title` as the title in the chosen language where it fits beside the
// Arabic title's text: in the language's font size, else smaller, down to
// kSmallestTitleSize, and past that cut at a word end ("...").
void FitLessonTitles(Session& p, const std::string& title);

}  // namespace quenlory::velmor
