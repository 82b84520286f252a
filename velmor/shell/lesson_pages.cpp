#include "velmor/shell/lesson_pages.h"

#include <string>

#include "common/failures.h"
#include "common/text.h"
#include "velmor/arabic/shaping.h"
#include "velmor/shell/program_content.h"
#include "velmor/content/media_names.h"
#include "velmor/index/temp_page_cleanup.h"
#include "velmor/shell/companion_flags.h"
#include "velmor/shell/program.h"

namespace quenlory::velmor {

namespace {

void ShowPage(Program& p) {
  ProgramState& s = p.state;
  Form1& form = p.Form1.get();
  RefreshPageStrip(p);
  std::string page = FetchFile(p, s.PagePaths.at(s.CurrentPage));
  ApplyPageKind(p, s.PageKinds.at(s.CurrentPage));
  s.Navigating = true;
  CancelTempPageCleanup(p);
  // A page that does not decipher is a page that does not load.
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
  form.WB1.visible = false;
  form.Image2.visible = false;
  form.Image3.visible = false;
  form.Image2.top = 1000;
  form.Image3.top = 1000;
  const bool wide = kind == 1;
  if (wide) {
    form.WB1.move(72, 80, 713, 465);
    form.Image3.move(-8, 64, 804, 494);
    form.Image3.visible = true;
  } else {
    form.WB1.move(35, 75, 561, 478);
    form.Image2.move(2, 50);
    form.Image2.visible = true;
  }
  for (ui::Control* c : form.WordCardPanel()) c->visible = !wide;
  form.WB1.visible = true;
}

}  // namespace quenlory::velmor
