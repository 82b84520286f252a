#include "velmor/index/form2_menu_window.h"

#include "platform/api/ui/design.h"
#include "velmor/session/product_captions.h"
#include "velmor/session/program_paths.h"
#include "velmor/session/session.h"

namespace quenlory::velmor {

Form2::Form2(Session& program)
    : window(program.platform.toolkit, "Form2"),
      Image2(window.add<ui::Picture>("Image2")),
      Picture1(window.add<ui::PictureBox>("Picture1")),
      Flash1(window.add<ui::Movie>("Flash1", &Picture1)),
      program_(program) {
  ui::Design(window, {.caption = kProductNameAnsi,
                      .back = 0x00CD9499,
                      .border = ui::WindowBorder::FixedDialog,
                      .state = ui::WindowState::Maximized,
                      .controlBox = false,
                      .showInTaskbar = false});

  ui::Design(Image2, {.left = 360,
                      .top = 75,
                      .width = 11565,
                      .height = 8760,
                      .picture = ProgramPath(program, "Data\\menu.jpg"),
                      .stretch = true});
  ui::Place(Picture1, 840, 420, 10540, 7935);
  Picture1.borderStyle = ui::BorderStyle::None;
  Picture1.backColor = 0x00CD9499;
  ui::Place(Flash1, -700, 0, 11895, 7875);

  Flash1.onFSCommand = [this](const std::string& command, const std::string&) { Flash1_FSCommand(command); };
  Image2.onClick = [this] { Image2_Click(); };
  // Closed from outside (Alt+F4): the movie's close.
  window.onCloseRequest = [this] { Flash1_FSCommand("close"); };
}

void Form2::load() {
  Flash1.movie = ProgramPath(program_, "Data\\New\\index.dll");
  Flash1.play();
}

void Form2::Flash1_FSCommand(const std::string& command) {
  // Other commands are ignored.
  if (command == "close") window.hide();
}

void Form2::Image2_Click() {
  Flash1.width = 11895;
  Flash1.height = 7875;
  Flash1.left = 700;
  Flash1.top = 0;
  Picture1.width = 10540;
  Picture1.height = 7935;
  Picture1.left = 840;
  Picture1.top = 420;
}

}  // namespace quenlory::velmor
