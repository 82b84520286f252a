// Form5, the translation popup: a small caption-less window over the lower
// left corner of the page that shows a sentence's translation, sized to it.
#pragma once

#include <string>

#include "platform/api/ui/window.h"

namespace quenlory::velmor {

struct Session;

// The widest the popup's text runs on one line, in pixels; longer texts wrap.
inline constexpr int kPopupTextWidth = 448;

class Form5 {
 public:
  explicit Form5(Session& program);
  void load();
  void unload() {}

  // Sets Label1's caption; the popup then fits and places itself.
  void setCaption(const std::string& text);
  void Label1_Change();

  ui::Window window;
  ui::Label& Label1;

 private:
  Session& program_;
};

}  // namespace quenlory::velmor
