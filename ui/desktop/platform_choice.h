#pragma once

#include <string>

namespace tallyfern {

// What decides which display platform Qt starts on.
struct DisplaySession {
  bool platformNamed = false;  // the user named one (QT_QPA_PLATFORM)
  std::string sessionType;     // XDG_SESSION_TYPE: "wayland", "x11", ...
  bool x11Display = false;     // an X server (or XWayland) to fall back on
  bool waylandPluginInstalled = false;
};

// On a Wayland session Qt tries its Wayland plug-in first and, when that is
// not installed, warns before it falls back to X11 through XWayland. The
// platform to start on instead, straight away and quietly; empty where Qt's
// own choice stands.
std::string quietPlatform(const DisplaySession& session);

// Reads the session from the environment and, where quietPlatform() names a
// platform, starts Qt on it. Call before the application object is made.
void chooseQuietPlatform();

}  // namespace tallyfern
