/*
 * Shows a sentence's translation in a window fitted to its text. The caller passes the text to
 * setCaption, which measures the label and then sizes and places the window from it and from
 * Form1's page browser. The measuring uses the font that load sets, so load has to come first.
 */
#include "velmor/words/form5_translation_popup.h"

#include "platform/api/ui/design.h"
#include "velmor/session/session.h"
#include "velmor/words/form1_lesson_window.h"

namespace quenlory::velmor {

Form5::Form5(Session& program)
    : window(program.platform.toolkit, "Form5"), Label1(window.add<ui::Label>("Label1")), program_(program) {
  ui::Design(window, {.back = 0x00FFFFFF,
                      .border = ui::WindowBorder::FixedDialog,
                      .controlBox = false,
                      .showInTaskbar = false,
                      .scale = ui::ScaleMode::Pixels,
                      .left = 285,
                      .top = 1665,
                      .width = 7560,
                      .height = 810});
  // Designed one line high; it grows downwards to the translation's lines.
  ui::Design(Label1, {.left = 120,
                      .top = 120,
                      .width = 7320,
                      .height = 255,
                      .font = "Times New Roman",
                      .size = 11.25,
                      .color = 0x00800000,
                      .back = ui::BackStyle::Opaque,
                      .backColor = 0x00FFFFFF,
                      .autoSize = true,
                      .wordWrap = true,
                      .caption = "Translation :"});
  // Goes through the Session's Form5, since this class's own unload does nothing.
  window.onDeactivate = [this] { program_.Form5.unload(); };
  window.onCloseRequest = window.onDeactivate;
}

void Form5::load() {
  Label1.fontName = program_.state.LanguageFont;
  Label1.fontSize = program_.state.FontSmallSize;
}

void Form5::setCaption(const std::string& text) {
  Label1.caption = text;
  Label1_Change();
}

void Form5::Label1_Change() {
  // One line at the text's width, or wrapped at kPopupTextWidth, growing downwards.
  Label1.wordWrap = false;
  Label1.autoSize = true;
  if (Label1.width > kPopupTextWidth) {
    // Auto-size is off while the width is fixed and returns once wrapping is on, so it then
    // adjusts the height.
    Label1.autoSize = false;
    Label1.width = kPopupTextWidth;
    Label1.wordWrap = true;
    Label1.autoSize = true;
  }
  Label1.move(5, 5);
  // The window's size and place are twips; the browser's are Form1's (screen) pixels.
  const ui::Browser& page = program_.Form1->WB1;
  // The label starts 5 pixels in, so 16 extra leave 11 beyond it: 448 pixels of text give a
  // 464-pixel window.
  window.width = (Label1.width + 16) * ui::TWIPS_PER_PIXEL;
  window.height = (Label1.height + 16) * ui::TWIPS_PER_PIXEL;
  // With the height above, the window's bottom stays 19 pixels (35 - 16) over the page's bottom
  // edge, so longer texts reach further up.
  window.top = (page.top + page.height - Label1.height - 35) * ui::TWIPS_PER_PIXEL;
  window.left = (page.left + 30) * ui::TWIPS_PER_PIXEL;
}

}  // namespace quenlory::velmor
