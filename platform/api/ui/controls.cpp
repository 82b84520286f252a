/*
 * Implements the controls as stores of property values with an optional backend peer behind each.
 * A property write arrives at Control::propertyWritten, which lets the control adjust itself and
 * then tells the peer; commands such as play or drag go straight to the peer and do nothing
 * without one. The copyFrom methods give a run-time array element the settings of another control
 * through the same property writes. Labels and file lists do more: a label measures its text
 * through the window's toolkit to size itself, and a file list reads the folder on each request.
 */
#include "platform/api/ui/controls.h"

#include <algorithm>
#include <cstdio>

#include "platform/api/file_system.h"
#include "platform/api/ui/toolkit.h"
#include "platform/api/ui/window.h"

namespace quenlory::ui {

// Raise passes null when the thrown object is not a std::exception, and %s needs a real string, so
// a fixed text takes its place.
void ReportHandlerFailure(const char* what) noexcept {
  std::fprintf(stderr, "quenlory: an event handler failed: %s\n", what ? what : "(not a standard exception)");
}

// The enumerator's value is the index, so the table has to stay in the order of Prop: value 0
// gives "Caption". A value past the table's end gives "?" instead of reading beyond it.
const char* PropName(Prop p) {
  static constexpr const char* names[] = {"Caption",     "FontName",      "FontSize",    "FontBold",  "ForeColor",
                                          "BackColor",   "BackStyle",     "BorderStyle", "Alignment", "AutoSize",
                                          "WordWrap",    "DragMode",      "Tag",         "Visible",   "Enabled",
                                          "Left",        "Top",           "Width",       "Height",    "ToolTip",
                                          "Picture",     "Stretch",       "X1",          "Y1",        "X2",
                                          "Y2",          "BorderWidth",   "Interval",    "Value",     "Path",
                                          "Hidden",      "System",        "Movie",       "Loop",      "Menu",
                                          "WindowState", "ShowInTaskbar", "ControlBox",  "ScaleMode", "TakesFocus",
                                          "Transparent", "ChosenCommand"};
  const auto i = static_cast<std::size_t>(p);
  return i < std::size(names) ? names[i] : "?";
}

bool IsWindowed(ControlKind k) { return k == ControlKind::Browser || k == ControlKind::Movie; }

bool TakesDrops(ControlKind k) { return k == ControlKind::Label || k == ControlKind::Picture; }

// The window and container are kept as plain pointers and not owned. There is no peer until
// attachPeer is called.
Control::Control(Window& window, ControlKind kind, std::string name, int index, Control* container)
    : window_(&window), kind_(kind), name_(std::move(name)), index_(index), container_(container) {}

Control::~Control() = default;

std::string Control::displayName() const { return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")"; }

void Control::move(int newLeft, int newTop) {
  left = newLeft;
  top = newTop;
}

void Control::move(int newLeft, int newTop, int newWidth, int newHeight) {
  move(newLeft, newTop);
  width = newWidth;
  height = newHeight;
}

void Control::refresh() {
  if (peer_) peer_->refreshNow();
}

void Control::setFocus() {
  if (peer_) peer_->setFocus();
}

void Control::bringToFront() { window_->bringToFront(*this); }

// The control's own reaction comes first, so the peer hears of the write when dependent values are
// already settled. For an auto-sized label, a new caption sets width and height inside afterWrite,
// and only then is the peer told of the caption.
void Control::propertyWritten(Prop p) {
  afterWrite(p);
  if (peer_) peer_->propertyWritten(p);
}

// Copies values only; the name, index, container and peer remain those of this control.
void Control::copyCommonFrom(const Control& other) {
  left = other.left.get();
  top = other.top.get();
  width = other.width.get();
  height = other.height.get();
  visible = other.visible.get();
  enabled = other.enabled.get();
  tag = other.tag.get();
}

void Label::copyFrom(const Label& other) {
  copyCommonFrom(other);
  fontName = other.fontName.get();
  fontSize = other.fontSize.get();
  fontBold = other.fontBold.get();
  foreColor = other.foreColor.get();
  backColor = other.backColor.get();
  backStyle = other.backStyle.get();
  borderStyle = other.borderStyle.get();
  alignment = other.alignment.get();
  wordWrap = other.wordWrap.get();
  dragMode = other.dragMode.get();
  toolTip = other.toolTip.get();
  // Comes after the font, border and wrap settings, so a label that was not auto-sized until now
  // measures nothing while those are copied. The caption follows, and its write fits the label to
  // the final text.
  autoSize = other.autoSize.get();
  caption = other.caption.get();
}

void Label::drag(DragAction action) {
  if (peer()) peer()->drag(action);
}

// Width and Height are not among the properties that cause a fit, so the writes made below come
// back here and return at once instead of recursing.
void Label::afterWrite(Prop p) {
  if (!autoSize.get()) return;
  if (p != Prop::Caption && p != Prop::FontName && p != Prop::FontSize && p != Prop::FontBold && p != Prop::AutoSize &&
      p != Prop::BorderStyle && p != Prop::WordWrap)
    return;
  Toolkit& tk = window().toolkit();
  const FontSpec font{fontName.get(), fontSize.get(), fontBold.get()};
  // A bordered label keeps a pixel of border on each side.
  const int border = borderStyle.get() == BorderStyle::FixedSingle ? 2 : 0;
  // Example: with a border and a width of 100 pixels, text wraps at 98. The lower bound of 1 keeps
  // a very narrow label from passing 0, the value the unwrapped case below uses, or a negative
  // width.
  if (wordWrap.get()) {
    // With word wrap the width stays and the label grows downwards.
    const int wrapWidth = std::max(1, window().toPixels(width.get()) - border);
    height = window().toScale(tk.textBlockHeightPixels(font, caption.get(), wrapWidth) + border);
    return;
  }
  // Measured in pixels, then converted to the window's scale units: bordered text 40 pixels wide
  // gives toScale(42).
  width = window().toScale(tk.textWidthPixels(font, caption.get()) + border);
  height = window().toScale(tk.textBlockHeightPixels(font, caption.get(), 0) + border);
}

void Line::copyFrom(const Line& other) {
  copyCommonFrom(other);
  x1 = other.x1.get();
  y1 = other.y1.get();
  x2 = other.x2.get();
  y2 = other.y2.get();
  borderColor = other.borderColor.get();
  borderWidth = other.borderWidth.get();
}

void Picture::copyFrom(const Picture& other) {
  copyCommonFrom(other);
  stretch = other.stretch.get();
  borderStyle = other.borderStyle.get();
  picture = other.picture.get();
}

void PictureBox::copyFrom(const PictureBox& other) {
  copyCommonFrom(other);
  backColor = other.backColor.get();
  borderStyle = other.borderStyle.get();
  picture = other.picture.get();
}

void Frame::copyFrom(const Frame& other) {
  copyCommonFrom(other);
  backColor = other.backColor.get();
  borderStyle = other.borderStyle.get();
  caption = other.caption.get();
}

void Timer::copyFrom(const Timer& other) {
  copyCommonFrom(other);
  interval = other.interval.get();
}

void FileListBox::copyFrom(const FileListBox& other) {
  copyCommonFrom(other);
  hidden = other.hidden.get();
  system = other.system.get();
  // Written last, so a peer told of the new path already finds both filters in place.
  path = other.path.get();
}

void CheckBox::copyFrom(const CheckBox& other) {
  copyCommonFrom(other);
  backColor = other.backColor.get();
  caption = other.caption.get();
  value = other.value.get();
}

void CommandButton::copyFrom(const CommandButton& other) {
  copyCommonFrom(other);
  caption = other.caption.get();
}

void Movie::copyFrom(const Movie& other) {
  copyCommonFrom(other);
  loop = other.loop.get();
  menu = other.menu.get();
  backgroundColor = other.backgroundColor.get();
  movie = other.movie.get();
}

// Nothing is cached, and the order of listFiles is kept. A file that is both hidden and system is
// listed only when both properties are on.
std::vector<std::string> FileListBox::items() const {
  platform::FileSystem& fs = window().toolkit().fileSystem();
  std::vector<std::string> names = fs.listFiles(path.get());
  std::string folder = path.get();
  // A drive root such as "C:\" already ends in a backslash and must not get a second one.
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  std::erase_if(names, [&](const std::string& n) {
    const auto a = fs.attributes(folder + n);
    // The file may have gone between the listing and this query; it is then left out.
    if (!a) return true;
    return (a->hidden && !hidden.get()) || (a->system && !system.get());
  });
  return names;
}

// The address is remembered even without a peer. The cast is unchecked, so the peer attached to a
// browser must be a BrowserPeer; the movie and sound methods below rely on their own peer types in
// the same way.
void Browser::navigate2(const std::string& url) {
  lastNavigation_ = url;
  if (auto* p = static_cast<BrowserPeer*>(peer())) p->navigate(url);
}

void Movie::play() {
  if (auto* p = static_cast<MoviePeer*>(peer())) p->play();
}

// Without a peer the answer is std::nullopt, which callers must tell apart from a state number.
std::optional<int> Movie::readyState() const {
  auto* p = static_cast<MoviePeer*>(peer());
  return p ? p->readyState() : std::nullopt;
}

void SoundPlayer::open(const std::string& path) {
  fileName_ = path;
  if (auto* p = static_cast<SoundPeer*>(peer())) p->open(path);
}

void SoundPlayer::stop() {
  if (auto* p = static_cast<SoundPeer*>(peer())) p->stop();
}

}  // namespace quenlory::ui
