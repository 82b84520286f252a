/*
 * Builds the installer window and connects it to the installation. The constructor creates the
 * controls, lays them out, sets their starting state and binds the buttons, the check box and the
 * timers to free functions that take the Installer; what a click or tick does is decided there.
 * Those handlers hold the Installer by reference, so it must outlive the window's events. Both
 * timers start switched off and are enabled by the installation once the files are copied.
 */
#include "setup/form1_installer_window.h"

#include <algorithm>

#include "platform/api/ui/design.h"
#include "setup/installation.h"
#include "setup/installer.h"

namespace quenlory::setup {

namespace {

constexpr ui::Colour kWindowBack = 0x00FFFFFF;

}  // namespace

// The controls are references into the window that adds them, so window must stay the first member
// declared: members are initialised in the order of the class, not of this list.
Form1::Form1(Installer& installer)
    : window(installer.platform.toolkit, "Form1"),
      Label1(window.add<ui::Label>("Label1")),
      Label3(window.add<ui::Label>("Label3")),
      Label2(window.add<ui::Label>("Label2")),
      Label4(window.add<ui::Label>("Label4")),
      Label5(window.add<ui::Label>("Label5")),
      Line1(window, "Line1"),
      Check1(window.add<ui::CheckBox>("Check1")),
      Command1(window.add<ui::CommandButton>("Command1")),
      Command2(window.add<ui::CommandButton>("Command2")),
      Timer1(window.add<ui::Timer>("Timer1")),
      Timer2(window.add<ui::Timer>("Timer2")),
      File1(window.add<ui::FileListBox>("File1")) {
  ui::Design(window, {.caption = "ZuQ Installation Wizard",
                      .back = kWindowBack,
                      .border = ui::WindowBorder::FixedSingle,
                      .controlBox = false,
                      .scale = ui::ScaleMode::Pixels,
                      .width = 4620,
                      .height = 2130});
  // Centred on the screen, as the other programs' windows lie on it.
  platform::Display& display = installer.platform.display;
  // Positions are in twips, so the screen's pixels are converted first. At 15 twips to the pixel,
  // 1024 pixels are 15360 twips, and left is (15360 - 4620) / 2 = 5370. On a screen smaller than
  // the window, max keeps the top left corner visible.
  window.left = std::max(0, (display.screenWidthPixels() * ui::TWIPS_PER_PIXEL - window.width) / 2);
  window.top = std::max(0, (display.screenHeightPixels() * ui::TWIPS_PER_PIXEL - window.height) / 2);

  // The band is wider than the window's 4620, so it reaches the right edge.
  ui::Design(Label1, {.width = 5175, .height = 495, .back = ui::BackStyle::Opaque, .backColor = 0x00D38C63});
  ui::Design(Label3, {.left = 240,
                      .top = 120,
                      .font = "Times New Roman",
                      .size = 11.25,
                      .bold = true,
                      .color = 0x00C0FFC0,
                      .caption = "Tavenmoor 4 Installation"});
  ui::Design(Label2, {.left = 360, .top = 720, .color = 0x00808000});
  ui::Design(Label4, {.left = 720, .top = 1080, .color = 0x00808080});
  // The caption breaks the separator: it lies over the lines' left end on
  // the window's own colour.
  ui::Design(Label5, {.left = 120,
                      .top = 1425,
                      .font = "Times New Roman",
                      .size = 9.75,
                      .color = 0x00C0C0C0,
                      .back = ui::BackStyle::Opaque,
                      .backColor = kWindowBack,
                      .caption = " InstallShield  "});
  designLines();
  Label5.bringToFront();

  ui::Place(Check1, 120, 1800, 2415, 255);
  Check1.caption = "Run Tavenmoor 4";
  // Ticked from the start but hidden until ShowFinished. Leave tests both, so leaving before the
  // end does not start the program.
  Check1.value = 1;
  Check1.visible = false;
  // A gap between the two buttons, which the design had touching.
  ui::Place(Command1, 2640, 1680, 855, 375);
  Command1.caption = "Install";
  ui::Place(Command2, 3600, 1680, 855, 375);
  Command2.caption = "Exit";
  Timer1.enabled = false;
  // Timer1Tick acts on neither of its two steps while the tag is this one.
  Timer1.tag = kIdle;
  Timer2.enabled = false;
  // Out of sight: the list only enumerates.
  ui::Place(File1, -3000, 0, 1215, 450);
  // Hidden and system files are listed as well, so that they too are copied or logged as left out.
  File1.hidden = true;
  File1.system = true;

  Command1.onClick = [&installer] { Install(installer); };
  Command2.onClick = [&installer] { Leave(installer); };
  Check1.onClick = [&installer] { Check1Click(installer); };
  Timer1.onTimer = [&installer] { Timer1Tick(installer); };
  Timer2.onTimer = [&installer] { Timer2Tick(installer); };
}

void Form1::designLines() {
  static constexpr ui::LineDesign kLines[] = {{.x1 = 840, .y1 = 1560, .x2 = 4440, .y2 = 1560, .color = 0x00E0E0E0},
                                              {.x1 = 840, .y1 = 1545, .x2 = 4440, .y2 = 1545, .color = 0x00C0C0C0}};
  for (int i = 0; i < 2; ++i) ui::Design(Line1.design(i), kLines[static_cast<std::size_t>(i)]);
}

void Form1::load() {
  Label4.caption = "";
  Label2.caption = "";
}

}  // namespace quenlory::setup
