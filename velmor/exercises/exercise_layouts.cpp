// The three arrangements of the board's rows, and the row colours.
#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "common/numbers.h"
#include "velmor/arabic/shaping.h"
#include "velmor/exercises/frm_special.h"
#include "velmor/session/session.h"

namespace quenlory::velmor {

namespace {

// Serves both as the width given to a true-or-false statement's label and as the limit its caption
// is measured against, so a text too wide for its label is the one that gets wrapped.
constexpr int kStatementWidth = 450;
// Budget for a whole true-or-false board and not for one statement: wrapSteps_ goes back to 0 in
// LayoutTrueFalse only.
constexpr int kMaxWrapSteps = 300;

// The shortest decimal text of a number ("1", "1.5", "-1").
std::string ShortestDecimal(double v) {
  // The longest shortest-form double takes 24 characters, such as "-2.2250738585072014e-308", so
  // 32 leave room and the result needs no error check.
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
  return std::string(buffer.data(), result.ptr);
}

// A Matching row's Tag: "row:answer-row"; a key that is not one number gives
// "none", which no join equals, so the row shows the cross.
std::string MatchingTag(int r, const std::string& key) {
  const std::optional<double> answer = common::ReadNumber(key);
  if (!answer) return "none";
  // Keys number the answers from 1 and rows count from 0, hence the minus one: row 0 with key "3"
  // gives "0:2".
  return std::to_string(r) + ":" + ShortestDecimal(*answer - 1);
}

// A TrueFalse or Ordering row's expected value: for a key with a ":", 1 when the
// number after its first ":" is 1, else 0; any other key as it is.
std::string ExpectedValue(const std::string& key) {
  const std::size_t colon = key.find(':');
  if (colon == std::string::npos) return key;
  // Rounding comes before the comparison, so "x:1" gives "1" while "x:0" and "x:1.5" (rounded to
  // 2) give "0".
  return common::RoundHalfEven(common::NumberValue(std::string_view(key).substr(colon + 1))) == 1 ? "1" : "0";
}

}  // namespace

ui::Colour RowColour(int r) {
  static constexpr std::array<ui::Colour, 10> kColours = {0x00004080, 0x00000090, 0x00505050, 0x00009090, 0x00009010,
                                                          0x00909010, 0x00901010, 0x00901090, 0x009090FF, 0x00FF9090};
  if (r >= 0 && r < static_cast<int>(kColours.size())) return kColours[static_cast<std::size_t>(r)];
  // Reached by rows 10 to 29 of a long exercise, since a board may have 30 items but the table
  // holds ten colours.
  return 0x00000000;
}

void FrmSpecial::LayoutMatching(int n) {
  if (n == 0) return;
  // Row 0 is set up before the loop because the rows loaded there start as copies of element 0.
  lLeft[0].tag = "-1";
  lJoin[0].tag = "none";
  LblScore[0].tag = "none";
  lLeft[0].backStyle = ui::BackStyle::Opaque;
  lLeft[0].foreColor = 0x00F9B7A4;
  for (int r = 1; r <= n - 1; ++r) {
    ui::Label& question = lRight.load(r);
    question.backColor = RowColour(r);
    // Questions are stacked 8 pixels apart and answers 10, so the columns drift by 2 a row: from a
    // top of 48 and a height of 41, question 1 stands at 97 and answer 1 at 99.
    question.top = lRight[r - 1].top + lRight[r - 1].height + 8;
    question.visible = true;
    ui::Label& answer = lLeft.load(r);
    answer.top = lLeft[r - 1].top + lLeft[r - 1].height + 10;
    answer.visible = true;
    ui::Label& verdict = LblScore.load(r);
    // Derived from the question's top, which therefore has to be set first.
    verdict.top = question.top + 10;
    verdict.visible = true;
    lJoin.load(r);
  }
  for (int r = 0; r <= n - 1; ++r) {
    // Rows count from 0 but the item tables from 1, so row 0 shows item 1 and the last row shows
    // item n.
    const auto item = static_cast<std::size_t>(r + 1);
    lRight[r].caption = ShapeArabicAnsi(tables_.Questions[item]);
    lLeft[r].caption = ShapeArabicAnsi(tables_.Answers[item]);
    LblScore[r].tag = MatchingTag(r, tables_.AnswerKeys[item]);
  }
  // A negative count gets past the test for 0 and runs neither loop; the lower bound then keeps
  // rows_ at 0, which load() takes as a board without an exercise.
  rows_ = std::max(n, 0);
}

void FrmSpecial::LayoutTrueFalse(int n) {
  wrapSteps_ = 0;
  if (n == 0) return;
  lLeft[0].tag = "-1";
  lJoin[0].tag = "none";
  LblScore[0].tag = "none";
  lLeft[0].alignment = ui::Alignment::Right;
  lLeft[0].left = 50;
  lLeft[0].width = kStatementWidth;
  lRight[0].left = 513;
  lRight[0].width = 30;
  for (int r = 1; r <= n - 1; ++r) {
    ui::Label& box = lRight.load(r);
    box.backColor = RowColour(r);
    box.visible = true;
    lLeft.load(r).visible = true;
    LblScore.load(r).visible = true;
    lJoin.load(r);
  }
  // Captions, heights and tops are settled in one pass from the top down, because a wrapped
  // statement grows and the row below it must start from the final height.
  for (int r = 0; r <= n - 1; ++r) {
    const auto item = static_cast<std::size_t>(r + 1);
    ui::Label& box = lRight[r];
    // Replaces the automatic dragging that design() gives to lRight, as the box is a toggle here.
    box.dragMode = ui::DragMode::Manual;
    box.fontName = "Wingdings";
    box.caption = kCross;
    ui::Label& statement = lLeft[r];
    statement.caption = ShapeArabicAnsi(tables_.Questions[item]) + " ";
    if (window.textWidth(statement.caption) > kStatementWidth) WrapStatement(r);
    if (r >= 1) {
      // With row 0 at 48 and 41 high, row 1 stands at 97; had row 0 been wrapped to a height of
      // 82, it would stand at 138.
      const int top = lLeft[r - 1].top + lLeft[r - 1].height + 8;
      statement.top = top;
      box.top = top;
      LblScore[r].top = top;
    }
    LblScore[r].tag = ExpectedValue(tables_.AnswerKeys[item]);
  }
  rows_ = std::max(n, 0);
}

// Breaks a wide caption in two by dropping words from its front until the remainder fits. The
// remainder becomes the upper line and the dropped words the lower one: if "B C " is the first
// tail of "A B C " that fits, the label shows "B C " above "A ".
void FrmSpecial::WrapStatement(int r) {
  ui::Label& statement = lLeft[r];
  // Two rows high, or two font lines where taller, so the second line's dots stay inside.
  const int line = program_.platform.toolkit.textHeightPixels(
      {statement.fontName.get(), statement.fontSize.get(), statement.fontBold.get()});
  statement.height = std::max(statement.height * 2, 2 * line);
  const std::string caption = statement.caption;
  std::string s = caption;
  do {
    // Counted across statements, so a late one may get a single step. If the budget ends before a
    // tail fits, the label keeps its new height and the caption stays unbroken.
    ++wrapSteps_;
    const std::size_t blank = s.find(' ');
    if (blank != std::string::npos) s.erase(0, blank + 1);
    if (window.textWidth(s) < kStatementWidth) {
      statement.caption = s + "\r\n" + caption.substr(0, caption.size() - s.size()) + "    ";
      return;
    }
  } while (wrapSteps_ < kMaxWrapSteps);
}

void FrmSpecial::LayoutOrdering(int n) {
  if (n == 0) return;
  lLeft[0].tag = "-1";
  lJoin[0].tag = "none";
  LblScore[0].tag = "none";
  // The boxes stay hidden in an ordering exercise, yet they are still placed, because the verdicts
  // take their tops from them.
  lRight[0].visible = false;
  lLeft[0].alignment = ui::Alignment::Right;
  lLeft[0].width = 393;
  lRight[0].left = 408;
  lRight[0].width = 30;
  for (int r = 1; r <= n - 1; ++r) {
    ui::Label& box = lRight.load(r);
    box.backColor = RowColour(r);
    box.top = lRight[r - 1].top + lRight[r - 1].height + 8;
    box.visible = false;
    ui::Label& row = lLeft.load(r);
    row.top = lLeft[r - 1].top + lLeft[r - 1].height + 8;
    row.visible = true;
    ui::Label& verdict = LblScore.load(r);
    // With the box of row 1 at 97, its verdict stands at 113.
    verdict.top = box.top + 16;
    verdict.visible = true;
    lJoin.load(r);
  }
  for (int r = 0; r <= n - 1; ++r) {
    const auto item = static_cast<std::size_t>(r + 1);
    // Here the rows themselves are dragged, whereas a matching exercise drags the questions in
    // lRight.
    lLeft[r].dragMode = ui::DragMode::Automatic;
    lLeft[r].caption = ShapeArabicAnsi(tables_.Questions[item]) + " ";
    LblScore[r].tag = ExpectedValue(tables_.AnswerKeys[item]);
  }
  rows_ = std::max(n, 0);
}

// Finds the lowest edge among the visible labels, in pixels, and enlarges the window if that edge
// plus a margin does not fit. Ten matching rows end at 48 + 9 * 51 + 41 = 548, which asks for 572
// pixels. Hidden labels, such as the boxes of an ordering exercise, do not count.
void FrmSpecial::FitRows() {
  int bottom = 0;
  for (int r = 0; r < rows_; ++r) {
    for (const ui::Label* l : {&lRight[r], &lLeft[r], &LblScore[r]})
      if (l->visible) bottom = std::max(bottom, l->top + l->height);
  }
  constexpr int kMargin = 24;
  const int wanted = (bottom + kMargin) * ui::TWIPS_PER_PIXEL;
  // The window only grows; a short exercise keeps the designed height.
  if (wanted <= window.height) return;
  // Taller, and moved up as far as the screen needs, never above its top.
  const int screen = program_.platform.display.screenHeightPixels() * ui::TWIPS_PER_PIXEL;
  // The window is measured in twips but the picture inside it in pixels, so the same height is set
  // in two units.
  window.height = wanted;
  Image1.height = bottom + kMargin;
  // If the window is taller than the screen, the difference is negative and the outer bound puts
  // the top at 0.
  window.top = std::max(0, std::min(window.top.get(), screen - wanted));
}

}  // namespace quenlory::velmor
