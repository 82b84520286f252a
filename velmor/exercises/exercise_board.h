// Opening the exercise board over the lesson page.
#pragma once

namespace quenlory::velmor {

struct Session;

// Shows FrmSpecial modally over the current page until it closes, then unloads it
// so each opening starts anew; counts in Session::ExerciseBoardOpenings.
void ShowExerciseBoard(Session& p);

}  // namespace quenlory::velmor
