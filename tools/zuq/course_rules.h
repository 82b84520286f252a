// What a course's pages must be, shared by zuq course build (on the
// author's pages) and zuq course check (on a CD's enciphered ones).
#pragma once

#include <string>
#include <vector>

#include "velmor/exercises/exercise_page.h"

namespace quenlory::zuq {

struct CourseFault {
  std::string what;  // "exercise _j_6"
  std::string why;   // "item 1 has the key '9', not a whole number from 1 to 6"
};

// The word and sentence link names of a page's anchors, in page order: not
// the exercise links, movies or addresses; a pair link gives both names.
std::vector<std::string> WordLinkNames(const std::vector<velmor::ExerciseLink>& links);

// The exercise the anchors declare, read as the board reads it: its count
// from 1 to 30, a question (and for matching an answer) for every item and
// none past the count, every key in its kind's range. Nothing for a page
// without an exercise.
std::vector<CourseFault> ExerciseFaults(const std::vector<velmor::ExerciseLink>& links);

}  // namespace quenlory::zuq
