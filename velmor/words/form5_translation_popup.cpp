#include "velmor/words/form5_translation_popup.h"

#include "platform/api/ui/design.h"
#include "velmor/shell/program.h"

namespace quenlory::velmor {

Form5::Form5(Program& program)
    : window(program.platform.toolkit, "Form5"), Label1(window.add<ui::Label>("Label1")), program_(program) {
  ui::Design(window, {.back = 0x00FFFFFF, .border = ui::WindowBorder::FixedDialog, .controlBox = false,
                      .showInTaskbar = false, .scale = ui::ScaleMode::Pixels});
  window.left = 285;
  window.top = 1665;
  window.width = 7560;
  window.height = 810;
  ui::Design(Label1, {.left = ui::TwipsToPixels(120), .top = ui::TwipsToPixels(120),
                      .width = ui::TwipsToPixels(7320), .height = ui::TwipsToPixels(255),
                      .font = "Times New Roman", .size = 11.25, .color = 0x00800000,
                      .back = ui::BackStyle::Opaque, .wordWrap = true, .caption = "Translation :"});
  Label1.backColor = 0x00FFFFFF;
  Label1.autoSize = true;
  window.onDeactivate = [this] { program_.Form5.unload(); };
}

void Form5::load() {
  Label1.fontName = program_.state.LanguageFont;
  Label1.fontSize = program_.state.FontSmallSize;
}

}  // namespace quenlory::velmor
