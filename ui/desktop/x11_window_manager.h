#pragma once

class QWidget;

namespace tallyfern {

// What the program asks of an X11 window manager about the active window,
// and what it reads back. Off X11 (Wayland, the offscreen platform) both
// leave the work to Qt.

// Makes window active on X11: asks the window manager to, on behalf of
// from, the window that has the keyboard, stamped with the X server's time
// as it is now. Qt stamps the request with the time of the last event it
// saw, which after a close the window manager started (its own key, such as
// Alt+F4, or its close button) is older than the input that began it:
// mutter then ignores the request. Asks only a running window manager that
// lists the request among those it takes; with none, gives window the
// keyboard itself, since Qt asks whoever left such a list on the root, even
// a window manager that has gone. Returns false off X11, where Qt should.
bool activateOnX11(const QWidget& window, const QWidget& from);

// Whether the desktop's own record of the active window names this window.
// An X11 window manager publishes the window it made active on the root
// window (_NET_ACTIVE_WINDOW) once it has taken in the focus change, which
// the program can see a few milliseconds before: a window hidden in that
// gap is, to KWin, the active window going, and it hands the keyboard to
// the next window in its list. On Wayland, and on an X server whose window
// manager (if any) keeps no such record, there is none to wait for: the
// answer is yes.
bool desktopRecordsActive(const QWidget& window);

}  // namespace tallyfern
