#include "velmor/exercises/frm_special.h"

#include "common/failures.h"
#include "platform/api/ui/design.h"
#include "velmor/shell/messages.h"
#include "velmor/shell/program.h"

namespace quenlory::velmor {

namespace {

constexpr ui::Colour kBoardColour = 0x0045B5BE;

}  // namespace

FrmSpecial::FrmSpecial(Program& program)
    : window(program.platform.toolkit, "FrmSpecial"),
      Image1(window.add<ui::Picture>("Image1")),
      lRight(window, "lRight"),
      lLeft(window, "lLeft"),
      lJoin(window, "lJoin"),
      LblScore(window, "LblScore"),
      Flash1(window.add<ui::Movie>("Flash1")),
      Flash2(window.add<ui::Movie>("Flash2")),
      program_(program) {
  design();
  lLeft.onDragOver = [this](int a, ui::Control& source, int, int, ui::DragState) { lLeft_DragOver(a, source); };
  lLeft.onDragDrop = [this](int t, ui::Control& source, int, int) { lLeft_DragDrop(t, source); };
  lRight.onClick = [this](int r) { lRight_Click(r); };
  Flash1.onFSCommand = [this](const std::string& command, const std::string&) { Flash1_FSCommand(command); };
  Flash2.onFSCommand = [this](const std::string& command, const std::string&) { Flash2_FSCommand(command); };
  // A drop on the window's background changes nothing.
  window.onDragDrop = [](ui::Control&, int, int) {};
}

void FrmSpecial::design() {
  ui::Design(window, {.back = kBoardColour, .border = ui::WindowBorder::FixedDialog, .controlBox = false,
                      .showInTaskbar = false, .scale = ui::ScaleMode::Pixels});
  window.width = 9390;
  window.height = 7245;
  window.fontName = "a01";
  window.fontSize = 20.25;

  Image1.move(0, 0, 624, 484);
  Image1.stretch = true;
  Image1.picture = program_.state.AppFolder + "Data\\Special.jpg";

  Flash1.move(601, -2, 25, 25);
  Flash2.move(568, 40, 33, 41);

  ui::Label& question = lRight.design(0);
  ui::Design(question, {.left = 384, .top = 48, .width = 169, .height = 41, .font = "a08", .size = 20.25,
                        .color = 0x00C0FFFF, .back = ui::BackStyle::Opaque, .alignment = ui::Alignment::Center});
  question.backColor = RowColour(0);
  question.dragMode = ui::DragMode::Automatic;

  ui::Label& answer = lLeft.design(0);
  ui::Design(answer, {.left = 64, .top = 48, .width = 169, .height = 41, .font = "a08", .size = 20.25,
                      .color = 0x00000000, .alignment = ui::Alignment::Center, .wordWrap = true});
  answer.backColor = 0x00505050;
  answer.tag = "-1";

  ui::Line& line = lJoin.design(0);
  line.borderWidth = 2;
  line.borderColor = 0x000000C0;
  line.visible = false;
  line.tag = "none";

  ui::Label& verdict = LblScore.design(0);
  ui::Design(verdict, {.left = 552, .top = 56, .width = 25, .height = 25, .font = "Wingdings", .size = 20.25,
                       .color = 0x000000FF});
  verdict.tag = "none";
}

void FrmSpecial::load() {
  window.left = 1095;
  window.top = 880;
  common::Step([&] {
    Flash1.movie = program_.state.AppFolder + "\\Data\\Exit.dll";
    Flash1.play();
  });
  common::Step([&] {
    Flash2.movie = program_.state.AppFolder + "\\Data\\pen.dll";
    Flash2.play();
  });
  const std::string path = LocateExercisePage(program_);
  if (!program_.platform.files.fileExists(path)) {
    ShowMessage(program_, "Can not find Page");
    return;
  }
  opened_ = true;
  BuildExercise(path);
  // A page without an exercise shows the board with its movies only.
  if (rows_ == 0) {
    lRight[0].visible = false;
    lLeft[0].visible = false;
    LblScore[0].visible = false;
  }
  FitRows();
}

void FrmSpecial::LoadHtmlTag(const std::string& path) {
  const std::string text = ReadExercisePage(program_, path);
  tables_.Links.clear();
  if (text.empty()) return;
  tables_.Links = ReadPageLinks(text);
}

void FrmSpecial::BuildExercise(const std::string& path) {
  if (path.empty()) return;
  LoadHtmlTag(path);
  ReadExerciseItems(tables_);
  if (tables_.ExerciseKind == kNoExercise || tables_.ItemCount == 0) return;
  switch (tables_.ExerciseKind) {
    case kMatching: LayoutMatching(tables_.ItemCount); break;
    case kTrueFalse: LayoutTrueFalse(tables_.ItemCount); break;
    case kOrdering: LayoutOrdering(tables_.ItemCount); break;
    default: break;
  }
}

}  // namespace quenlory::velmor
