// The lesson window's design: its toolbar, page strip, browsers and word card.
#include "velmor/words/form1_lesson_window.h"

#include <array>

#include "platform/api/ui/design.h"
#include "velmor/session/product_captions.h"
#include "velmor/session/program_paths.h"
#include "velmor/session/session.h"
#include "velmor/shell/lesson_pages.h"
#include "velmor/words/card_captions.h"

namespace quenlory::velmor {

namespace {

constexpr ui::Colour kCardText = 0x00FFFFFF;

// The toolbar's tool tips, over its buttons from left to right.
constexpr std::array<const char*, 6> kToolTips = {"Print this page", "Next page",         "Key",
                                                  "Previous page",   "Table of Contents", "Exit"};

// A value label of the word card: centred, in the card's Arabic font.
ui::LabelDesign CardValue(int left, int top, int width, int height, double size) {
  return {.left = left,
          .top = top,
          .width = width,
          .height = height,
          .font = "a08",
          .size = size,
          .color = kCardText,
          .alignment = ui::Alignment::Center};
}

// A word-card row caption: right-aligned inside the card's frame, hidden
// until a page shows the card.
ui::LabelDesign RowCaption(int top) {
  return {.left = 10080,
          .top = top,
          .width = 1725,
          .height = 300,
          .font = "a05",
          .size = 12,
          .color = 0x0080FFFF,
          .alignment = ui::Alignment::Right,
          .visible = false};
}

}  // namespace

Form1::Form1(Session& program)
    : window(program.platform.toolkit, "Form1"),
      Image2(window.add<ui::Picture>("Image2")),
      Image3(window.add<ui::Picture>("Image3")),
      WB1(window.add<ui::Browser>("WB1")),
      F1(window.add<ui::Movie>("F1")),
      Label15(window, "Label15"),
      lblTitle(window.add<ui::Label>("lblTitle")),
      lblTitleEnglish(window.add<ui::Label>("lblTitleEnglish")),
      lblLesson(window, "lblLesson"),
      lblStatus(window.add<ui::Label>("lblStatus")),
      Label9(window.add<ui::Label>("Label9")),
      img9(window.add<ui::Picture>("img9")),
      Label1(window.add<ui::Label>("Label1")),
      Label2(window.add<ui::Label>("Label2")),
      Label14(window, "Label14"),
      Label6(window.add<ui::Label>("Label6")),
      Label7(window.add<ui::Label>("Label7")),
      Label8(window.add<ui::Label>("Label8")),
      Label10(window.add<ui::Label>("Label10")),
      Label3(window.add<ui::Label>("Label3")),
      Label4(window.add<ui::Label>("Label4")),
      Label5(window.add<ui::Label>("Label5")),
      Label11(window.add<ui::Label>("Label11")),
      Label12(window.add<ui::Label>("Label12")),
      Label13(window.add<ui::Label>("Label13")),
      Image1(window.add<ui::Picture>("Image1")),
      Timer1(window.add<ui::Timer>("Timer1")),
      Timer2(window.add<ui::Timer>("Timer2")),
      WB5(window.add<ui::Browser>("WB5")),
      mp1(window.add<ui::SoundPlayer>("mp1")),
      program_(program) {
  design();
  designWordCard();
  wireEvents();
}

void Form1::design() {
  ui::Design(window, {.caption = kProductNameAnsi,
                      .back = 0x007C636C,
                      .border = ui::WindowBorder::None,
                      .state = ui::WindowState::Maximized,
                      .controlBox = false,
                      .scale = ui::ScaleMode::Pixels});

  ui::Place(WB1, 360, 960, 8415, 6975);
  ui::Place(F1, 7200, -240, 5220, 1215);
  for (int i = 0; i < static_cast<int>(kToolTips.size()); ++i) {
    const bool last = i + 1 == static_cast<int>(kToolTips.size());
    ui::Design(Label15.design(i), {.left = 7560 + 720 * i,
                                   .top = 0,
                                   .width = last ? 855 : 735,
                                   .height = 735,
                                   .toolTip = kToolTips[static_cast<std::size_t>(i)]});
  }
  // Clear of the toolbar (the design's width reached under it), leaving the
  // room on its left to the other title (FitLessonTitles).
  ui::Design(lblTitle, {.left = 600,
                        .top = 0,
                        .width = kTitleRight - 600,
                        .height = 1035,
                        .font = "a02",
                        .size = 27.75,
                        .color = 0x004B162B,
                        .alignment = ui::Alignment::Right});
  ui::Design(lblTitleEnglish, {.left = 120, .top = 120, .font = "Times New Roman", .size = 18, .color = 0x003D5E0F});
  for (int i = 1; i <= kPageStripButtons; ++i) {
    ui::Design(lblLesson.design(i), {.left = 7920 - 240 * (i - 1),
                                     .top = 8640,
                                     .width = 195,
                                     .height = 195,
                                     .back = ui::BackStyle::Opaque,
                                     .backColor = kStripUnused,
                                     .alignment = ui::Alignment::Center,
                                     .visible = false,
                                     .caption = std::to_string(i)});
  }
  ui::Design(lblStatus, {.left = 9480,
                         .top = 8640,
                         .width = 2415,
                         .height = 255,
                         .color = 0x00000080,
                         .alignment = ui::Alignment::Center});
  ui::Design(Label9, {.left = 1200, .top = 840, .font = "Times New Roman", .size = 9.75, .color = 0x00400040});
  ui::Design(
      Image2,
      {.left = 240, .top = 9240, .width = 9405, .height = 7920, .picture = ProgramPath(program_, "Data\\frame1.jpg")});
  ui::Design(Image3, {.left = 480,
                      .top = 10320,
                      .width = 12060,
                      .height = 7410,
                      .picture = ProgramPath(program_, "Data\\frame2.jpg"),
                      .stretch = true});

  Timer1.interval = 500;
  Timer1.enabled = false;
  Timer2.interval = 1200;
  Timer2.enabled = true;
  ui::Place(WB5, 240, 30000, 8415, 6975);
  mp1.visible = false;
}

void Form1::designWordCard() {
  ui::Design(img9, {.left = 9480, .top = 720, .width = 2415, .height = 8175, .border = ui::BorderStyle::FixedSingle});
  ui::Design(Label1, {.left = 9480,
                      .top = 720,
                      .width = 2415,
                      .height = 375,
                      .font = "a02",
                      .size = 12,
                      .color = kCardText,
                      .alignment = ui::Alignment::Center});
  ui::LabelDesign headword = CardValue(9480, 1080, 2415, 855, 24);
  headword.color = 0x00000000;
  headword.back = ui::BackStyle::Opaque;
  headword.backColor = 0x00FFFFFF;
  headword.border = ui::BorderStyle::FixedSingle;
  ui::Design(Label2, headword);
  const std::array<card_captions::RowCaption, 4> rows = {card_captions::kWordTypeRow, card_captions::kNounRows[0],
                                                         card_captions::kNounRows[1], card_captions::kNounRows[2]};
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    ui::Design(Label14.design(i), {.left = 9600,
                                   .top = 2040 + 840 * i,
                                   .color = 0x00E0E0E0,
                                   .caption = rows[static_cast<std::size_t>(i)].english});
  }
  ui::Design(Label6, RowCaption(1920));
  ui::Design(Label7, RowCaption(2760));
  ui::Design(Label8, RowCaption(3600));
  ui::Design(Label10, RowCaption(4440));
  ui::Design(Label3, CardValue(9480, 2160, 2295, 855, 18));
  ui::Design(Label4, CardValue(9840, 3000, 1935, 855, 20.25));
  ui::Design(Label5, CardValue(9480, 3840, 2295, 855, 20.25));
  ui::Design(Label11, CardValue(9360, 4680, 2415, 855, 20.25));
  // Below the fourth form's glyphs (which reach 5400), above the picture.
  ui::Design(
      Label12,
      {.left = 9600, .top = 5400, .font = "Times New Roman", .size = 12, .color = kCardText, .caption = "Defenition"});
  ui::Design(Label13, {.left = 9480,
                       .top = 5700,
                       .width = 2295,
                       .height = 900,
                       .color = kCardText,
                       .alignment = ui::Alignment::Center,
                       .wordWrap = true});
  ui::Design(Image1, {.left = 9600,
                      .top = 6600,
                      .width = 2175,
                      .height = 2055,
                      .stretch = true,
                      .border = ui::BorderStyle::FixedSingle});
}

}  // namespace quenlory::velmor
