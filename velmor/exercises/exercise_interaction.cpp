// The learner's work on the board: joining questions to answers, toggling
// statements, swapping rows, and the verdicts.
#include <string>

#include "common/numbers.h"
#include "velmor/exercises/frm_special.h"
#include "velmor/session/session.h"

namespace quenlory::velmor {

namespace {

// The row of a dragged element of this board's array `name`; -1 otherwise.
int RowOf(const ui::Control& source, const ui::Window& board, const char* name) {
  if (&source.window() != &board || source.name() != name) return -1;
  return source.index();
}

// Question first, then answer: question 2 joined to answer 0 gives "2:0". Verdicts compare this
// text exactly, so the expected tags must have the same form.
std::string JoinTag(int q, int a) { return std::to_string(q) + ":" + std::to_string(a); }

}  // namespace

void FrmSpecial::lLeft_DragOver(int a, ui::Control& source) {
  if (tables_.ExerciseKind != formats::kMatching || RowOf(source, window, "lRight") < 0) return;
  // Takes the frame off the other free answers, those tagged -1, so that just the one under the
  // pointer and the joined ones keep it.
  for (int i = 0; i < rows_; ++i) {
    if (i != a && common::NumberValue(lLeft[i].tag.get()) == -1) lLeft[i].borderStyle = ui::BorderStyle::None;
  }
  lLeft[a].borderStyle = ui::BorderStyle::FixedSingle;
}

void FrmSpecial::lLeft_DragDrop(int t, ui::Control& source) {
  if (t < 0 || t >= rows_) return;
  if (tables_.ExerciseKind == formats::kMatching) {
    // The dragged array depends on the exercise: matching drops a question from lRight on an
    // answer, ordering drops one lLeft row on another.
    const int q = RowOf(source, window, "lRight");
    if (q >= 0 && q < rows_) DropQuestion(q, t);
  } else if (tables_.ExerciseKind == formats::kOrdering) {
    const int s = RowOf(source, window, "lLeft");
    if (s >= 0 && s < rows_) SwapRows(s, t);
  }
}

// Joins question q to answer a, both already checked by the caller. The join is stored twice, as
// "q:a" in the line's tag and as q in the answer's tag, and both must change together. Old joins
// of either side are undone first, so a question has at most one answer and an answer at most one
// question.
void FrmSpecial::DropQuestion(int q, int a) {
  ui::Label& question = lRight[q];
  ui::Label& answer = lLeft[a];
  ui::Line& line = lJoin[q];
  // The line runs from the middle of the answer's right edge to the middle of the question's left
  // edge. An answer at left 100, top 40, 200 wide and 20 high gives the start (300, 50).
  line.x1 = answer.left + answer.width;
  line.y1 = answer.top + answer.height / 2;
  line.x2 = question.left;
  line.y2 = question.top + question.height / 2;

  const std::string joined = line.tag;
  // Frees the answer this question held: "1:0" gives b = 0, while "none" has no colon and is
  // skipped.
  if (const std::size_t colon = joined.find(':'); colon != std::string::npos) {
    const int b = static_cast<int>(common::NumberValue(std::string_view(joined).substr(colon + 1)));
    if (lLeft.contains(b)) {
      lLeft[b].backColor = kFreeAnswerColour;
      lLeft[b].tag = "-1";
    }
    line.tag = "none";
    line.visible = false;
    question.borderStyle = ui::BorderStyle::None;
  }

  // Read after the release above. When a question is dropped on its own answer again, the tag is
  // already "-1" here and no other question is disturbed.
  const std::string held = answer.tag;
  const double p = common::NumberValue(held);
  // The answer belonged to another question: with "2" held and q = 0, question 2 loses its line,
  // frame and verdict.
  if (held != std::to_string(q) && p > -1) {
    const int other = static_cast<int>(p);
    if (lJoin.contains(other)) {
      lJoin[other].tag = "none";
      lJoin[other].visible = false;
      lRight[other].borderStyle = ui::BorderStyle::None;
      LblScore[other].caption = "";
    }
  }

  answer.backColor = question.backColor.get();
  answer.tag = std::to_string(q);
  line.borderColor = question.backColor.get();
  line.visible = true;
  line.tag = JoinTag(q, a);
  question.borderStyle = ui::BorderStyle::FixedSingle;
  window.cls();
  LblScore[q].caption = LblScore[q].tag.get() == JoinTag(q, a) ? kCheckMark : kCross;
}

void FrmSpecial::lRight_Click(int r) {
  if (tables_.ExerciseKind != formats::kTrueFalse || r < 0 || r >= rows_) return;
  ui::Label& box = lRight[r];
  // Anything but a cross turns into a cross, so a box with no mark gets a cross on its first
  // click. The old verdict is cleared because it judged the previous mark.
  box.caption = box.caption.get() == kCross ? kCheckMark : kCross;
  LblScore[r].caption = "";
}

void FrmSpecial::SwapRows(int s, int t) {
  const std::string caption = lLeft[s].caption;
  lLeft[s].caption = lLeft[t].caption.get();
  lLeft[t].caption = caption;
  // The expected position travels with the caption. Rows tagged "2" and "1" become "1" and "2"
  // after a swap, which ShowVerdicts then finds right in both.
  const std::string tag = LblScore[s].tag;
  LblScore[s].tag = LblScore[t].tag.get();
  LblScore[t].tag = tag;
}

void FrmSpecial::ShowVerdicts() {
  for (int r = 0; r < rows_; ++r) {
    const std::string expected = LblScore[r].tag;
    bool right = false;
    switch (tables_.ExerciseKind) {
      // An unjoined line is tagged "none" too, so without the second test a question expecting
      // "none" would count as right when left alone.
      case formats::kMatching: right = expected == lJoin[r].tag.get() && expected != "none"; break;
      case formats::kTrueFalse: {
        // Whatever is not a cross counts as 1, an empty box included.
        const int e = lRight[r].caption.get() != kCross ? 1 : 0;
        right = common::NumberValue(expected) == e;
        break;
      }
      // Rows count from 0 but expected positions from 1, so row 0 needs the tag "1".
      case formats::kOrdering: right = expected == std::to_string(r + 1); break;
      default: break;
    }
    LblScore[r].caption = right ? kCheckMark : kCross;
  }
}

void FrmSpecial::Flash2_FSCommand(const std::string& command) {
  if (command == "answer") ShowVerdicts();
}

void FrmSpecial::Flash1_FSCommand(const std::string& command) {
  // Unloading ends the modal showing; nothing of the board may be touched after.
  if (command == "Exit") program_.FrmSpecial.unload();
}

}  // namespace quenlory::velmor
