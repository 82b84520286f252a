/*
 * Builds one window holding the gallery's controls, all inside the constructor. Each control is
 * added to form_, which hands back a reference, and its properties are then set on that reference.
 * After construction two callbacks keep working: the timer rewrites one label and the movie's
 * commands rewrite another. Both hold references to labels of form_, and the timer's also holds
 * `this`, so the object must stay where it was built. Showing the window is left to the caller.
 */
#include "tools/gallery/gallery_window.h"

namespace quenlory::gallery {
namespace {

// Gives every caption the same 240 by 40 box, size 20.25 and transparent back; callers that need
// another look change the returned label afterwards.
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

// The word "kitab" (book) in the course font's glyph codes, as the shaper
// gives them (`zuq shape --ansi`): the gallery draws it without the shaper.
constexpr char kKitabGlyphCodes[] = "\x44\x43\x4D\xEB";

}  // namespace

GalleryWindow::GalleryWindow(ui::Toolkit& toolkit, const std::string& dataFolder) : form_(toolkit, "Gallery") {
  // The controls that open a single file get this prefix with its backslash, while the file list
  // below takes the bare folder.
  const std::string data = dataFolder + "\\";
  form_.borderStyle = ui::WindowBorder::None;
  form_.windowState = ui::WindowState::Maximized;
  form_.scaleMode = ui::ScaleMode::Pixels;
  form_.backColor = 0x00FFC0C0;

  // Captions: a course font (glyph codes), Wingdings marks, Windows-1256.
  courseCaption_ = &AddLabel(form_, "lblCourse", 10, 10, "a01", kKitabGlyphCodes);
  AddLabel(form_, "lblMarks", 260, 10, "Wingdings", "\xFC \xFB");
  AddLabel(form_, "lblArabic", 510, 10, "Times New Roman", "\xE3\xD1\xCD\xC8\xC7");
  // The tags belong to the caption's text and should appear on screen as typed. The opaque back
  // replaces the helper's transparent one so that backColor can show.
  ui::Label& plain = AddLabel(form_, "lblPlain", 10, 60, "MS Sans Serif", "<b>stays literal</b>");
  plain.fontSize = 11.25;
  plain.backStyle = ui::BackStyle::Opaque;
  plain.backColor = 0x00C0FFFF;
  plain.borderStyle = ui::BorderStyle::FixedSingle;
  plain.alignment = ui::Alignment::Center;

  ui::Line& line = form_.add<ui::Line>("lJoin");
  line.x1 = 260;
  line.y1 = 80;
  line.x2 = 490;
  line.y2 = 100;
  line.borderColor = 0x00004080;
  line.borderWidth = 3;

  ui::Picture& picture = form_.add<ui::Picture>("Image1");
  picture.move(10, 110, 128, 96);
  picture.stretch = true;
  picture.borderStyle = ui::BorderStyle::FixedSingle;
  picture.picture = data + "picture.jpg";

  ui::PictureBox& box = form_.add<ui::PictureBox>("Picture1");
  box.move(150, 110, 100, 60);
  box.backColor = 0x00FFFFFF;
  // A child of the box, placed from the box's corner. It reaches 40 + 200 = 240 across and 30 + 60
  // = 90 down, past the box's 100 by 60, so the overhang has to be cut off.
  ui::Label& clipped = form_.add<ui::Label>("lblClipped", &box);
  clipped.move(40, 30, 200, 60);
  clipped.caption = "clipped by its box";

  ui::Frame& frame = form_.add<ui::Frame>("Frame1");
  frame.move(260, 110, 250, 100);
  frame.caption = "Frame";
  ui::CheckBox& check = form_.add<ui::CheckBox>("Check1", &frame);
  check.move(10, 25, 200, 20);
  check.caption = "a check box";
  ui::CommandButton& button = form_.add<ui::CommandButton>("Command1", &frame);
  button.move(10, 55, 100, 28);
  button.caption = "Command";

  ui::Label& ticks = AddLabel(form_, "lblTicks", 520, 110, "MS Sans Serif", "timer: 0");
  ticks.fontSize = 11.25;
  ui::Timer& timer = form_.add<ui::Timer>("Timer1");
  // The count is raised before it is shown, so the first tick reads "timer: 1". The count is a
  // member because it must outlive the constructor.
  timer.onTimer = [this, &ticks] { ticks.caption = "timer: " + std::to_string(++ticks_); };
  timer.interval = 200;

  ui::FileListBox& list = form_.add<ui::FileListBox>("File1");
  list.path = dataFolder;
  std::string names = "files:";
  // The list is read once, here; files added to the folder later do not appear in the label.
  for (const std::string& n : list.items()) names += " " + n;
  ui::Label& listed = AddLabel(form_, "lblFiles", 520, 150, "MS Sans Serif", names);
  listed.fontSize = 8.25;
  listed.wordWrap = true;
  listed.height = 60;

  ui::Browser& browser = form_.add<ui::Browser>("WB1");
  browser.move(10, 230, 380, 250);
  browser.navigate2(data + "page.htm");

  ui::Label& command = AddLabel(form_, "lblCommand", 400, 490, "MS Sans Serif", "movie command: none");
  command.fontSize = 11.25;
  ui::Movie& movie = form_.add<ui::Movie>("Flash1");
  movie.move(400, 230, 200, 80);
  movie.movie = data + "movie.svg";
  // Set before play() so that a command sent as soon as the movie starts finds its handler. The
  // command's second argument is not shown.
  movie.onFSCommand = [&command](const std::string& c, const std::string&) { command.caption = "movie command: " + c; };
  movie.play();

  form_.add<ui::SoundPlayer>("mp1");
}

}  // namespace quenlory::gallery
