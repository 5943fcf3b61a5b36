#include "ui/desktop/x11_window_manager.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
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

}  // namespace

bool askActivationOnX11(const QWidget& window, const QWidget& from) {
  xcb_connection_t* connection = qtConnection();
  if (!connection) return false;
  const xcb_atom_t activeWindow = atom(connection, "_NET_ACTIVE_WINDOW", true);
  if (activeWindow == XCB_ATOM_NONE) return false;  // no window manager that takes it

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
  const xcb_atom_t activeWindow = atom(connection, "_NET_ACTIVE_WINDOW", true);
  if (activeWindow == XCB_ATOM_NONE) return true;
  const auto reply = own(xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, rootOf(connection), activeWindow, XCB_ATOM_WINDOW, 0, 1),
      nullptr));
  if (!reply || reply->type != XCB_ATOM_WINDOW || xcb_get_property_value_length(reply.get()) < 4) {
    return true;  // no record kept
  }
  xcb_window_t recorded = 0;
  std::memcpy(&recorded, xcb_get_property_value(reply.get()), sizeof recorded);
  return recorded == window.effectiveWinId();
}

}  // namespace tallyfern
