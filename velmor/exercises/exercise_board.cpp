#include "velmor/exercises/exercise_board.h"

#include "velmor/exercises/frm_special.h"
#include "velmor/session/session.h"

namespace quenlory::velmor {

void ShowExerciseBoard(Session& p) {
  ++p.ExerciseBoardOpenings;
  // The first touch runs the opening; without its page the board is not shown.
  FrmSpecial& board = p.FrmSpecial.get();
  if (board.opened()) board.window.showModal();
  // "Exit" unloaded it already; a board closed otherwise, or never shown, goes now.
  p.FrmSpecial.unload();
}

}  // namespace quenlory::velmor
