// What a course's pages must be, for zuq course build (authors' pages) and course
// check (a CD's enciphered ones); exercises' own rules are formats::ExerciseFaults.
#pragma once

#include <string>
#include <vector>

#include "velmor/formats/exercise_markup.h"

namespace quenlory::zuq {

// The word and sentence link names of a page's anchors, in page order: not
// the exercise links, movies or addresses; a pair link gives both names.
std::vector<std::string> WordLinkNames(const std::vector<formats::ExerciseLink>& links);

}  // namespace quenlory::zuq
