#include "velmor/index/form3_lesson_index.h"

#include <array>

#include "common/failures.h"
#include "common/numbers.h"
#include "common/text.h"
#include "platform/api/ui/design.h"
#include "velmor/arabic/shaping.h"
#include "velmor/content/media_names.h"
#include "velmor/index/lesson_manifest.h"
#include "velmor/index/temp_page_cleanup.h"
#include "velmor/session/companion_flags.h"
#include "velmor/session/course_reach.h"
#include "velmor/session/product_captions.h"
#include "velmor/session/program_paths.h"
#include "velmor/session/session.h"
#include "velmor/words/form1_lesson_window.h"

namespace quenlory::velmor {

namespace {

constexpr ui::Colour kCaptionGrey = 0x00E0E0E0;
constexpr ui::Colour kHighlight = 0x00FFFFFF;
constexpr ui::Colour kNormal = 0x00000000;
// The buttons' gold, on which both black and the highlight's white read.
constexpr ui::Colour kButtonFace = 0x004BA2C9;

// The level captions, by Level 1 to 4: "part one" to "part four".
constexpr std::array<const char*, 4> kLevelCaptions = {"hg[.x hgH,g", "hg[.x hgehkd", "hg[.x hgehge", "hg[.x hgvhfu"};

bool Highlighted(const ui::Label& command) { return common::NumberValue(command.tag.get()) == 1; }

}  // namespace

Form3::Form3(Session& program)
    : window(program.platform.toolkit, "Form3"),
      WB1(window.add<ui::Browser>("WB1")),
      Label1(window.add<ui::Label>("Label1")),
      Command2(window.add<ui::Label>("Command2")),
      Command1(window.add<ui::Label>("Command1")),
      Command2English(window.add<ui::Label>("Command2English")),
      Command1English(window.add<ui::Label>("Command1English")),
      Label2(window.add<ui::Label>("Label2")),
      Label3(window.add<ui::Label>("Label3")),
      Label4(window.add<ui::Label>("Label4")),
      Timer1(window.add<ui::Timer>("Timer1")),
      program_(program) {
  ui::Design(window, {.caption = kProductNameAnsi,
                      .back = 0x007C636C,
                      .border = ui::WindowBorder::None,
                      .state = ui::WindowState::Maximized,
                      .controlBox = false,
                      .showInTaskbar = false});

  ui::Place(WB1, 720, 840, 10935, 6615);
  ui::Design(Label1, {.left = 5400,
                      .top = 120,
                      .font = "a02",
                      .size = 20.25,
                      .color = kCaptionGrey,
                      .alignment = ui::Alignment::Center});
  // Labels as buttons, with a face of their own and the English word under.
  ui::Design(Command2, {.left = 600,
                        .top = 7560,
                        .width = 1800,
                        .height = 900,
                        .font = "a02",
                        .size = 20.25,
                        .color = kNormal,
                        .back = ui::BackStyle::Opaque,
                        .backColor = kButtonFace,
                        .border = ui::BorderStyle::FixedSingle,
                        .alignment = ui::Alignment::Center});
  ui::Design(Command1, {.left = 10080,
                        .top = 7560,
                        .width = 1800,
                        .height = 900,
                        .font = "a02",
                        .size = 20.25,
                        .color = kNormal,
                        .back = ui::BackStyle::Opaque,
                        .backColor = kButtonFace,
                        .border = ui::BorderStyle::FixedSingle,
                        .alignment = ui::Alignment::Center,
                        .visible = false});
  ui::Design(Command2English, {.left = 615,
                               .top = 8190,
                               .width = 1770,
                               .height = 240,
                               .font = "Times New Roman",
                               .size = 9.75,
                               .color = kNormal,
                               .alignment = ui::Alignment::Center,
                               .caption = "Exit"});
  ui::Design(Command1English, {.left = 10095,
                               .top = 8190,
                               .width = 1770,
                               .height = 240,
                               .font = "Times New Roman",
                               .size = 9.75,
                               .color = kNormal,
                               .alignment = ui::Alignment::Center,
                               .visible = false,
                               .caption = "Back to the page"});
  ui::Design(Label2, {.left = 5640,
                      .top = 7440,
                      .font = "a02",
                      .size = 12,
                      .color = kCaptionGrey,
                      .alignment = ui::Alignment::Center});
  ui::Design(Label3, {.left = 5640,
                      .top = 7800,
                      .font = "a02",
                      .size = 12,
                      .color = kCaptionGrey,
                      .alignment = ui::Alignment::Center});
  ui::Design(
      Label4,
      {.left = 5640, .top = 8160, .font = "a02", .size = 12, .color = 0x008080FF, .alignment = ui::Alignment::Center});
  for (ui::Label* label : {&Label1, &Command2, &Command1, &Label2, &Label3, &Label4}) label->tag = "0";
  Timer1.interval = 300;
  Timer1.enabled = false;

  WB1.onBeforeNavigate2 = [this](const std::string& url, bool& cancel) { WB1_BeforeNavigate2(url, cancel); };
  WB1.onDocumentComplete = [this](const std::string&) { WB1_DocumentComplete(); };
  Label1.onClick = [this] { Label1_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command1English.onClick = [this] { Command1_Click(); };
  Command2English.onClick = [this] { Command2_Click(); };
  window.onMouseMove = [this](int, int) { Form_MouseMove(); };
  Command1.onMouseMove = [this](int, int) { Command_MouseMove(Command1); };
  Command2.onMouseMove = [this](int, int) { Command_MouseMove(Command2); };
  Command1English.onMouseMove = [this](int, int) { Command_MouseMove(Command1); };
  Command2English.onMouseMove = [this](int, int) { Command_MouseMove(Command2); };
  Timer1.onTimer = [this] { Timer1_Timer(); };
  window.onCloseRequest = [this] { Form_Close(); };
}

void Form3::load() {
  Session& p = program_;
  ProgramState& s = p.state;
  s.IndexWindowLoaded = true;
  Command2.caption = ShapeArabic("Yyghr");
  Command1.caption = ShapeArabic("Ygyhx");
  Label1.caption = ShapeArabic(kProductName);
  Label2.caption = ShapeArabic("hglcgt");
  Label3.caption = ShapeArabic(kAuthorName);
  if (s.Level >= 1 && s.Level <= 4) Label4.caption = ShapeArabic(kLevelCaptions[static_cast<std::size_t>(s.Level - 1)]);
  // A damaged index page shows the notice; the title and the exit still work.
  common::Step([&] { p.DecodePage(ProgramPath(p, "m1\\Engindex.s"), 0); });
  p.platform.toolkit.processPendingMessages();
  WB1.navigate2(s.TempPage);
  p.platform.toolkit.processPendingMessages();
}

void Form3::unload() { program_.state.IndexWindowLoaded = false; }

void Form3::WB1_BeforeNavigate2(const std::string& url, bool& cancel) {
  const std::string address = common::ToLowerAscii(url);
  if (IsCourseMovieAddress(program_.state, url) || address == "http:///") {
    cancel = false;
    return;
  }
  if (address.find("oop.htm") != std::string::npos) return;
  cancel = true;
  Session& p = program_;
  common::Step([&] { LoadLessonManifest(p, FileNameOf(url)); });
  p.state.CurrentPage = 1;
  common::Step([&] { p.OpenCurrentPage(); });
}

void Form3::WB1_DocumentComplete() {
  SaveCompanionFlag(program_, common::kCompanionVisible, false);
  // Waits for the complete document, since the browser must have read the temporary page before it
  // can go.
  ScheduleTempPageCleanup(program_);
}

void Form3::Label1_Click() {
  program_.ShowTitleScreen();
  window.hide();
}

// The design hides both the button and its English word; they must be shown together, or one would
// stand without the other.
void Form3::ShowCommand1() {
  Command1.visible = true;
  Command1English.visible = true;
}

ui::Label& Form3::englishOf(const ui::Label& command) {
  return &command == &Command1 ? Command1English : Command2English;
}

// The one place that changes the hover state, which keeps the tag and both colours in step.
void Form3::setHighlight(ui::Label& command, bool on) {
  command.tag = on ? "1" : "0";
  command.foreColor = on ? kHighlight : kNormal;
  englishOf(command).foreColor = on ? kHighlight : kNormal;
}

void Form3::Command1_Click() {
  // A click ends the hover, or the button is still lit when the index returns.
  setHighlight(Command1, false);
  program_.OpenCurrentPage();
  // No page to go back to: the index stays, else no usable window is left.
  const ui::Window& lesson = program_.Form1->window;
  if (lesson.visible() && lesson.enabled) window.hide();
}

void Form3::Form_Close() {
  if (Command1.visible.get())
    Command1_Click();
  else
    Command2_Click();
}

void Form3::Command2_Click() {
  setHighlight(Command2, false);
  program_.BeginExit();
}

// Leaving a button shows only as a move over the window behind it, so that is where the highlight
// ends. The test spares the labels from being recoloured on every move.
void Form3::Form_MouseMove() {
  for (ui::Label* command : {&Command2, &Command1})
    if (Highlighted(*command)) setHighlight(*command, false);
}

void Form3::Command_MouseMove(ui::Label& command) {
  // Does not put out the other button. The two are far apart, one ending at 2400 and the other
  // starting at 10080, with the window's background between them.
  if (common::NumberValue(command.tag.get()) == 0) setHighlight(command, true);
}

void Form3::Timer1_Timer() {
  DeleteTempPages(program_);
  // Makes the timer run once per start; without it the deletion would repeat at each interval.
  Timer1.enabled = false;
}

}  // namespace quenlory::velmor
