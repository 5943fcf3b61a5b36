#pragma once

class QWidget;

namespace tallyfern {

// What the program asks of an X11 window manager about the active window,
// and what it reads back. Off X11 (Wayland, the offscreen platform) both
// leave the work to Qt.

// Gives a shown window the keyboard on X11 where no running window manager
// takes requests for the active window: there is none, it does not list
// them, or it has gone and left its list on the root, which Qt trusts and
// asks, with nobody to answer. Returns whether it did; if not, Qt should
// activate the window (on a window manager's map of it, if need be).
bool giveKeyboardUnmanagedOnX11(const QWidget& window);

// Makes window active on X11: asks the window manager to, on behalf of
// from, the window that has the keyboard, stamped with the X server's time
// as it is now. Qt stamps the request with the time of the last event it
// saw, which after a close the window manager started (its own key, such as
// Alt+F4, or its close button) is older than the input that began it:
// mutter then ignores the request. Asks only a running window manager that
// lists the request among those it takes; with none, gives window the
// keyboard itself. Returns whether it did either; if not, Qt should.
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
