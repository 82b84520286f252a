#include "velmor/index/lesson_titles.h"

#include "velmor/session/session.h"
#include "velmor/words/form1_lesson_window.h"

namespace quenlory::velmor {

namespace {

constexpr int kTitleGapPixels = 10;  // between the two titles' texts
constexpr double kSizeStep = 0.75;
constexpr char kCut[] = "...";

int WidthOf(ui::Toolkit& toolkit, const ui::Label& label, double size, const std::string& text) {
  return toolkit.textWidthPixels({label.fontName.get(), size, label.fontBold.get()}, text);
}

// The words of `text` from the start that fit in `room` with the cut mark
// after them; the mark alone when not even the first word does.
std::string CutAtWordEnd(ui::Toolkit& toolkit, const ui::Label& label, double size, const std::string& text, int room) {
  std::string best = kCut;
  for (std::size_t end = text.find(' '); end != std::string::npos; end = text.find(' ', end + 1)) {
    const std::string candidate = text.substr(0, end) + kCut;
    if (WidthOf(toolkit, label, size, candidate) > room) break;
    best = candidate;
  }
  return best;
}

}  // namespace

void FitLessonTitles(Session& p, const std::string& title) {
  Form1& form = p.Form1.get();
  ui::Toolkit& toolkit = p.platform.toolkit;
  ui::Label& arabic = form.lblTitle;
  ui::Label& english = form.lblTitleEnglish;
  // Form1 measures in pixels; the Arabic title's text ends at its label's right edge.
  const int arabicText = WidthOf(toolkit, arabic, arabic.fontSize.get(), arabic.caption.get());
  const int room = arabic.left.get() + arabic.width.get() - arabicText - kTitleGapPixels - english.left.get();
  double size = p.state.FontSize > 0 ? p.state.FontSize : english.fontSize.get();
  while (size - kSizeStep >= kSmallestTitleSize && WidthOf(toolkit, english, size, title) > room) size -= kSizeStep;
  english.fontSize = size;
  english.caption = WidthOf(toolkit, english, size, title) <= room ? title
                                                                   : CutAtWordEnd(toolkit, english, size, title, room);
}

}  // namespace quenlory::velmor
