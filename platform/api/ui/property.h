// A control property: a value that tells its owner when written, so form code
// reads `label.caption = text;` while the screen keeps in step.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace quenlory::ui {

enum class Prop : std::uint8_t {
  Caption,
  FontName,
  FontSize,
  FontBold,
  ForeColor,
  BackColor,
  BackStyle,
  BorderStyle,
  Alignment,
  AutoSize,
  WordWrap,
  DragMode,
  Tag,
  Visible,
  Enabled,
  Left,
  Top,
  Width,
  Height,
  ToolTip,
  Picture,
  Stretch,
  X1,
  Y1,
  X2,
  Y2,
  BorderWidth,
  Interval,
  Value,
  Path,
  Hidden,
  System,
  Movie,
  Loop,
  Menu,
  WindowState,
  ShowInTaskbar,
  ControlBox,
  ScaleMode,
  TakesFocus,
  Transparent,
  ChosenCommand,
};

const char* PropName(Prop p);

// Implemented by controls and windows: called after every write of one of
// their properties, also when the value did not change.
class PropertyOwner {
 public:
  virtual void propertyWritten(Prop p) = 0;

 protected:
  ~PropertyOwner() = default;
};

template <class T>
class Property {
 public:
  Property(PropertyOwner& owner, Prop id, T initial = T{}) : owner_(&owner), id_(id), value_(std::move(initial)) {}
  Property(const Property&) = delete;
  Property& operator=(const Property& other) { return *this = other.value_; }

  Property& operator=(T v) {
    value_ = std::move(v);
    owner_->propertyWritten(id_);
    return *this;
  }
  operator const T&() const { return value_; }
  const T& get() const { return value_; }
  Prop id() const { return id_; }

  // Writes without telling the owner: for the owner's own derived updates.
  void setQuietly(T v) { value_ = std::move(v); }

 private:
  PropertyOwner* owner_;
  Prop id_;
  T value_;
};

}  // namespace quenlory::ui
