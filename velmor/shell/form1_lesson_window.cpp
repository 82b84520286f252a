#include "velmor/words/form1_lesson_window.h"

#include "common/text.h"
#include "velmor/arabic/shaping.h"
#include "velmor/index/form2_menu_window.h"
#include "velmor/index/form3_lesson_index.h"
#include "velmor/index/temp_page_cleanup.h"
#include "velmor/session/messages.h"
#include "velmor/session/program_paths.h"
#include "velmor/session/session.h"
#include "velmor/shell/lesson_pages.h"
#include "velmor/words/card_captions.h"
#include "velmor/words/form5_translation_popup.h"

namespace quenlory::velmor {

void Form1::wireEvents() {
  F1.onFSCommand = [this](const std::string& command, const std::string&) { F1_FSCommand(command); };
  lblLesson.onClick = [this](int i) { lblLesson_Click(i); };
  Timer1.onTimer = [this] { Timer1_Timer(); };
  Timer2.onTimer = [this] { Timer2_Timer(); };
  Label9.onClick = [this] { Label9_Click(); };
  WB1.onBeforeNavigate2 = [this](const std::string& url, bool& cancel) { WB1_BeforeNavigate2(url, cancel); };
  WB1.onDownloadComplete = [this] { WB1_DownloadComplete(); };
  WB5.onDownloadComplete = [this] { WB5_DownloadComplete(); };
  // Closed from outside (Alt+F4): the toolbar's exit.
  window.onCloseRequest = [this] { F1_FSCommand("close"); };
}

std::vector<ui::Control*> Form1::WordCardPanel() {
  return {&Label1, &Label2,  &Label3,  &Label4,  &Label5,  &Label6, &Label7,
          &Label8, &Label10, &Label11, &Label12, &Label13, &img9,   &Image1};
}

void Form1::ResetWordCard() {
  Label1.caption = ShapeArabic(" hg;glm");
  ClearCardValues();
  // The last word's picture goes with its texts, also one clicked on a wide
  // page, where the card was hidden.
  Image1.picture = "";
  Label6.caption = ShapeArabic(card_captions::kWordType);
  ShowRowCaptions(card_captions::kNounRows);
}

void Form1::load() {
  Session& p = program_;
  p.state.PageWindowLoaded = true;
  F1.backgroundColor = 0x00C0CDCB;
  // Where the toolbar draws nothing the word card's heading beneath it shows.
  F1.transparent = true;
  F1.movie = ProgramPath(p, "Data\\but.swf");
  F1.play();
}

void Form1::unload() { program_.state.PageWindowLoaded = false; }

void Form1::F1_FSCommand(const std::string& command) {
  Session& p = program_;
  ui::Toolkit& toolkit = p.platform.toolkit;
  if (!lblStatus.caption.get().empty() || p.state.Busy) {
    ShowMessage(p, "The Program is working please wait");
    return;
  }
  // Pages run right to left, as the page strip does: "left" is the next page.
  const std::string c = common::ToLowerAscii(command);
  auto showStatus = [this](const char* text) {
    lblStatus.caption = text;
    lblStatus.refresh();
  };
  if (c == "left" || c == "right") {
    showStatus("Opening Page..");
    p.state.CurrentPage += c == "left" ? 1 : -1;
    p.OpenCurrentPage();
  } else if (c == "menu") {
    p.Form2->window.show();
  } else if (c == "min") {
  } else if (c == "menu2") {
    showStatus("Opening Index..");
    p.Form3->window.show();
    toolkit.processPendingMessages();
    p.Form3->window.setFocus();
  } else if (c == "print") {
    p.PrintPage();
  } else if (c == "close") {
    showStatus("Closing..");
    toolkit.processPendingMessages();
    p.BeginExit();
  } else {
    ShowMessage(p, "Invalid Flash Command : " + command);
  }
}

void Form1::lblLesson_Click(int index) {
  program_.state.CurrentPage = index;
  program_.OpenCurrentPage();
}

void Form1::Timer1_Timer() {
  Timer1.enabled = false;
  // ExitProgram unloads this window: nothing of it may be touched afterwards.
  program_.ExitProgram();
}

void Form1::Timer2_Timer() {
  const std::int32_t page = program_.state.CurrentPage;
  // A page past the strip's last button blinks nothing.
  if (page == 0 || !lblLesson.contains(page)) return;
  ui::Label& button = lblLesson[page];
  // The button's own colour holds the blink state. Any colour other than kStripBlink counts as the
  // resting phase, so a newly chosen button turns to the blink colour with black text first, and
  // 1200 ms later to kStripCurrent with white text.
  const bool yellow = button.backColor == kStripBlink;
  button.backColor = yellow ? kStripCurrent : kStripBlink;
  button.foreColor = yellow ? kWhite : kBlack;
}

void Form1::Label9_Click() { program_.Form5->window.show(); }

// Arms the cleanup only once the download is complete, because the page file must exist until
// then. WB5 does the same for pages loaded for printing, and both share the one timer.
void Form1::WB1_DownloadComplete() { ScheduleTempPageCleanup(program_); }

void Form1::WB5_DownloadComplete() { ScheduleTempPageCleanup(program_); }

}  // namespace quenlory::velmor
