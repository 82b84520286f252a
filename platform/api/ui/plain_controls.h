// The controls whose peers only draw them and pass the user's input on:
// labels, lines, pictures, picture boxes, frames, the timer, the file list
// box, check boxes and command buttons.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/api/ui/control.h"

namespace quenlory::ui {

class Label : public Control {
 public:
  Label(Window& w, std::string name, int index = -1, Control* container = nullptr)
      : Control(w, ControlKind::Label, std::move(name), index, container) {}
  void copyFrom(const Label& other);

  Property<std::string> caption{*this, Prop::Caption};
  Property<std::string> fontName{*this, Prop::FontName, "MS Sans Serif"};
  Property<double> fontSize{*this, Prop::FontSize, 8.25};
  Property<bool> fontBold{*this, Prop::FontBold};
  Property<Colour> foreColor{*this, Prop::ForeColor, 0x00000000};
  Property<Colour> backColor{*this, Prop::BackColor, 0x00C0C0C0};
  Property<BackStyle> backStyle{*this, Prop::BackStyle, BackStyle::Opaque};
  Property<BorderStyle> borderStyle{*this, Prop::BorderStyle, BorderStyle::None};
  Property<Alignment> alignment{*this, Prop::Alignment, Alignment::Left};
  Property<bool> autoSize{*this, Prop::AutoSize};
  Property<bool> wordWrap{*this, Prop::WordWrap};
  Property<DragMode> dragMode{*this, Prop::DragMode, DragMode::Manual};
  Property<std::string> toolTip{*this, Prop::ToolTip};

  // Begins, ends (drops at the pointer) or cancels a manual-mode label's
  // drag; an automatic-mode label drags by itself.
  void drag(DragAction action = DragAction::Begin);

  std::function<void()> onClick;
  // Manual drag mode only: a button pressed over the label.
  std::function<void(MouseButton button, int x, int y)> onMouseDown;
  std::function<void(int x, int y)> onMouseMove;
  std::function<void(Control& source, int x, int y, DragState state)> onDragOver;
  std::function<void(Control& source, int x, int y)> onDragDrop;

 private:
  void afterWrite(Prop p) override;  // automatic size follows caption and font
};

class Line : public Control {
 public:
  Line(Window& w, std::string name, int index = -1, Control* container = nullptr)
      : Control(w, ControlKind::Line, std::move(name), index, container) {}
  void copyFrom(const Line& other);

  Property<int> x1{*this, Prop::X1};
  Property<int> y1{*this, Prop::Y1};
  Property<int> x2{*this, Prop::X2};
  Property<int> y2{*this, Prop::Y2};
  Property<Colour> borderColor{*this, Prop::ForeColor, 0x00000000};
  Property<int> borderWidth{*this, Prop::BorderWidth, 1};
};

// A picture (VB Image): a JPEG file, drawn at its size or stretched.
class Picture : public Control {
 public:
  Picture(Window& w, std::string name, int index = -1, Control* container = nullptr)
      : Control(w, ControlKind::Picture, std::move(name), index, container) {}
  void copyFrom(const Picture& other);
  Property<std::string> picture{*this, Prop::Picture};  // Windows path; empty: none
  Property<bool> stretch{*this, Prop::Stretch};
  Property<BorderStyle> borderStyle{*this, Prop::BorderStyle, BorderStyle::None};
  std::function<void()> onClick;
  std::function<void(Control& source, int x, int y, DragState state)> onDragOver;
  std::function<void(Control& source, int x, int y)> onDragDrop;
};

// A container that clips its children to its own rectangle.
class PictureBox : public Control {
 public:
  PictureBox(Window& w, std::string name, int index = -1, Control* container = nullptr)
      : Control(w, ControlKind::PictureBox, std::move(name), index, container) {}
  void copyFrom(const PictureBox& other);
  Property<std::string> picture{*this, Prop::Picture};
  Property<Colour> backColor{*this, Prop::BackColor, 0x00C0C0C0};
  Property<BorderStyle> borderStyle{*this, Prop::BorderStyle, BorderStyle::FixedSingle};
};

class Frame : public Control {
 public:
  Frame(Window& w, std::string name, int index = -1, Control* container = nullptr)
      : Control(w, ControlKind::Frame, std::move(name), index, container) {}
  void copyFrom(const Frame& other);
  Property<std::string> caption{*this, Prop::Caption};
  Property<Colour> backColor{*this, Prop::BackColor, 0x00C0C0C0};
  Property<BorderStyle> borderStyle{*this, Prop::BorderStyle, BorderStyle::FixedSingle};
};

// Fires onTimer every `interval` milliseconds while enabled (and interval > 0).
// Writing interval or enabled restarts the count.
class Timer : public Control {
 public:
  Timer(Window& w, std::string name, int index = -1, Control* container = nullptr)
      : Control(w, ControlKind::Timer, std::move(name), index, container) {}
  void copyFrom(const Timer& other);
  Property<int> interval{*this, Prop::Interval};
  std::function<void()> onTimer;
};

// The hidden file list box of one folder (hidden and system files if asked).
class FileListBox : public Control {
 public:
  FileListBox(Window& w, std::string name, int index = -1, Control* container = nullptr)
      : Control(w, ControlKind::FileList, std::move(name), index, container) {}
  void copyFrom(const FileListBox& other);
  Property<std::string> path{*this, Prop::Path};
  Property<bool> hidden{*this, Prop::Hidden};
  Property<bool> system{*this, Prop::System};
  // The listing as it is now; empty when the folder does not exist.
  std::vector<std::string> items() const;
};

class CheckBox : public Control {
 public:
  CheckBox(Window& w, std::string name, int index = -1, Control* container = nullptr)
      : Control(w, ControlKind::CheckBox, std::move(name), index, container) {}
  void copyFrom(const CheckBox& other);
  Property<std::string> caption{*this, Prop::Caption};
  Property<int> value{*this, Prop::Value};  // 0 unchecked, 1 checked
  Property<Colour> backColor{*this, Prop::BackColor, 0x00FFFFFF};
  // The backend flips `value` on a user's click, then raises onClick.
  std::function<void()> onClick;
};

class CommandButton : public Control {
 public:
  CommandButton(Window& w, std::string name, int index = -1, Control* container = nullptr)
      : Control(w, ControlKind::CommandButton, std::move(name), index, container) {}
  void copyFrom(const CommandButton& other);
  Property<std::string> caption{*this, Prop::Caption};
  std::function<void()> onClick;
};

}  // namespace quenlory::ui
