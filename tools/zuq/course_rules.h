// What a course's pages must be, shared by zuq course build (on the
// author's pages) and zuq course check (on a CD's enciphered ones). The
// exercise's own rules are the format's (formats::ExerciseFaults).
#pragma once

#include <string>
#include <vector>

#include "velmor/formats/exercise_markup.h"

namespace quenlory::zuq {

// The word and sentence link names of a page's anchors, in page order: not
// the exercise links, movies or addresses; a pair link gives both names.
std::vector<std::string> WordLinkNames(const std::vector<formats::ExerciseLink>& links);

}  // namespace quenlory::zuq
