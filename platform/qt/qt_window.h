// The Qt peer of a window: a top-level widget placed on the virtual screen,
// with the frame, task-bar entry and colours the form asks for, modal
// showing in a nested event loop, and the host of the window's controls.
#pragma once

#include <memory>
#include <optional>

#include <QEventLoop>
#include <QPointer>

#include "platform/api/ui/window.h"
#include "platform/qt/control_host.h"
#include "platform/qt/qt_window_widget.h"

namespace quenlory::qt {

class QtToolkit;

class QtWindowPeer final : public ui::WindowPeer, public ControlHost {
 public:
  QtWindowPeer(QtToolkit& toolkit, ui::Window& window);
  QtWindowPeer(const QtWindowPeer&) = delete;
  QtWindowPeer& operator=(const QtWindowPeer&) = delete;
  ~QtWindowPeer() override;

  // --- ui::WindowPeer ---
  void propertyWritten(ui::Prop p) override;
  void show() override;
  // Runs a nested event loop until the window is hidden.
  void showModal() override;
  void hide() override;
  void setFocus() override;
  void refreshNow() override;
  void clear() override;
  std::unique_ptr<ui::ControlPeer> attachControl(ui::Control& c) override;
  std::unique_ptr<ui::BrowserPeer> attachBrowser(ui::Browser& b) override;
  std::unique_ptr<ui::MoviePeer> attachMovie(ui::Movie& m) override;
  std::unique_ptr<ui::SoundPeer> attachSound(ui::SoundPlayer& s) override;

  // --- ControlHost ---
  QWidget* parentWidgetFor(const ui::Control& control) override;
  void placeWidget(const ui::Control& control, QWidget& widget) override;
  double designScale() const override;
  platform::FileSystem& fileSystem() override;

  WindowWidget* widget() const { return widget_.data(); }
  ui::Window& window() const { return window_; }

 private:
  Qt::WindowFlags flagsWanted() const;
  void applyFlags();
  void applyGeometry();
  void applyLook();
  void closedByUser();
  void rescaleControls();

  QtToolkit& toolkit_;
  ui::Window& window_;
  QPointer<WindowWidget> widget_;
  QEventLoop* modalLoop_ = nullptr;
  // Where the window was last put (its frame's top left and client size, or
  // maximised): it is put there again only when the form asks for another
  // place, so a size the learner gave it stays from page to page.
  struct Placement {
    QPoint position;
    QSize client;
    bool maximised = false;
    bool operator==(const Placement&) const = default;
  };
  std::optional<Placement> placed_;
  QSize frame_;  // the window manager's frame, once it has drawn one
  // A modal loop's caller checks this before touching the peer again.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quenlory::qt
