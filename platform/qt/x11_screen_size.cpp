/*
 * Finds the screen size over a private xcb connection, before Qt itself connects.
 * X11PrimaryScreenSize rules out by environment variables first, so no connection is made when Qt
 * would not use X or would scale. It then checks Xft.dpi, tries RandR and falls back to the root
 * window. Each request waits for its reply at once, and Own ties that reply's lifetime to a scope.
 * An empty result from a RandR helper only moves the search on to the next candidate.
 */
#include "platform/qt/x11_screen_size.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#if QUENLORY_HAVE_XCB_RANDR
#include <xcb/randr.h>
#include <xcb/xcb.h>
#endif

namespace quenlory::qt {

namespace {

// A variable set to the empty string counts as not set.
bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// Qt picks xcb when told to, or on an X session with no Wayland beside it.
bool QtWouldUseX11() {
  if (!Set("DISPLAY")) return false;
  // A named platform settles the question without a look at the session. Only the start is
  // compared, so "xcb;wayland" counts as X and "wayland;xcb" does not.
  if (const char* platform = std::getenv("QT_QPA_PLATFORM"); platform && *platform)
    return std::string_view(platform).substr(0, 3) == "xcb";
  if (Set("WAYLAND_DISPLAY")) return false;
  const char* session = std::getenv("XDG_SESSION_TYPE");
  return !session || std::string_view(session) != "wayland";
}

// Qt scales logical pixels on its own when any of these is set.
bool QtScalesOnItsOwn() { return Set("QT_SCREEN_SCALE_FACTORS") || Set("QT_USE_PHYSICAL_DPI") || Set("QT_FONT_DPI"); }

#if QUENLORY_HAVE_XCB_RANDR

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Own(T* reply) {
  // Xcb allocates replies with malloc and leaves freeing to the caller; a null reply simply gives
  // an empty pointer.
  return Reply<T>(reply, &std::free);
}

// Qt's xcb platform derives its device pixel ratio from Xft.dpi.
bool XftDpiIsDefault(xcb_connection_t* c, xcb_window_t root) {
  // The request counts its length in 32-bit words: 16384 * 4 = 65536 bytes.
  constexpr std::uint32_t kMaxWords = 16384;  // 64 KiB of resources at most
  const auto reply = Own(xcb_get_property_reply(
      c, xcb_get_property(c, 0, root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, kMaxWords), nullptr));
  if (!reply) return true;
  // The property's text has no terminating null, so its length comes from the reply. The view
  // points into that reply, which must outlive it.
  const std::string_view resources(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                   static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
  constexpr std::string_view kKey = "Xft.dpi:";
  const std::size_t at = resources.find(kKey);
  if (at == std::string_view::npos) return true;
  if (at != 0 && resources[at - 1] != '\n') return true;
  std::string_view value = resources.substr(at + kKey.size());
  value = value.substr(0, value.find('\n'));
  while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
  while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
    value.remove_suffix(1);
  // Compared as text: "Xft.dpi:\t96" is trimmed to "96" and passes, while "120" or even "96.0"
  // does not.
  return value == "96";
}

std::optional<ScreenSize> CrtcSize(xcb_connection_t* c, xcb_randr_crtc_t crtc, xcb_timestamp_t stamp) {
  // A connected output that is switched off has no CRTC.
  if (crtc == XCB_NONE) return std::nullopt;
  const auto info = Own(xcb_randr_get_crtc_info_reply(c, xcb_randr_get_crtc_info(c, crtc, stamp), nullptr));
  if (!info || info->width == 0 || info->height == 0) return std::nullopt;
  return ScreenSize{info->width, info->height};
}

std::optional<ScreenSize> OutputSize(xcb_connection_t* c, xcb_randr_output_t output, xcb_timestamp_t stamp) {
  if (output == XCB_NONE) return std::nullopt;
  const auto info = Own(xcb_randr_get_output_info_reply(c, xcb_randr_get_output_info(c, output, stamp), nullptr));
  if (!info || info->connection != XCB_RANDR_CONNECTION_CONNECTED) return std::nullopt;
  return CrtcSize(c, info->crtc, stamp);
}

std::optional<ScreenSize> RandrPrimarySize(xcb_connection_t* c, xcb_window_t root) {
  const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id);
  // This reply belongs to xcb's own cache and must not be freed, hence no Own.
  if (!randr || !randr->present) return std::nullopt;
  const auto resources =
      Own(xcb_randr_get_screen_resources_current_reply(c, xcb_randr_get_screen_resources_current(c, root), nullptr));
  if (!resources) return std::nullopt;
  const xcb_timestamp_t stamp = resources->config_timestamp;
  // There may be no primary output, or it may be dark; then the first output with a size wins, in
  // the server's order.
  if (const auto primary = Own(xcb_randr_get_output_primary_reply(c, xcb_randr_get_output_primary(c, root), nullptr)))
    if (const auto size = OutputSize(c, primary->output, stamp)) return size;
  const xcb_randr_output_t* outputs = xcb_randr_get_screen_resources_current_outputs(resources.get());
  const int count = xcb_randr_get_screen_resources_current_outputs_length(resources.get());
  for (int i = 0; i < count; ++i)
    if (const auto size = OutputSize(c, outputs[i], stamp)) return size;
  return std::nullopt;
}

#endif

}  // namespace

std::optional<ScreenSize> X11PrimaryScreenSize(std::shared_ptr<void>& connection) {
  if (!QtWouldUseX11() || QtScalesOnItsOwn()) return std::nullopt;
#if QUENLORY_HAVE_XCB_RANDR
  int screenNumber = 0;
  xcb_connection_t* raw = xcb_connect(nullptr, &screenNumber);
  if (!raw) return std::nullopt;
  const std::shared_ptr<xcb_connection_t> c(raw, &xcb_disconnect);
  // Handed over before the error check, so the caller may hold a connection even when the result
  // is empty. Ownership is shared, and the last holder to let go disconnects.
  connection = c;
  if (xcb_connection_has_error(c.get())) return std::nullopt;
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c.get()));
  // Steps to the screen the display name chose: for ":0.1" screenNumber is 1, so one step.
  for (int i = 0; i < screenNumber && it.rem > 0; ++i) xcb_screen_next(&it);
  if (it.rem <= 0 || !it.data) return std::nullopt;
  const xcb_screen_t& screen = *it.data;
  if (!XftDpiIsDefault(c.get(), screen.root)) return std::nullopt;
  if (const auto size = RandrPrimarySize(c.get(), screen.root)) return size;
  if (screen.width_in_pixels == 0 || screen.height_in_pixels == 0) return std::nullopt;
  return ScreenSize{screen.width_in_pixels, screen.height_in_pixels};
#else
  (void)connection;
  return std::nullopt;
#endif
}

}  // namespace quenlory::qt
