#include "platform/qt/qt_window.h"

#include <algorithm>

#include <QPalette>

#include "platform/qt/caption_text.h"
#include "platform/qt/design_scale.h"
#include "platform/qt/drawing_hold.h"
#include "platform/qt/heap_trim.h"
#include "platform/qt/qt_colour.h"
#include "platform/qt/qt_control_factory.h"
#include "platform/qt/qt_control_peer.h"
#include "platform/qt/qt_display.h"
#include "platform/qt/qt_toolkit.h"

namespace quenlory::qt {

namespace {

// On X, activating a window waits for the server (an XSync), and the lesson
// window, already active, is activated again at every page: a wasted round trip.
void Activate(QWidget& window) {
  if (!window.isActiveWindow()) window.activateWindow();
}

}  // namespace

QtWindowPeer::QtWindowPeer(QtToolkit& toolkit, ui::Window& window)
    : toolkit_(toolkit), window_(window), widget_(new WindowWidget) {
  widget_->bind(&window);
  widget_->onUserClose = [this] { closedByUser(); };
  widget_->onDesignScaleChanged = [this] { rescaleControls(); };
  widget_->setWindowFlags(flagsWanted());
  applyLook();
  applyGeometry();
  toolkit_.windowMade(*this);
}

QtWindowPeer::~QtWindowPeer() {
  *alive_ = false;
  toolkit_.windowGone(*this);
  if (modalLoop_) modalLoop_->quit();
  if (!widget_) return;
  widget_->forget();
  widget_->hide();
  widget_->deleteLater();
}

Qt::WindowFlags QtWindowPeer::flagsWanted() const {
  const ui::WindowBorder border = window_.borderStyle.get();
  const bool maximized = window_.windowState.get() == ui::WindowState::Maximized;
  // Qt::Tool keeps a window out of the task bar.
  Qt::WindowFlags flags = window_.showInTaskbar.get() ? Qt::Window : Qt::Tool;
  if (window_.showInTaskbar.get() && border == ui::WindowBorder::FixedDialog) flags = Qt::Dialog;
  // No title bar: borderless and maximised windows, and dialog frames with
  // neither a caption nor a control box.
  // The window manager keeps the focus off a window that does not take it.
  if (!window_.takesFocus.get()) flags |= Qt::WindowDoesNotAcceptFocus;
  const bool titleless = border == ui::WindowBorder::None || maximized ||
                         (!window_.controlBox.get() && window_.caption.get().empty());
  if (titleless) return flags | Qt::FramelessWindowHint;
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (window_.controlBox.get()) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (border == ui::WindowBorder::Sizable) flags |= Qt::WindowMinMaxButtonsHint;
  }
  return flags;
}

void QtWindowPeer::applyFlags() {
  const Qt::WindowFlags wanted = flagsWanted();
  if (widget_->windowFlags() == wanted) return;
  const bool wasVisible = widget_->isVisible();
  widget_->setWindowFlags(wanted);  // this hides the window
  if (wasVisible) widget_->show();
}

void QtWindowPeer::applyGeometry() {
  const QRect screen = toolkit_.display().area();
  if (window_.windowState.get() == ui::WindowState::Maximized) {
    const Placement maximised{screen.topLeft(), screen.size(), true};
    if (placed_ == maximised) return;
    placed_ = maximised;
    widget_->setDesignSize(screen.size());
    widget_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    widget_->setGeometry(screen);
    widget_->fitDesign();
    return;
  }
  // Left, top, width and height are the outer frame's, in twips whatever the
  // window's own scale; the widget is the client area inside it. The frame
  // is known once a window manager drew it.
  if (widget_->isVisible()) frame_ = widget_->frameGeometry().size() - widget_->geometry().size();
  const QSize client(std::max(1, ui::PixelsFromTwips(window_.width.get()) - frame_.width()),
                     std::max(1, ui::PixelsFromTwips(window_.height.get()) - frame_.height()));
  const Placement wanted{
      screen.topLeft() + QPoint(ui::PixelsFromTwips(window_.left.get()), ui::PixelsFromTwips(window_.top.get())),
      client, false};
  if (placed_ == wanted) return;
  placed_ = wanted;
  widget_->move(wanted.position);
  const ui::WindowBorder border = window_.borderStyle.get();
  widget_->setDesignSize(client);
  if (border == ui::WindowBorder::FixedSingle || border == ui::WindowBorder::FixedDialog) {
    widget_->setFixedSize(client);
  } else {
    widget_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    widget_->resize(client);
  }
  widget_->fitDesign();
}

void QtWindowPeer::applyLook() {
  QWidget& content = *widget_->content();
  QPalette palette = content.palette();
  palette.setColor(QPalette::Window, ToQColor(window_.backColor.get()));
  content.setPalette(palette);
  content.setAutoFillBackground(true);
  widget_->setWindowTitle(CaptionToQString(window_.caption.get(), ""));
  widget_->setEnabled(window_.enabled.get());
}

