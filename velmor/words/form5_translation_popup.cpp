#include "velmor/words/form5_translation_popup.h"

#include "platform/api/ui/design.h"
#include "velmor/shell/program.h"

namespace quenlory::velmor {

Form5::Form5(Program& program)
    : window(program.platform.toolkit, "Form5"), Label1(window.add<ui::Label>("Label1")), program_(program) {
  ui::Design(window, {.back = 0x00FFFFFF, .border = ui::WindowBorder::FixedDialog, .controlBox = false,
                      .showInTaskbar = false, .scale = ui::ScaleMode::Pixels, .left = 285, .top = 1665,
                      .width = 7560, .height = 810});
  // Designed one line high; it grows downwards to the translation's lines.
  ui::Design(Label1, {.left = 120, .top = 120, .width = 7320, .height = 255, .font = "Times New Roman",
                      .size = 11.25, .color = 0x00800000, .back = ui::BackStyle::Opaque, .backColor = 0x00FFFFFF,
                      .autoSize = true, .wordWrap = true, .caption = "Translation :"});
  window.onDeactivate = [this] { program_.Form5.unload(); };
}

void Form5::load() {
  Label1.fontName = program_.state.LanguageFont;
  Label1.fontSize = program_.state.FontSmallSize;
}

}  // namespace quenlory::velmor
