// The exercise board: FrmSpecial shown modally over the lesson window.
#pragma once

namespace quenlory::velmor {

struct Program;

// Shows FrmSpecial modally and returns when it closes. Every opening counts
// in Program::ExerciseBoardOpenings.
void ShowExerciseBoard(Program& p);

}  // namespace quenlory::velmor