void QtWindowPeer::propertyWritten(ui::Prop p) {
  if (!widget_) return;
  switch (p) {
    case ui::Prop::BorderStyle:
    case ui::Prop::WindowState:
    case ui::Prop::ShowInTaskbar:
    case ui::Prop::ControlBox:
    case ui::Prop::TakesFocus:
      applyFlags();
      applyGeometry();
      break;
    case ui::Prop::Caption:
      applyFlags();
      applyLook();
      break;
    case ui::Prop::Left:
    case ui::Prop::Top:
    case ui::Prop::Width:
    case ui::Prop::Height: applyGeometry(); break;
    case ui::Prop::BackColor:
    case ui::Prop::Enabled: applyLook(); break;
    default: break;
  }
}

void QtWindowPeer::show() {
  if (!widget_) return;
  const bool appears = !widget_->isVisible();
  applyFlags();
  applyGeometry();
  const bool takesFocus = window_.takesFocus.get();
  widget_->setAttribute(Qt::WA_ShowWithoutActivating, !takesFocus);
  widget_->show();
  widget_->shown();
  // With a window manager the frame is known only now.
  applyGeometry();
  widget_->raise();
  if (takesFocus) Activate(*widget_);
  // Every page shows its window again: only a window that was hidden frees
  // anything worth giving back.
  if (appears) TrimHeapSoon();
}

void QtWindowPeer::showModal() {
  if (!widget_) return;
  const std::shared_ptr<bool> alive = alive_;
  widget_->hide();  // modality can only change while hidden
  widget_->setWindowModality(Qt::ApplicationModal);
  show();
  QEventLoop loop;
  modalLoop_ = &loop;
  if (widget_->isVisible()) loop.exec(QEventLoop::DialogExec);
  if (!*alive) return;  // the window was unloaded while it was shown
  modalLoop_ = nullptr;
  if (!widget_) return;
  widget_->hide();
  widget_->setWindowModality(Qt::NonModal);
  widget_->releaseWhenHidden();
}

void QtWindowPeer::hide() {
  if (widget_ && widget_->isVisible()) {
    widget_->hide();
    widget_->releaseWhenHidden();
  }
  if (modalLoop_) modalLoop_->quit();
}

void QtWindowPeer::closedByUser() {
  if (window_.onCloseRequest) {
    // The form's close may unload the window and with it this peer.
    ui::Raise(window_.onCloseRequest);
    return;
  }
  window_.markHidden();
  hide();
  toolkit_.windowClosedByUser();
}

void QtWindowPeer::setFocus() {
  if (!widget_) return;
  widget_->raise();
  Activate(*widget_);
}

void QtWindowPeer::refreshNow() { RepaintNow(widget_); }

void QtWindowPeer::clear() {
  // Nothing is drawn on the windows themselves: their controls stay.
  if (widget_) widget_->update();
}

std::unique_ptr<ui::ControlPeer> QtWindowPeer::attachControl(ui::Control& c) { return MakeControlPeer(c, *this); }

namespace {

// A media control's peer from the program's media backend; none without one.
template <class Peer, class Control>
std::unique_ptr<Peer> MediaPeer(std::unique_ptr<Peer> (*make)(Control&, ControlHost&), Control& c, ControlHost& host) {
  return make ? make(c, host) : nullptr;
}

}  // namespace

std::unique_ptr<ui::BrowserPeer> QtWindowPeer::attachBrowser(ui::Browser& b) {
  return MediaPeer(toolkit_.media().browser, b, *this);
}

std::unique_ptr<ui::MoviePeer> QtWindowPeer::attachMovie(ui::Movie& m) {
  return MediaPeer(toolkit_.media().movie, m, *this);
}

std::unique_ptr<ui::SoundPeer> QtWindowPeer::attachSound(ui::SoundPlayer& s) {
  return MediaPeer(toolkit_.media().sound, s, *this);
}

QWidget* QtWindowPeer::parentWidgetFor(const ui::Control& control) {
  if (const ui::Control* container = control.container())
    if (const auto* peer = dynamic_cast<const ContainerPeer*>(container->peer()))
      if (QWidget* w = peer->containerWidget()) return w;
  return widget_ ? widget_->content() : nullptr;
}

void QtWindowPeer::placeWidget(const ui::Control& control, QWidget& widget) {
  const ui::Window& w = control.window();
  const QRect design(w.toPixels(control.left.get()), w.toPixels(control.top.get()),
                     std::max(0, w.toPixels(control.width.get())), std::max(0, w.toPixels(control.height.get())));
  widget.setGeometry(ScaledRect(design, designScale()));
  widget.setVisible(control.visible.get());
  widget.setEnabled(control.enabled.get());
}

double QtWindowPeer::designScale() const { return widget_ ? widget_->designScale() : 1.0; }

// One pass over the window's controls, containers and their children alike
// (a child is placed in its container's coordinates).
void QtWindowPeer::rescaleControls() {
  for (const std::unique_ptr<ui::Control>& control : window_.controls())
    if (auto* scaled = dynamic_cast<ScaledPeer*>(control->peer())) scaled->rescale();
}

platform::FileSystem& QtWindowPeer::fileSystem() { return toolkit_.fileSystem(); }

}  // namespace quenlory::qt
