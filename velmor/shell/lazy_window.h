// A form that comes into existence the first time anything touches it, and
// is gone again once unloaded, as the courseware's windows are.
#pragma once

#include <memory>
#include <utility>

namespace quenlory::velmor {

struct Program;

template <class Form>
class LazyWindow {
 public:
  explicit LazyWindow(Program& program) : program_(&program) {}

  // The form, created (hidden, its load step run) on first touch.
  Form& get() {
    if (!form_) {
      form_ = std::make_unique<Form>(*program_);
      form_->load();
    }
    return *form_;
  }
  Form* operator->() { return &get(); }
  // Creates the form without its load step, for tools that run one of the
  // program's operations without what loading the form would start (the
  // title screen's load is the whole startup).
  void createWithoutLoad() {
    if (!form_) form_ = std::make_unique<Form>(*program_);
  }
  bool loaded() const { return form_ != nullptr; }
  // Runs the form's unload step and destroys it with its window.
  void unload() {
    if (!form_) return;
    form_->unload();
    form_.reset();
  }

 private:
  Program* program_;
  std::unique_ptr<Form> form_;
};

}  // namespace quenlory::velmor
