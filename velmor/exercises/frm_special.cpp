/*
 * Creates the exercise board's window and controls, connects their events and fills the board when
 * it opens. The constructor styles element 0 of every row array, which the layouts later copy for
 * further rows. load() then locates the page and passes it to BuildExercise, which reads links and
 * items into tables_ and picks one of three layouts by the exercise's kind. The layout records its
 * row count in rows_, and load() uses that to hide an empty board's first row and to fit the
 * window to the rows.
 */
#include "velmor/exercises/frm_special.h"

#include "common/failures.h"
#include "platform/api/ui/design.h"
#include "velmor/session/messages.h"
#include "velmor/session/program_paths.h"
#include "velmor/session/session.h"

namespace quenlory::velmor {

namespace {

constexpr ui::Colour kBoardColour = 0x0045B5BE;

}  // namespace

// window is the first member declared, so it exists before the controls that are added to it or
// built on it. design() reads program_, the last member set here, and so runs in the body.
FrmSpecial::FrmSpecial(Session& program)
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
  // Closed from outside (Alt+F4): the board's close movie.
  window.onCloseRequest = [this] { Flash1_FSCommand("Exit"); };
}

// The board's table is drawn in pixels; the designs take twips.
constexpr int Px(int pixels) { return pixels * ui::TWIPS_PER_PIXEL; }

// Sets the starting look of the window and of element 0 in the four row arrays. A change to an
// element 0 here reaches the later rows too, except where a layout overrides it.
void FrmSpecial::design() {
  ui::Design(window, {.back = kBoardColour,
                      .border = ui::WindowBorder::FixedDialog,
                      .controlBox = false,
                      .showInTaskbar = false,
                      .scale = ui::ScaleMode::Pixels,
                      .width = 9390,
                      .height = 7245});
  window.fontName = "a01";
  window.fontSize = 20.25;

  ui::Design(
      Image1,
      {.width = Px(624), .height = Px(484), .picture = ProgramPath(program_, "Data\\Special.jpg"), .stretch = true});
  ui::Design(Flash1,
             {.left = Px(601), .top = Px(-2), .width = Px(25), .height = Px(25), .backgroundColor = kBoardColour});
  // The check button stands right of the first row's verdict (552 to 577).
  ui::Design(Flash2,
             {.left = Px(588), .top = Px(40), .width = Px(33), .height = Px(41), .backgroundColor = kBoardColour});

  ui::Design(lRight.design(0), {.left = Px(384),
                                .top = Px(48),
                                .width = Px(169),
                                .height = Px(41),
                                .font = "a08",
                                .size = 20.25,
                                .color = 0x00C0FFFF,
                                .back = ui::BackStyle::Opaque,
                                .backColor = RowColour(0),
                                .alignment = ui::Alignment::Center,
                                .dragMode = ui::DragMode::Automatic});
  ui::Label& answer = lLeft.design(0);
  ui::Design(answer, {.left = Px(64),
                      .top = Px(48),
                      .width = Px(169),
                      .height = Px(41),
                      .font = "a08",
                      .size = 20.25,
                      .color = 0x00000000,
                      .backColor = kFreeAnswerColour,
                      .alignment = ui::Alignment::Center,
                      .wordWrap = true});
  answer.tag = "-1";

  ui::Line& line = lJoin.design(0);
  ui::Design(line, {.color = 0x000000C0, .borderWidth = 2});
  // The template line starts hidden, and no layout shows a line: a fresh board has no joins to
  // draw.
  line.visible = false;
  line.tag = "none";

  ui::Label& verdict = LblScore.design(0);
  ui::Design(verdict, {.left = Px(552),
                       .top = Px(56),
                       .width = Px(25),
                       .height = Px(25),
                       .font = "Wingdings",
                       .size = 20.25,
                       .color = 0x000000FF});
  verdict.tag = "none";
}

void FrmSpecial::load() {
  window.left = 1095;
  // In twips, the unit in which FitRows later compares this top with the screen height.
  window.top = 880;
  Flash1.movie = ProgramPath(program_, "Data\\Exit.dll");
  common::Step([&] { Flash1.play(); });
  Flash2.movie = ProgramPath(program_, "Data\\pen.dll");
  common::Step([&] { Flash2.play(); });
  const std::string path = LocateExercisePage(program_);
  if (!program_.platform.files.fileExists(path)) {
    ShowMessage(program_, "Can not find Page");
    // Leaves opened_ false, which tells the caller to close the board without showing it.
    return;
  }
  // Set before the page is read, so a file that exists but holds no exercise still opens the
  // board.
  opened_ = true;
  BuildExercise(path);
  // A page without an exercise shows the board with its movies only.
  if (rows_ == 0) {
    // Row 0 belongs to the design and is there even when no layout ran, so it has to be hidden by
    // hand. This also covers a page whose text came back empty and a negative item count.
    lRight[0].visible = false;
    lLeft[0].visible = false;
    LblScore[0].visible = false;
  }
  // Comes last because it needs the final tops, heights and visibility of the rows.
  FitRows();
}

void FrmSpecial::LoadHtmlTag(const std::string& path) {
  const std::string text = ReadExercisePage(program_, path);
  // Cleared before the test for empty text, so an unreadable page leaves no links from an earlier
  // one and ReadExerciseItems then reports no exercise.
  tables_.Links.clear();
  if (text.empty()) return;
  tables_.Links = formats::ReadPageLinks(text);
}

void FrmSpecial::BuildExercise(const std::string& path) {
  if (path.empty()) return;
  LoadHtmlTag(path);
  formats::ReadExerciseItems(tables_);
  // Returning here leaves rows_ at its former value, which is 0 on a newly made board.
  if (tables_.ExerciseKind == formats::kNoExercise || tables_.ItemCount == 0) return;
  switch (tables_.ExerciseKind) {
    case formats::kMatching: LayoutMatching(tables_.ItemCount); break;
    case formats::kTrueFalse: LayoutTrueFalse(tables_.ItemCount); break;
    case formats::kOrdering: LayoutOrdering(tables_.ItemCount); break;
    default: break;
  }
}

}  // namespace quenlory::velmor
