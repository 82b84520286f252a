// Opening the exercise board over the lesson page.
#pragma once

namespace quenlory::velmor {

struct Program;

// Shows FrmSpecial modally, built from the current lesson page, and returns
// when it closes; the board is unloaded again, so each opening starts anew.
// Every opening counts in Program::ExerciseBoardOpenings.
void ShowExerciseBoard(Program& p);

}  // namespace quenlory::velmor
