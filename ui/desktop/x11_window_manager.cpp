#include "ui/desktop/x11_window_manager.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

namespace tallyfern {
namespace {

// An xcb reply or event, freed as xcb asks.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> own(Reply* reply) {
  return Owned<Reply>(reply, &std::free);
}

// Qt's own connection to the X server, or none off X11.
xcb_connection_t* qtConnection() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootOf(xcb_connection_t* connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The atom of a name; with onlyIfExists, none where no client has made it.
xcb_atom_t atom(xcb_connection_t* connection, std::string_view name, bool onlyIfExists) {
  const auto reply = own(
      xcb_intern_atom_reply(connection,
                            xcb_intern_atom(connection, onlyIfExists ? 1 : 0,
                                            static_cast<std::uint16_t>(name.size()), name.data()),
                            nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A property holding one window, or none where it is missing or the window
// it is read from has gone.
std::optional<xcb_window_t> windowProperty(xcb_connection_t* connection, xcb_window_t window,
                                           xcb_atom_t property) {
  const auto reply = own(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1),
      nullptr));
  if (!reply || reply->type != XCB_ATOM_WINDOW || xcb_get_property_value_length(reply.get()) < 4)
    return std::nullopt;
  xcb_window_t named = 0;
  std::memcpy(&named, xcb_get_property_value(reply.get()), sizeof named);
  return named;
}

// Whether the running window manager lists the atom among those it takes.
// It names a window of its own on the root (_NET_SUPPORTING_WM_CHECK), which
// names itself the same way while the manager runs; its list
// (_NET_SUPPORTED) stays on the root after it has gone. Qt makes the atoms
// it knows itself, so an atom's existence says nothing.
bool windowManagerTakes(xcb_connection_t* connection, xcb_atom_t wanted) {
  const xcb_window_t root = rootOf(connection);
  const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK", true);
  if (check == XCB_ATOM_NONE) return false;
  const auto manager = windowProperty(connection, root, check);
  if (!manager || windowProperty(connection, *manager, check) != manager) return false;

  const xcb_atom_t supported = atom(connection, "_NET_SUPPORTED", true);
  if (supported == XCB_ATOM_NONE) return false;
  constexpr std::uint32_t kLongestList = 4096;  // atoms; window managers list a few hundred
  const auto reply = own(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, kLongestList),
      nullptr));
  if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32) return false;
  const auto* listed = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  const auto count =
      static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / sizeof(xcb_atom_t);
  return std::find(listed, listed + count, wanted) != listed + count;
}

// _NET_ACTIVE_WINDOW where the running window manager takes it, else none.
xcb_atom_t activeWindowAtom(xcb_connection_t* connection) {
  const xcb_atom_t activeWindow = atom(connection, "_NET_ACTIVE_WINDOW", true);
  if (activeWindow == XCB_ATOM_NONE || !windowManagerTakes(connection, activeWindow))
    return XCB_ATOM_NONE;
  return activeWindow;
}

// The X server's time now: the time stamp of a property change on a window
// of a connection of its own, which leaves Qt's events alone.
xcb_timestamp_t serverTimeNow() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  xcb_timestamp_t now = XCB_CURRENT_TIME;
  if (!xcb_connection_has_error(connection)) {
    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, rootOf(connection), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    const xcb_atom_t stamp = atom(connection, "_TALLYFERN_TIME", false);
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, stamp, XCB_ATOM_STRING, 8, 0,
                        nullptr);
    xcb_flush(connection);
    // The change is this connection's only event; none comes if the server goes.
    while (const auto event = own(xcb_wait_for_event(connection))) {
      if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
        now = reinterpret_cast<const xcb_property_notify_event_t*>(event.get())->time;
        break;
      }
    }
  }
  xcb_disconnect(connection);
  return now;
}

// Gives the window the keyboard once it is on screen: a window manager may
// not have mapped it yet, and the X server refuses the keyboard to a window
// that is not.
bool giveKeyboard(xcb_connection_t* connection, const QWidget& window) {
  const auto id = static_cast<xcb_window_t>(window.effectiveWinId());
  const auto attributes = own(xcb_get_window_attributes_reply(
      connection, xcb_get_window_attributes(connection, id), nullptr));
  if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) return false;
  xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
  xcb_flush(connection);
  return true;
}

}  // namespace

bool giveKeyboardUnmanagedOnX11(const QWidget& window) {
  xcb_connection_t* connection = qtConnection();
  return connection && activeWindowAtom(connection) == XCB_ATOM_NONE &&
         giveKeyboard(connection, window);
}

bool activateOnX11(const QWidget& window, const QWidget& from) {
  xcb_connection_t* connection = qtConnection();
  if (!connection) return false;
  const xcb_atom_t activeWindow = activeWindowAtom(connection);
  if (activeWindow == XCB_ATOM_NONE) return giveKeyboard(connection, window);

  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = static_cast<xcb_window_t>(window.effectiveWinId());
  request.type = activeWindow;
  request.data.data32[0] = 1;  // from an application
  request.data.data32[1] = serverTimeNow();
  request.data.data32[2] = static_cast<std::uint32_t>(from.effectiveWinId());
  xcb_send_event(connection, 0, rootOf(connection),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&request));
  xcb_flush(connection);
  return true;
}

bool desktopRecordsActive(const QWidget& window) {
  xcb_connection_t* connection = qtConnection();
  if (!connection) return true;
  const xcb_atom_t activeWindow = activeWindowAtom(connection);
  if (activeWindow == XCB_ATOM_NONE) return true;
  const auto recorded = windowProperty(connection, rootOf(connection), activeWindow);
  return !recorded || *recorded == window.effectiveWinId();  // no record kept: yes
}

}  // namespace tallyfern
