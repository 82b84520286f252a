#include "velmor/shell/form4_title_screen.h"

#include "platform/api/ui/design.h"
#include "velmor/shell/program.h"

namespace quenlory::velmor {

using ui::TwipsToPixels;

Form4::Form4(Program& program)
    : window(program.platform.toolkit, "Form4"),
      Frame1(window.add<ui::Frame>("Frame1")),
      Label8(window.add<ui::Label>("Label8", &Frame1)),
      Label9(window.add<ui::Label>("Label9", &Frame1)),
      program_(program) {
  window.windowState = ui::WindowState::Maximized;
  window.borderStyle = ui::WindowBorder::None;
  window.controlBox = false;
  window.showInTaskbar = false;
  window.backColor = 0x00FFC0C0;
  window.scaleMode = ui::ScaleMode::Pixels;

  Frame1.move(TwipsToPixels(120), TwipsToPixels(120), TwipsToPixels(11775), TwipsToPixels(8775));
  Frame1.borderStyle = ui::BorderStyle::None;
  Frame1.backColor = 0x007C636C;

  ui::Design(Label8, {.left = TwipsToPixels(1560), .top = TwipsToPixels(1800), .font = "Times New Roman",
                      .size = 18, .color = 0x00FFFFFF, .visible = false});
  ui::Design(Label9, {.left = TwipsToPixels(9360), .top = TwipsToPixels(1920), .font = "Times New Roman",
                      .size = 12, .color = 0x0026ECF7, .visible = false});
}

void Form4::load() {}

}  // namespace quenlory::velmor
