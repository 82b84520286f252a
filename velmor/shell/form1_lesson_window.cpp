#include "velmor/shell/form1_lesson_window.h"

#include "platform/api/ui/design.h"
#include "velmor/shell/program.h"

namespace quenlory::velmor {

using ui::TwipsToPixels;

Form1::Form1(Program& program)
    : window(program.platform.toolkit, "Form1"),
      lblTitleEnglish(window.add<ui::Label>("lblTitleEnglish")),
      lblStatus(window.add<ui::Label>("lblStatus")),
      Label9(window.add<ui::Label>("Label9")),
      Label12(window.add<ui::Label>("Label12")),
      Label13(window.add<ui::Label>("Label13")),
      program_(program) {
  window.windowState = ui::WindowState::Maximized;
  window.borderStyle = ui::WindowBorder::None;
  window.controlBox = false;
  window.backColor = 0x007C636C;
  window.scaleMode = ui::ScaleMode::Pixels;

  ui::Design(lblTitleEnglish, {.left = TwipsToPixels(120), .top = TwipsToPixels(120), .font = "Times New Roman",
                               .size = 18, .color = 0x003D5E0F});
  ui::Design(lblStatus, {.left = TwipsToPixels(9480), .top = TwipsToPixels(8640), .width = TwipsToPixels(2415),
                         .height = TwipsToPixels(255), .color = 0x00000080, .alignment = ui::Alignment::Center});
  ui::Design(Label9, {.left = TwipsToPixels(1200), .top = TwipsToPixels(840), .font = "Times New Roman",
                      .size = 9.75, .color = 0x00400040});
  ui::Design(Label12, {.left = TwipsToPixels(9600), .top = TwipsToPixels(5160), .font = "Times New Roman",
                       .size = 12, .color = 0x00FFFFFF, .caption = "Defenition"});
  ui::Design(Label13, {.left = TwipsToPixels(9480), .top = TwipsToPixels(5520), .width = TwipsToPixels(2295),
                       .height = TwipsToPixels(1095), .color = 0x00FFFFFF, .alignment = ui::Alignment::Center,
                       .wordWrap = true});
}

void Form1::load() { program_.state.PageWindowLoaded = true; }

void Form1::unload() { program_.state.PageWindowLoaded = false; }

}  // namespace quenlory::velmor
