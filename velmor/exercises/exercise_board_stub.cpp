// Stand-in until the exercise board exists: counts the opening, shows nothing.
#include "velmor/exercises/exercise_board.h"
#include "velmor/shell/program.h"

namespace quenlory::velmor {

void ShowExerciseBoard(Program& p) { ++p.ExerciseBoardOpenings; }

}  // namespace quenlory::velmor
