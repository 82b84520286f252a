#include "velmor/exercises/exercise_board.h"

#include "velmor/shell/program.h"

namespace quenlory::velmor {

void ShowExerciseBoard(Program& p) {
  ++p.ExerciseBoardOpenings;
  // The first touch runs the opening; without its page the board is not shown.
  FrmSpecial& board = p.FrmSpecial.get();
  if (board.opened()) board.window.showModal();
  p.FrmSpecial.unload();
}

}  // namespace quenlory::velmor
