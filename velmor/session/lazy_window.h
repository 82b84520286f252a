// A form made when first touched and gone once unloaded.
#pragma once

#include <memory>
#include <utility>

namespace quenlory::velmor {

struct Session;

// Owner is what the constructor takes; the form may be only declared where
// the holder is (its type is needed where it is touched).
template <class Form, class Owner = Session>
class LazyWindow {
 public:
  explicit LazyWindow(Owner& owner) : owner_(&owner) {}

  // The form, created (hidden, its load step run) on first touch.
  Form& get() {
    if (!form_) {
      form_ = created();
      form_->load();
    }
    return *form_;
  }
  Form* operator->() { return &get(); }
  // Creates the form without its load step, for tools (the title screen's
  // load is the whole startup).
  void createWithoutLoad() {
    if (!form_) form_ = created();
  }
  bool loaded() const { return form_ != nullptr; }
  // Runs the form's unload step and destroys it with its window.
  void unload() {
    if (!form_) return;
    form_->unload();
    form_.reset();
  }

 private:
  using Holder = std::unique_ptr<Form, void (*)(Form*)>;
  Holder created() {
    return Holder(new Form(*owner_), [](Form* form) { delete form; });
  }

  Owner* owner_;
  Holder form_{nullptr, nullptr};
};

}  // namespace quenlory::velmor
