#include "velmor/shell/lesson_pages.h"

#include <string>

#include "common/text.h"
#include "velmor/arabic/shaping.h"
#include "velmor/shell/program_content.h"
#include "velmor/content/media_names.h"
#include "velmor/shell/companion_flags.h"
#include "velmor/shell/program.h"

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

// Whether the window already shows the layout of a wide (or a card) page.
bool LaidOutFor(Form1& form, bool wide) {
  ui::Picture& frame = wide ? form.Image3 : form.Image2;
  ui::Picture& away = wide ? form.Image2 : form.Image3;
  const bool frameInPlace =
      wide ? At(frame, kWideFrame) : frame.left == kCardFrameLeft && frame.top == kCardFrameTop;
  if (!form.WB1.visible || !At(form.WB1, wide ? kWideBrowser : kCardBrowser)) return false;
  if (!frame.visible || !frameInPlace || away.visible || away.top != kFrameAway) return false;
  for (const ui::Control* c : form.WordCardPanel())
    if (c->visible != !wide) return false;
  return true;
}

void ShowPage(Program& p) {
  ProgramState& s = p.state;
  Form1& form = p.Form1.get();
  RefreshPageStrip(p);
  std::string page = FetchFile(p, s.PagePaths.at(s.CurrentPage));
  ApplyPageKind(p, s.PageKinds.at(s.CurrentPage));
  s.Navigating = true;
  DecodePage(p, EncipheredPageOf(page), 0);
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

void RefreshPageStrip(Program& p) {
  const ProgramState& s = p.state;
  ui::ControlArray<ui::Label>& strip = p.Form1->lblLesson;
  for (int i = 1; i <= kPageStripButtons; ++i) {
    strip[i].visible = false;
    strip[i].backColor = kStripUnused;
  }
  for (int i = 1; i <= s.PageCount && i <= kPageStripButtons; ++i) {
    ui::Label& button = strip[i];
    const std::string path = common::ToLowerAscii(s.PagePaths.at(static_cast<std::size_t>(i)));
    if (path.find("_n") != std::string::npos) {
      button.backColor = kStripExplanation;
      button.foreColor = kWhite;
    } else if (path.find("_q") != std::string::npos) {
      button.backColor = kWhite;
      button.foreColor = kBlack;
    } else {
      button.backColor = kStripOther;
      button.foreColor = kWhite;
    }
    button.visible = true;
    button.enabled = true;
  }
  if (s.CurrentPage >= 1 && s.CurrentPage <= kPageStripButtons) {
    strip[s.CurrentPage].backColor = kStripCurrent;
    strip[s.CurrentPage].foreColor = kWhite;
  }
}

void ApplyPageKind(Program& p, std::int32_t kind) {
  Form1& form = p.Form1.get();
  const bool wide = kind == 1;
  // The page before had the same kind: hiding, moving and showing the same
  // controls again would only cost the page step its time.
  if (LaidOutFor(form, wide)) return;
  form.WB1.visible = false;
  form.Image2.visible = false;
  form.Image3.visible = false;
  form.Image2.top = kFrameAway;
  form.Image3.top = kFrameAway;
  if (wide) {
    form.WB1.move(kWideBrowser.left, kWideBrowser.top, kWideBrowser.width, kWideBrowser.height);
    form.Image3.move(kWideFrame.left, kWideFrame.top, kWideFrame.width, kWideFrame.height);
    form.Image3.visible = true;
  } else {
    form.WB1.move(kCardBrowser.left, kCardBrowser.top, kCardBrowser.width, kCardBrowser.height);
    form.Image2.move(kCardFrameLeft, kCardFrameTop);
    form.Image2.visible = true;
  }
  for (ui::Control* c : form.WordCardPanel()) c->visible = !wide;
  form.WB1.visible = true;
}

}  // namespace quenlory::velmor
