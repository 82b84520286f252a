#include "velmor/shell/form4_title_screen.h"

#include "velmor/shell/program.h"

namespace quenlory::velmor {

namespace {
constexpr int px(int twips) { return twips / ui::TWIPS_PER_PIXEL; }
}  // namespace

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

  Frame1.move(px(120), px(120), px(11775), px(8775));
  Frame1.borderStyle = ui::BorderStyle::None;
  Frame1.backColor = 0x007C636C;

  Label8.move(px(1560), px(1800));
  Label8.fontName = "Times New Roman";
  Label8.fontSize = 18;
  Label8.foreColor = 0x00FFFFFF;
  Label8.backStyle = ui::BackStyle::Transparent;
  Label8.autoSize = true;
  Label8.visible = false;

  Label9.move(px(9360), px(1920));
  Label9.fontName = "Times New Roman";
  Label9.fontSize = 12;
  Label9.foreColor = 0x0026ECF7;
  Label9.backStyle = ui::BackStyle::Transparent;
  Label9.autoSize = true;
  Label9.visible = false;
}

void Form4::load() {}

}  // namespace quenlory::velmor
