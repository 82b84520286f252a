#include "velmor/shell/form4_title_screen.h"

#include "common/failures.h"
#include "platform/api/ui/design.h"
#include "velmor/arabic/shaping.h"
#include "velmor/index/temp_page_cleanup.h"
#include "velmor/session/companion_flags.h"
#include "velmor/session/messages.h"
#include "velmor/session/product_captions.h"
#include "velmor/session/program_paths.h"
#include "velmor/shell/display_mode.h"
#include "velmor/shell/help_window.h"
#include "velmor/shell/program.h"
#include "velmor/shell/program_content.h"
#include "velmor/shell/program_exit.h"
#include "velmor/shell/settings.h"

namespace quenlory::velmor {

using common::Step;

// The result 0 means that no button has this command. Flash1_FSCommand tests the result as a
// condition, so no entry of the table may use 0 as its language.
std::int16_t LanguageOfButton(const std::string& command) {
  for (const LanguageButton& b : kLanguageButtons)
    if (command == b.command) return b.language;
  return 0;
}

// The reverse lookup: the first entry with this language wins, and a language without a button
// gives an empty string.
std::string ButtonOfLanguage(std::int32_t language) {
  for (const LanguageButton& b : kLanguageButtons)
    if (language == b.language) return b.command;
  return "";
}

namespace {

constexpr ui::Colour kFrameColour = 0x007C636C;

// A title-screen movie, on the frame's colour where its drawing leaves a margin.
ui::MovieDesign TitleMovie(int left, int top, int width, int height) {
  return {.left = left, .top = top, .width = width, .height = height, .backgroundColor = kFrameColour};
}

// The file and the player can fail; the settings cannot.
void StartMovie(ui::Movie& movie, const std::string& file, bool loop) {
  Step([&] { movie.movie = file; });
  movie.loop = loop;
  movie.menu = false;
  Step([&] { movie.play(); });
}

}  // namespace

Form4::Form4(Program& program)
    : window(program.platform.toolkit, "Form4"),
      Frame1(window.add<ui::Frame>("Frame1")),
      Image1(window.add<ui::Picture>("Image1", &Frame1)),
      Flash1(window.add<ui::Movie>("Flash1", &Frame1)),
      Flash2(window.add<ui::Movie>("Flash2", &Frame1)),
      F1(window.add<ui::Movie>("F1", &Frame1)),
      Label1(window.add<ui::Label>("Label1", &Frame1)),
      Label2(window.add<ui::Label>("Label2", &Frame1)),
      Label4(window.add<ui::Label>("Label4", &Frame1)),
      Label3(window.add<ui::Label>("Label3", &Frame1)),
      Label5(window.add<ui::Label>("Label5", &Frame1)),
      Label6(window.add<ui::Label>("Label6", &Frame1)),
      Label8(window.add<ui::Label>("Label8", &Frame1)),
      Label9(window.add<ui::Label>("Label9", &Frame1)),
      Timer1(window.add<ui::Timer>("Timer1")),
      program_(program) {
  ui::Design(window, {.caption = kProductNameAnsi,
                      .back = 0x00FFC0C0,
                      .border = ui::WindowBorder::None,
                      .state = ui::WindowState::Maximized,
                      .controlBox = false,
                      .showInTaskbar = false,
                      .scale = ui::ScaleMode::Pixels});

  ui::Place(Frame1, 120, 120, 11775, 8775);
  Frame1.borderStyle = ui::BorderStyle::None;
  Frame1.backColor = kFrameColour;

  // The picture's file is set by the load, once the program folder is known.
  ui::Design(Image1, {.left = 0, .top = 3000, .width = 5010, .height = 5745});
  ui::Design(Flash1, TitleMovie(3720, 4080, 7815, 3615));
  ui::Design(Flash2, TitleMovie(120, 120, 2295, 2175));
  ui::Design(F1, TitleMovie(1560, 3600, 3735, 3495));

  ui::Design(Label1, {.left = 1200, .top = 720, .font = "a02", .size = 24, .color = 0x00FFFFFF});
  // 120 twips inside the frame's edge: at the design's left it was cut.
  ui::Design(Label2, {.left = 7920,
                      .top = 8280,
                      .width = 3735,
                      .height = 375,
                      .font = "a04",
                      .size = 14.25,
                      .color = 0x00D7ECD2,
                      .alignment = ui::Alignment::Right});
  ui::Design(
      Label4,
      {.left = 1680, .top = 2040, .font = "a02", .size = 48, .color = 0x00D1EDEC, .alignment = ui::Alignment::Center});
  ui::Design(
      Label3,
      {.left = 1680, .top = 2010, .font = "a02", .size = 48, .color = 0x00008080, .alignment = ui::Alignment::Center});
  ui::Design(Label5, {.left = 4920, .top = 0, .font = "a02", .size = 15.75, .color = 0x00000000});
  ui::Design(Label6, {.left = 4800,
                      .top = 1680,
                      .font = "Times New Roman",
                      .size = 26.25,
                      .color = 0x0080C0FF,
                      .caption = kProductNameLatin});
  ui::Design(Label8,
             {.left = 1560, .top = 1800, .font = "Times New Roman", .size = 18, .color = 0x00FFFFFF, .visible = false});
  ui::Design(Label9,
             {.left = 9360, .top = 1920, .font = "Times New Roman", .size = 12, .color = 0x0026ECF7, .visible = false});

  Timer1.interval = 400;
  Timer1.enabled = false;

  Flash1.onFSCommand = [this](const std::string& command, const std::string&) { Flash1_FSCommand(command); };
  Timer1.onTimer = [this] { Timer1_Timer(); };
  Label3.onClick = [this] { Label3_Click(); };
  // Closed from outside (Alt+F4): the title movie's close.
  window.onCloseRequest = [this] { Flash1_FSCommand("close"); };
}

void Form4::load() {
  Program& p = program_;
  ProgramState& s = p.state;
  // The order matters: the temporary page paths must be set before DeleteTempPages, which takes
  // both names from the state.
  InitPaths(p);
  InitTempPagePaths(p);
  DeleteTempPages(p);  // left readable by a run that was killed
  Step([&] { Image1.picture = ProgramPath(p, "Data\\title.jpg"); });
  StartMovie(Flash1, ProgramPath(p, "Data\\fpage.swf"), false);
  // Stays empty if asking the player throws, so an empty value means that the player cannot be
  // used. That case and the interactive state both end the startup here, before settings, display
  // or companion are touched.
  std::optional<int> ready;
  Step([&] { ready = Flash1.readyState(); });
  if (!ready || *ready == ui::READYSTATE_INTERACTIVE) {
    ShowMessage(p, "Please reinstall the program");
    // Creates the lesson window, whose load plays its movie.
    Step([&] { BeginExit(p); });
    return;
  }
  Step([&] { LoadSettings(p); });
  Step([&] { LoadContentSettings(p); });
  Step([&] { PrepareTempFolder(p); });
  Step([&] {
    // Read before any switch, because afterwards the original size could no longer be asked from
    // the display.
    s.OriginalScreenWidth = p.platform.display.screenWidthPixels();
    s.OriginalScreenHeight = p.platform.display.screenHeightPixels();
  });
  // One differing dimension is enough: 1024 x 768 is switched if SetResolution is on, while 800 x
  // 600 is left alone. ResolutionChanged is set before the attempt, so it is true even when the
  // change fails.
  if ((s.OriginalScreenWidth != 800 || s.OriginalScreenHeight != 600) && s.SetResolution) {
    s.ResolutionChanged = true;
    Step([&] { SetScreenResolution(p, 800, 600); });
  }
  // The flags and the owner are written before Vesk starts. A "Nothing" left true by an earlier
  // run would otherwise tell the new companion that the courseware had already ended.
  SaveCompanionFlag(p, common::kCompanionNothing, false);
  SaveCompanionFlag(p, common::kCompanionVisible, false);
  SaveCompanionOwner(p);
  Step([&] { p.platform.processes.startProgram(ProgramPath(p, "Vesk.exe"), platform::WindowStyle::Normal); });
  Label1.caption = ShapeArabic(kInstituteName);
  Label2.caption = ShapeArabic(kRightsNotice);
  Label3.caption = ShapeArabic(kProductName);
  Label4.caption = ShapeArabic(kProductName);
  Label5.caption = ShapeArabic(kUniversityName);
  // The ornament lies over the start of the institute's name: shown
  // transparent, it hides only what it draws.
  Flash2.transparent = true;
  StartMovie(Flash2, ProgramPath(p, "Data\\ilys.swf"), true);
  // Despite its extension this file is handed to the movie player like the others.
  StartMovie(F1, ProgramPath(p, "Data\\velmor.dll"), true);
  // Reached only when the player check was passed; the early return above leaves it unset.
  startupCompleted_ = true;
}

void Form4::Flash1_FSCommand(const std::string& command) {
  Program& p = program_;
  // Clearing first lets a new command replace one still waiting: "open" followed by "help" within
  // 400 ms opens only the help.
  PendingTitleAction = TitleAction::None;
  if (command == "open") {
    PendingTitleAction = TitleAction::OpenIndex;
  } else if (command == "close") {
    PendingTitleAction = TitleAction::Exit;
  } else if (command == "help") {
    PendingTitleAction = TitleAction::OpenHelp;
  } else if (const std::int16_t language = LanguageOfButton(command)) {
    // The language is changed at once, without waiting for the timer; the tick that follows finds
    // no action and only switches itself off.
    SelectLanguage(p, language);
  } else {
    ShowMessage(p, "This languaue is still under construction and not available at this time");
  }
  p.platform.toolkit.processPendingMessages();
  // The action runs from the timer and not from here, so the movie's callback has returned before
  // its window is hidden or the exit begins.
  Timer1.enabled = true;
}

void Form4::Timer1_Timer() {
  Program& p = program_;
  if (PendingTitleAction == TitleAction::OpenIndex) {
    // Showing the index the first time loads its page.
    Step([&] { p.Form3->window.show(); });
    // Comes after the index is shown, so the title screen does not vanish first.
    window.hide();
  }
  if (PendingTitleAction == TitleAction::Exit) Step([&] { BeginExit(p); });
  if (PendingTitleAction == TitleAction::OpenHelp) {
    // Takes down the loading indicator's flag before the help opens.
    SaveCompanionFlag(p, common::kCompanionVisible, false);
    OpenHelp(p);
  }
  // Action and timer are both reset, so one command gives one action.
  PendingTitleAction = TitleAction::None;
  Timer1.enabled = false;
}

void Form4::Label3_Click() { ShowMessage(program_, program_.state.LangFile); }

}  // namespace quenlory::velmor
