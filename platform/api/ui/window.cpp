/*
 * Holds a window's state and passes its changes on to the peer that the toolkit attaches. The
 * window owns its controls through controls_, while windowed_ keeps plain pointers to the windowed
 * ones in stacking order. A control enters controls_ before attach gives it a peer, and is
 * detached from the window's peer before it is destroyed.
 */
#include "platform/api/ui/window.h"

#include <algorithm>

#include "platform/api/ui/toolkit.h"

namespace quenlory::ui {

Window::Window(Toolkit& toolkit, std::string name) : toolkit_(&toolkit), name_(std::move(name)) {
  peer_ = toolkit_->attachWindow(*this);
}

Window::~Window() {
  *alive_ = false;
  windowed_.clear();
  // Controls go first: their peers may refer to the window's peer.
  while (!controls_.empty()) {
    // Taken from the back, so a control added after its container goes before it.
    peer_->detachControl(*controls_.back());
    controls_.pop_back();
  }
}

void Window::show() {
  visible_ = true;
  peer_->show();
}

void Window::showModal() {
  visible_ = true;
  modal_ = true;
  // A handler run inside the peer's loop may destroy this window, so the flag is held by a local
  // copy; members may be touched afterwards only if it is still true.
  const std::shared_ptr<bool> alive = alive_;
  peer_->showModal();
  if (*alive) markHidden();
}

void Window::hide() {
  visible_ = false;
  peer_->hide();
}

void Window::setFocus() { peer_->setFocus(); }
void Window::refresh() { peer_->refreshNow(); }
void Window::cls() { peer_->clear(); }

int Window::toScale(int pixels) const {
  return scaleMode.get() == ScaleMode::Twips ? pixels * TWIPS_PER_PIXEL : pixels;
}

// In twips mode 100 units give (100 + 7) / 15 = 7 pixels, and toScale turns those into 105, so a
// round trip need not return the starting value.
int Window::toPixels(int units) const { return scaleMode.get() == ScaleMode::Twips ? PixelsFromTwips(units) : units; }

int Window::textWidth(const std::string& text) const {
  return toScale(toolkit_->textWidthPixels(FontSpec{fontName.get(), fontSize.get(), fontBold.get()}, text));
}

void Window::remove(Control& c) {
  auto it = std::find_if(controls_.begin(), controls_.end(), [&](const auto& p) { return p.get() == &c; });
  if (it == controls_.end()) return;
  // Must precede the erase from controls_, which destroys the control; raiseWindowed would
  // otherwise follow a dangling pointer.
  std::erase(windowed_, &c);
  peer_->detachControl(c);
  controls_.erase(it);
}

Control* Window::find(const std::string& displayName) const {
  for (const auto& c : controls_)
    if (c->displayName() == displayName) return c.get();
  return nullptr;
}

void Window::propertyWritten(Prop p) { peer_->propertyWritten(p); }

void Window::attach(Control& c) {
  switch (c.kind()) {
    case ControlKind::Browser: c.attachPeer(peer_->attachBrowser(static_cast<Browser&>(c))); break;
    case ControlKind::Movie: c.attachPeer(peer_->attachMovie(static_cast<Movie&>(c))); break;
    case ControlKind::SoundPlayer: c.attachPeer(peer_->attachSound(static_cast<SoundPlayer&>(c))); break;
    default: c.attachPeer(peer_->attachControl(c)); break;
  }
  // A new control's widget lies on top of its siblings.
  if (IsWindowed(c.kind()))
    windowed_.push_back(&c);
  else
    raiseWindowed(c.container());
}

void Window::bringToFront(Control& c) {
  if (IsWindowed(c.kind())) {
    std::erase(windowed_, &c);
    windowed_.push_back(&c);
  }
  if (c.peer()) c.peer()->bringToFront();
  // Raising a lightweight control puts it over its windowed siblings too, so those are raised
  // again.
  if (!IsWindowed(c.kind())) raiseWindowed(c.container());
}

void Window::raiseWindowed(const Control* container) {
  // Going from the bottom up leaves the last one on top, which preserves their order among
  // themselves.
  for (Control* w : windowed_)
    if (w->container() == container && w->peer()) w->peer()->bringToFront();
}

void RaiseDragOver(Window& window, Control* target, Control& source, int x, int y, DragState state) {
  if (target == nullptr) return Raise(window.onDragOver, source, x, y, state);
  if (target->kind() == ControlKind::Label) return Raise(static_cast<Label&>(*target).onDragOver, source, x, y, state);
  // A target of another kind falls through and the event is dropped; it is not passed on to the
  // window.
  if (target->kind() == ControlKind::Picture)
    return Raise(static_cast<Picture&>(*target).onDragOver, source, x, y, state);
}

void RaiseDragDrop(Window& window, Control* target, Control& source, int x, int y) {
  if (target == nullptr) return Raise(window.onDragDrop, source, x, y);
  if (target->kind() == ControlKind::Label) return Raise(static_cast<Label&>(*target).onDragDrop, source, x, y);
  if (target->kind() == ControlKind::Picture) return Raise(static_cast<Picture&>(*target).onDragDrop, source, x, y);
}

}  // namespace quenlory::ui
