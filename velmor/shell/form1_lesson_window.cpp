#include "velmor/shell/form1_lesson_window.h"

#include "velmor/shell/program.h"

namespace quenlory::velmor {

namespace {
constexpr int px(int twips) { return twips / ui::TWIPS_PER_PIXEL; }
}  // namespace

Form1::Form1(Program& program)
    : window(program.platform.toolkit, "Form1"),
      lblTitleEnglish(window.add<ui::Label>("lblTitleEnglish")),
      Label9(window.add<ui::Label>("Label9")),
      Label12(window.add<ui::Label>("Label12")),
      Label13(window.add<ui::Label>("Label13")),
      program_(program) {
  window.windowState = ui::WindowState::Maximized;
  window.borderStyle = ui::WindowBorder::None;
  window.controlBox = false;
  window.backColor = 0x007C636C;
  window.scaleMode = ui::ScaleMode::Pixels;

  lblTitleEnglish.move(px(120), px(120));
  lblTitleEnglish.fontName = "Times New Roman";
  lblTitleEnglish.fontSize = 18;
  lblTitleEnglish.foreColor = 0x003D5E0F;
  lblTitleEnglish.backStyle = ui::BackStyle::Transparent;
  lblTitleEnglish.autoSize = true;

  Label9.move(px(1200), px(840));
  Label9.fontName = "Times New Roman";
  Label9.fontSize = 9.75;
  Label9.foreColor = 0x00400040;
  Label9.backStyle = ui::BackStyle::Transparent;
  Label9.autoSize = true;

  Label12.move(px(9600), px(5160));
  Label12.fontName = "Times New Roman";
  Label12.fontSize = 12;
  Label12.foreColor = 0x00FFFFFF;
  Label12.backStyle = ui::BackStyle::Transparent;
  Label12.autoSize = true;
  Label12.caption = "Defenition";

  Label13.move(px(9480), px(5520), px(2295), px(1095));
  Label13.foreColor = 0x00FFFFFF;
  Label13.backStyle = ui::BackStyle::Transparent;
  Label13.alignment = ui::Alignment::Center;
  Label13.wordWrap = true;
}

void Form1::load() { program_.state.PageWindowLoaded = true; }

void Form1::unload() { program_.state.PageWindowLoaded = false; }

}  // namespace quenlory::velmor
