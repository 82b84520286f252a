// FrmSpecial, the exercise board: a small modal window over the lesson page laying
// out one row per item of the page's exercise. Row r is lRight(r), lLeft(r),
// lJoin(r), LblScore(r); rows past 0 copy element 0; row state is in the Tags.
// Layouts are in exercise_layouts.cpp, the learner's actions in exercise_interaction.cpp.
#pragma once

#include <string>

#include "platform/api/ui/window.h"
#include "velmor/exercises/exercise_page.h"

namespace quenlory::velmor {

struct Session;

// Wingdings codes of the verdict marks and the toggle boxes.
inline constexpr const char* kCheckMark = "\xFC";  // 252
inline constexpr const char* kCross = "\xFB";      // 251

// The back colour of an answer no question is joined to, at the start and once freed.
inline constexpr ui::Colour kFreeAnswerColour = 0x00505050;

// The colour of row r's question or toggle box.
ui::Colour RowColour(int r);

class FrmSpecial {
 public:
  explicit FrmSpecial(Session& program);
  // Places the window, starts the movies, reads and lays out the page's exercise;
  // without the page file, "Can not find Page".
  void load();
  void unload() {}

  // False when the opening found no page: the board closes without showing.
  bool opened() const { return opened_; }
  // The rows laid out; 0 on a board without an exercise.
  int rowCount() const { return rows_; }
  const formats::ExerciseTables& tables() const { return tables_; }

  ui::Window window;
  ui::Picture& Image1;                   // the background picture
  ui::ControlArray<ui::Label> lRight;    // questions, toggle boxes
  ui::ControlArray<ui::Label> lLeft;     // answers, statements, ordering rows
  ui::ControlArray<ui::Line> lJoin;      // a question's line to its answer
  ui::ControlArray<ui::Label> LblScore;  // verdicts
  ui::Movie& Flash1;                     // close
  ui::Movie& Flash2;                     // check

  void LoadHtmlTag(const std::string& path);
  void BuildExercise(const std::string& path);
  void LayoutMatching(int n);
  void LayoutTrueFalse(int n);
  void LayoutOrdering(int n);

  // The learner's actions.
  void lLeft_DragOver(int a, ui::Control& source);
  void lLeft_DragDrop(int t, ui::Control& source);
  void lRight_Click(int r);
  void Flash1_FSCommand(const std::string& command);
  void Flash2_FSCommand(const std::string& command);

 private:
  void design();
  void WrapStatement(int r);
  void DropQuestion(int q, int a);
  void SwapRows(int s, int t);
  void ShowVerdicts();
  // Rows that run past the lower edge make the window taller.
  void FitRows();

  Session& program_;
  formats::ExerciseTables tables_;
  int rows_ = 0;
  int wrapSteps_ = 0;  // WrapStatement's step counter, shared by all statements
  bool opened_ = false;
};

}  // namespace quenlory::velmor
