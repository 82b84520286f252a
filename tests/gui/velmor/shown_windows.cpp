/*
 * Opens a connection of its own to the display and searches the window tree from the root for a
 * viewable window whose _NET_WM_PID equals the pid. Each question to the server waits for its
 * reply, and a missing reply counts as "no".
 */
#include "tests/gui/velmor/shown_windows.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <xcb/xcb.h>

namespace quenlory::testing {
namespace {

// xcb hands replies over as malloc'ed memory that the caller must free.
template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// The 1 asks only for an atom that already exists. If nobody has created the name, the answer is
// XCB_ATOM_NONE and ShowsAWindow can stop there, since no window can carry the property.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const Reply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(
          connection, xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool Viewable(xcb_connection_t* connection, xcb_window_t window) {
  const Reply<xcb_get_window_attributes_reply_t> attributes(
      xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr), &std::free);
  return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

bool OfProcess(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t pidAtom, int pid) {
  const Reply<xcb_get_property_reply_t> property(
      xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
                             nullptr),
      &std::free);
  // The length is in bytes: 4 is one 32-bit value, and a window without the property gives 0.
  if (!property || xcb_get_property_value_length(property.get()) != 4) return false;
  return *static_cast<const std::uint32_t*>(xcb_get_property_value(property.get())) == static_cast<std::uint32_t>(pid);
}

// The window and every window below it that is of `pid` and viewable.
bool ShowsBelow(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t pidAtom, int pid, int depth) {
  if (OfProcess(connection, window, pidAtom, pid) && Viewable(connection, window)) return true;
  // From a depth of 2 at the root, its children are searched with 1 and their children with 0,
  // where the descent ends.
  if (depth == 0) return false;
  const Reply<xcb_query_tree_reply_t> tree(
      xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
  if (!tree) return false;
  // The array lies inside the reply, so `tree` must outlive the loop.
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
    if (ShowsBelow(connection, children[i], pidAtom, pid, depth - 1)) return true;
  return false;
}

}  // namespace

bool ShowsAWindow(const std::string& display, int pid) {
  const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(display.c_str(), nullptr),
                                                                                &xcb_disconnect);
  // xcb_connect returns a connection object even when it fails, so the error is asked for here,
  // and the object still has to be disconnected.
  if (xcb_connection_has_error(connection.get()) != 0) return false;
  const xcb_atom_t pidAtom = Atom(connection.get(), "_NET_WM_PID");
  if (pidAtom == XCB_ATOM_NONE) return false;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data;
  // Top-level windows lie right below the root, or one level lower inside a
  // window manager's frame.
  return screen && ShowsBelow(connection.get(), screen->root, pidAtom, pid, 2);
}

}  // namespace quenlory::testing
