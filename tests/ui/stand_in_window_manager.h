#pragma once

#include <xcb/xcb.h>

#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

// A request to make a window active, as a window manager receives it.
struct ActivationRequest {
  xcb_window_t window = 0;
  std::uint32_t source = 0;  // 1: from an application
  xcb_timestamp_t time = 0;
  xcb_window_t from = 0;  // the window that had the keyboard
};

// Acts, on a connection of its own, as much of an X11 window manager as a
// test of the keyboard's return needs: announces itself and what it takes,
// gives the keyboard to a window, keeps the root's record of the active
// window, and reads the requests sent to it. Windows map without it. Gone,
// it leaves the root as it found it.
class StandInWindowManager {
 public:
  StandInWindowManager() : connection_(xcb_connect(nullptr, nullptr)) {
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    own_ = xcb_generate_id(connection_);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, own_, root_, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    xcb_flush(connection_);
  }

  ~StandInWindowManager() {
    for (const char* name : {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED", "_NET_ACTIVE_WINDOW"})
      xcb_delete_property(connection_, root_, atom(name));
    xcb_disconnect(connection_);
  }

  StandInWindowManager(const StandInWindowManager&) = delete;
  StandInWindowManager& operator=(const StandInWindowManager&) = delete;

  // Names its own window on the root and on itself, and lists what it takes:
  // the request for the active window, or only a window's name.
  void announce(bool takesActiveWindow) {
    const xcb_atom_t check = atom("_NET_SUPPORTING_WM_CHECK");
    for (const xcb_window_t window : {root_, own_}) setWindows(window, check, {own_});
    const xcb_atom_t taken = atom(takesActiveWindow ? "_NET_ACTIVE_WINDOW" : "_NET_WM_NAME");
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, root_, atom("_NET_SUPPORTED"),
                        XCB_ATOM_ATOM, 32, 1, &taken);
    xcb_flush(connection_);
  }

  // Goes as a window manager that ended without tidying up: its list stays on
  // the root, naming a check window that is gone, or that no longer names
  // itself (its number passed to another client's window). Its server time
  // goes with the window.
  enum class Leaves { NoCheckWindow, ACheckWindowNamingNone };
  void goLeavingItsList(Leaves left) {
    if (left == Leaves::NoCheckWindow) {
      xcb_destroy_window(connection_, own_);
    } else {
      xcb_delete_property(connection_, own_, atom("_NET_SUPPORTING_WM_CHECK"));
    }
    xcb_flush(connection_);
  }

  // From now on, requests sent to the root come here, as to a window manager.
  void listen() {
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
    xcb_flush(connection_);
  }

  void giveKeyboard(const QWidget& window) {
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_PARENT, idOf(window), XCB_CURRENT_TIME);
    xcb_flush(connection_);
  }

  void recordActive(const QWidget& window) {
    setWindows(root_, atom("_NET_ACTIVE_WINDOW"), {idOf(window)});
    xcb_flush(connection_);
  }

  void activate(const QWidget& window) {
    giveKeyboard(window);
    recordActive(window);
  }

  // The window that has the keyboard, as the X server has it.
  xcb_window_t keyboardHolder() {
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr);
    const xcb_window_t holder = reply ? reply->focus : xcb_window_t{XCB_WINDOW_NONE};
    std::free(reply);
    return holder;
  }

  // The next request to activate window, if one has come.
  std::optional<ActivationRequest> requestFor(const QWidget& window) {
    takeEvents(false);
    while (!requests_.empty()) {
      const ActivationRequest request = requests_.front();
      requests_.pop_front();
      if (request.window == idOf(window)) return request;
    }
    return std::nullopt;
  }

  // The X server's time now, from a change to its own window.
  xcb_timestamp_t serverTime() {
    xcb_change_property(connection_, XCB_PROP_MODE_APPEND, own_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING,
                        8, 0, nullptr);
    xcb_flush(connection_);
    return takeEvents(true);
  }

  static xcb_window_t idOf(const QWidget& window) {
    return static_cast<xcb_window_t>(window.effectiveWinId());
  }

 private:
  xcb_atom_t atom(std::string_view name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection_,
        xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
  }

  void setWindows(xcb_window_t window, xcb_atom_t property,
                  const std::vector<xcb_window_t>& value) {
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_WINDOW, 32,
                        static_cast<std::uint32_t>(value.size()), value.data());
  }

  // Keeps the activation requests that have come; waiting for its own
  // window's change, returns that change's time.
  xcb_timestamp_t takeEvents(bool untilOwnChange) {
    const xcb_atom_t activeWindow = atom("_NET_ACTIVE_WINDOW");
    while (xcb_generic_event_t* event =
               untilOwnChange ? xcb_wait_for_event(connection_) : xcb_poll_for_event(connection_)) {
      const auto type = event->response_type & 0x7f;
      xcb_timestamp_t changed = 0;
      if (type == XCB_CLIENT_MESSAGE) {
        const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
        if (message->type == activeWindow && message->format == 32) {
          requests_.push_back({message->window, message->data.data32[0], message->data.data32[1],
                               message->data.data32[2]});
        }
      } else if (type == XCB_PROPERTY_NOTIFY) {
        const auto* change = reinterpret_cast<xcb_property_notify_event_t*>(event);
        if (change->window == own_) changed = change->time;
      }
      std::free(event);
      if (untilOwnChange && changed != 0) return changed;
    }
    return 0;
  }

  xcb_connection_t* connection_;
  xcb_window_t root_ = 0;
  xcb_window_t own_ = 0;
  std::deque<ActivationRequest> requests_;
};
