/*
 * Runs openbox for the lifetime of a WindowManager and closes windows through it. The constructor
 * leaves pid_ positive only if its own openbox took the screen, and that decides how closeWindow
 * works: a real Alt+F4 through xdotool, or the close message sent straight to the window.
 */
#include "tests/gui/velmor/window_manager.h"

#include <sys/types.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include <QGuiApplication>
#include <QTest>
#include <xcb/xcb.h>

#include "tests/gui/qt/qt_gui_fixture.h"
#include "tests/support/child_process.h"

namespace quenlory::testing {

namespace {

constexpr int kManagesWithinMs = 10000;
constexpr const char* kOpenbox = "/usr/bin/openbox";

bool HaveOpenbox() { return access(kOpenbox, X_OK) == 0; }

xcb_connection_t* Connection() {
  // Null when Qt runs on a platform other than X11.
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

// Whether a window manager has taken the screen: it selects the root
// window's substructure redirection, which only one client may hold.
bool ScreenManaged(xcb_connection_t* connection) {
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
      connection, xcb_get_window_attributes(connection, screen->root), nullptr);
  // all_event_masks joins the selections of all clients, so another program's redirection shows
  // here; your_event_mask would hold only this connection's.
  const bool managed = attributes && (attributes->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
  std::free(attributes);
  return managed;
}

// What the window manager sends on Alt+F4: the WM_DELETE_WINDOW protocol
// message, to the window's top-level native window.
bool SendDeleteWindow(QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (!connection) return false;
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = static_cast<xcb_window_t>(window.winId());
  message.type = Atom(connection, "WM_PROTOCOLS");
  message.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
  message.data.data32[1] = XCB_CURRENT_TIME;
  // With an empty event mask the server delivers the event to the client that created the window,
  // whatever events it has selected.
  xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
  // xcb buffers requests, so without the flush the message could stay unsent.
  return xcb_flush(connection) > 0;
}

}  // namespace

WindowManager::WindowManager() {
  xcb_connection_t* connection = Connection();
  // A screen that already has a manager is left to it: pid_ stays -1, and the destructor then
  // stops nothing.
  if (!connection || ScreenManaged(connection) || !HaveOpenbox()) return;
  pid_ = StartProgram(kOpenbox);
  if (pid_ > 0 && !WaitUntil([&] { return ScreenManaged(connection); }, kManagesWithinMs)) {
    kill(pid_, SIGKILL);
    WaitForExit(pid_, kManagesWithinMs);
    // Back to -1, so that closeWindow sends the message itself and the destructor does not signal
    // a process already dealt with.
    pid_ = -1;
  }
}

WindowManager::~WindowManager() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  // SIGTERM lets openbox end by itself; SIGKILL follows only if it is still there after 10
  // seconds.
  if (!WaitForExit(pid_, kManagesWithinMs)) {
    kill(pid_, SIGKILL);
    WaitForExit(pid_, kManagesWithinMs);
  }
}

bool WindowManager::closeWindow(QWidget& window) {
  if (!running()) return SendDeleteWindow(window);
  // The key goes to the window that has the focus, as the learner's would.
  window.activateWindow();
  if (!WaitUntil([&] { return window.isActiveWindow(); }, kManagesWithinMs)) return false;
  // Zero means xdotool ran and reported success, not that the window has closed; callers wait for
  // that themselves.
  return std::system("xdotool key --clearmodifiers alt+F4 >/dev/null 2>&1") == 0;
}

}  // namespace quenlory::testing
