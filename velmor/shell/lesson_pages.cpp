#include "velmor/shell/lesson_pages.h"

#include <optional>
#include <string>

#include "common/failures.h"
#include "common/text.h"
#include "velmor/arabic/shaping.h"
#include "velmor/content/media_names.h"
#include "velmor/index/temp_page_cleanup.h"
#include "velmor/session/companion_flags.h"
#include "velmor/shell/program.h"
#include "velmor/shell/program_content.h"

namespace quenlory::velmor {

namespace {

struct Box {
  int left, top, width, height;
};

// Where a page and its frame go: a wide page (kind 1) fills the window, any
// other leaves room for the word card.
constexpr Box kWideBrowser{72, 80, 713, 465};
constexpr Box kWideFrame{-8, 64, 804, 494};
constexpr Box kCardBrowser{35, 75, 561, 478};
constexpr int kCardFrameLeft = 2;
constexpr int kCardFrameTop = 50;
constexpr int kFrameAway = 1000;  // a hidden frame is kept below the window

bool At(const ui::Control& c, const Box& b) {
  return c.left == b.left && c.top == b.top && c.width == b.width && c.height == b.height;
}

// Writes only what differs: a browser hidden and shown again redraws its page.
template <class T>
void Set(ui::Property<T>& property, const T& value) {
  if (property.get() != value) property = value;
}

void Place(ui::Control& c, const Box& b) {
  if (!At(c, b)) c.move(b.left, b.top, b.width, b.height);
}

struct StripLook {
  ui::Colour back;
  std::optional<ui::Colour> text;  // an unused button keeps its text colour
};

// Unused past the lesson's end, else by the markers in its path; current red.
StripLook StripButtonLook(const ProgramState& s, int i) {
  StripLook look{kStripUnused, std::nullopt};
  if (i <= s.PageCount) {
    const std::string path = common::ToLowerAscii(s.PagePaths.at(static_cast<std::size_t>(i)));
    if (path.find("_n") != std::string::npos)
      look = {kStripExplanation, kWhite};
    else if (path.find("_q") != std::string::npos)
      look = {kWhite, kBlack};
    else
      look = {kStripOther, kWhite};
  }
  if (i == s.CurrentPage) look = {kStripCurrent, kWhite};
  return look;
}

void ShowPage(Program& p) {
  ProgramState& s = p.state;
  Form1& form = p.Form1.get();
  RefreshPageStrip(p);
  std::string page = FetchFile(p, s.PagePaths.at(s.CurrentPage));
  ApplyPageKind(p, s.PageKinds.at(s.CurrentPage));
  s.Navigating = true;
  CancelTempPageCleanup(p);
  // A page that does not decipher to a document shows the damaged-page
  // notice in its place; the learner pages on from it as from any page.
  common::Step([&] { DecodePage(p, EncipheredPageOf(page), 0); });
  form.WB1.navigate2(s.TempPage);
  s.CurrentPageFile = FileNameOf(s.PagePaths.at(s.CurrentPage));
  form.window.show();
  p.Form3->window.hide();
  SaveCompanionFlag(p, common::kCompanionVisible, false);
  form.window.enabled = true;
  form.window.setFocus();
  p.platform.toolkit.processPendingMessages();
  form.lblStatus.caption = "";
  form.ResetWordCard();
}

void ReturnToIndex(Program& p) {
  p.Form1->window.enabled = false;
  RefreshPageStrip(p);
  p.Form3->window.show();
  p.Form3->window.setFocus();
  p.Form1->lblStatus.caption = "";
  SaveCompanionFlag(p, common::kCompanionVisible, false);
}

}  // namespace

void OpenCurrentPage(Program& p) {
  ProgramState& s = p.state;
  SaveCompanionFlag(p, common::kCompanionVisible, true);
  p.Form1->mp1.stop();
  if (s.CurrentPage < 1) {
    s.CurrentPage = 1;
    ReturnToIndex(p);
  } else if (s.CurrentPage > s.PageCount) {
    s.CurrentPage = s.PageCount;
    ReturnToIndex(p);
  } else {
    ShowPage(p);
  }
}

// Each button written once: hidden and shown again it would repaint each step.
void RefreshPageStrip(Program& p) {
  const ProgramState& s = p.state;
  ui::ControlArray<ui::Label>& strip = p.Form1->lblLesson;
  for (int i = 1; i <= kPageStripButtons; ++i) {
    ui::Label& button = strip[i];
    const bool used = i <= s.PageCount;
    const StripLook look = StripButtonLook(s, i);
    Set(button.backColor, look.back);
    if (look.text) Set(button.foreColor, *look.text);
    Set(button.visible, used);
    if (used) Set(button.enabled, true);
  }
}

void ApplyPageKind(Program& p, std::int32_t kind) {
  Form1& form = p.Form1.get();
  const bool wide = kind == 1;
  ui::Picture& frame = wide ? form.Image3 : form.Image2;
  ui::Picture& away = wide ? form.Image2 : form.Image3;
  // Hide, place, then show: the two layouts never show mixed.
  Set(away.visible, false);
  Set(away.top, kFrameAway);
  if (wide)
    for (ui::Control* c : form.WordCardPanel()) Set(c->visible, false);
  Place(form.WB1, wide ? kWideBrowser : kCardBrowser);
  if (wide) {
    Place(frame, kWideFrame);
  } else {
    Set(frame.left, kCardFrameLeft);
    Set(frame.top, kCardFrameTop);
  }
  Set(frame.visible, true);
  if (!wide)
    for (ui::Control* c : form.WordCardPanel()) Set(c->visible, true);
  Set(form.WB1.visible, true);
}

}  // namespace quenlory::velmor
