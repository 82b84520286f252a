// The gallery: one window of every control kind on the Qt window layer.
//   gallery [--screenshot OUT.png] [--quit-after-ms N] [--quit-when-shown]
// With --screenshot it takes a picture of the programs' screen before it
// quits (after N ms, 1500 by default).
#include <cstring>
#include <string>

#include <QString>
#include <QTimer>

#include "platform/api/file_system.h"
#include "platform/api/ui/window.h"
#include "platform/qt/qt_first_expose.h"
#include "platform/qt/qt_runtime.h"
#include "platform/qt/qt_window.h"

namespace {

using namespace quenlory;

struct Options {
  QString screenshot;
  int quitAfterMs = -1;
  bool quitWhenShown = false;
};

Options ParseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--screenshot") == 0 && hasValue)
      o.screenshot = QString::fromLocal8Bit(argv[++i]);
    else if (std::strcmp(argv[i], "--quit-after-ms") == 0 && hasValue)
      o.quitAfterMs = QString(argv[++i]).toInt();
    else if (std::strcmp(argv[i], "--quit-when-shown") == 0)
      o.quitWhenShown = true;
  }
  if (!o.screenshot.isEmpty() && o.quitAfterMs < 0) o.quitAfterMs = 1500;
  return o;
}

ui::Label& AddLabel(ui::Window& w, const std::string& name, int left, int top, const std::string& font,
                    const std::string& caption) {
  ui::Label& l = w.add<ui::Label>(name);
  l.move(left, top, 240, 40);
  l.fontName = font;
  l.fontSize = 20.25;
  l.backStyle = ui::BackStyle::Transparent;
  l.caption = caption;
  return l;
}

}  // namespace

int main(int argc, char** argv) {
  qt::QtRuntime runtime(argc, argv);
  const Options options = ParseOptions(argc, argv);
  ui::Toolkit& tk = runtime.toolkit();
  platform::FileSystem& files = runtime.services().files;
  const std::string data = files.windowsPath(QUENLORY_GALLERY_DATA) + "\\";

  ui::Window form(tk, "Gallery");
  form.borderStyle = ui::WindowBorder::None;
  form.windowState = ui::WindowState::Maximized;
  form.scaleMode = ui::ScaleMode::Pixels;
  form.backColor = 0x00FFC0C0;

  // Captions: a course font (glyph codes), Wingdings marks, Windows-1256.
  AddLabel(form, "lblCourse", 10, 10, "a01", "\xC7\xC8\xCA \xE3\xD1");
  AddLabel(form, "lblMarks", 260, 10, "Wingdings", "\xFC \xFB");
  AddLabel(form, "lblArabic", 510, 10, "Times New Roman", "\xE3\xD1\xCD\xC8\xC7");
  ui::Label& plain = AddLabel(form, "lblPlain", 10, 60, "MS Sans Serif", "<b>stays literal</b>");
  plain.fontSize = 11.25;
  plain.backStyle = ui::BackStyle::Opaque;
  plain.backColor = 0x00C0FFFF;
  plain.borderStyle = ui::BorderStyle::FixedSingle;
  plain.alignment = ui::Alignment::Center;

  ui::Line& line = form.add<ui::Line>("lJoin");
  line.x1 = 260;
  line.y1 = 80;
  line.x2 = 490;
  line.y2 = 100;
  line.borderColor = 0x00004080;
  line.borderWidth = 3;

  ui::Picture& picture = form.add<ui::Picture>("Image1");
  picture.move(10, 110, 128, 96);
  picture.stretch = true;
  picture.borderStyle = ui::BorderStyle::FixedSingle;
  picture.picture = data + "picture.jpg";

  ui::PictureBox& box = form.add<ui::PictureBox>("Picture1");
  box.move(150, 110, 100, 60);
  box.backColor = 0x00FFFFFF;
  ui::Label& clipped = form.add<ui::Label>("lblClipped", &box);
  clipped.move(40, 30, 200, 60);
  clipped.caption = "clipped by its box";

  ui::Frame& frame = form.add<ui::Frame>("Frame1");
  frame.move(260, 110, 250, 100);
  frame.caption = "Frame";
  ui::CheckBox& check = form.add<ui::CheckBox>("Check1", &frame);
  check.move(10, 25, 200, 20);
  check.caption = "a check box";
  ui::CommandButton& button = form.add<ui::CommandButton>("Command1", &frame);
  button.move(10, 55, 100, 28);
  button.caption = "Command";

  ui::Label& ticks = AddLabel(form, "lblTicks", 520, 110, "MS Sans Serif", "timer: 0");
  ticks.fontSize = 11.25;
  ui::Timer& timer = form.add<ui::Timer>("Timer1");
  int count = 0;
  timer.onTimer = [&] { ticks.caption = "timer: " + std::to_string(++count); };
  timer.interval = 200;

  ui::FileListBox& list = form.add<ui::FileListBox>("File1");
  list.path = files.windowsPath(QUENLORY_GALLERY_DATA);
  std::string names = "files:";
  for (const std::string& n : list.items()) names += " " + n;
  ui::Label& listed = AddLabel(form, "lblFiles", 520, 150, "MS Sans Serif", names);
  listed.fontSize = 8.25;
  listed.wordWrap = true;
  listed.height = 60;

  ui::Browser& browser = form.add<ui::Browser>("WB1");
  browser.move(10, 230, 380, 250);
  browser.navigate2(data + "page.htm");

  ui::Label& command = AddLabel(form, "lblCommand", 400, 490, "MS Sans Serif", "movie command: none");
  command.fontSize = 11.25;
  ui::Movie& movie = form.add<ui::Movie>("Flash1");
  movie.move(400, 230, 200, 80);
  movie.movie = data + "movie.svg";
  movie.onFSCommand = [&](const std::string& c, const std::string&) { command.caption = "movie command: " + c; };
  movie.play();

  form.add<ui::SoundPlayer>("mp1");

  form.show();
  if (options.quitWhenShown)
    if (auto* peer = dynamic_cast<qt::QtWindowPeer*>(&form.peer()); peer && peer->widget())
      qt::QuitWhenExposed(*peer->widget());
  if (options.quitAfterMs >= 0) {
    QTimer::singleShot(options.quitAfterMs, [&] {
      if (!options.screenshot.isEmpty()) runtime.grabScreen().save(options.screenshot);
      tk.endProgram();
    });
  }
  return runtime.exec();
}
