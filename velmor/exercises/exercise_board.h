// Opening the exercise board over the lesson page.
#pragma once

namespace quenlory::velmor {

struct Session;

// Shows FrmSpecial modally, built from the current lesson page, and returns
// when it closes; the board is unloaded again, so each opening starts anew.
// Every opening counts in Session::ExerciseBoardOpenings.
void ShowExerciseBoard(Session& p);

}  // namespace quenlory::velmor
