#pragma once

#include <functional>

class QWidget;

namespace tallyfern {

// Gives the keyboard back to the main window as a tool window goes, then
// runs leave, which hides or closes the tool window.
//
// The tool window stays as it is until the main window is active, in the
// program's eyes and in the window manager's record, or for a second at
// most when the desktop declines. A desktop grants the main window's
// activation only on behalf of the window that has the keyboard: on Wayland
// the request carries a token taken for the tool window's surface and last
// input, which mutter checks against that surface while it acts on the
// request and KWin honours only while the token's window is still the
// active one; a window manager on X11 acts on it in turn, and a window
// unmapped before then hands the keyboard to whichever window the manager
// picks. Hidden at once, the tool window would leave the keyboard to
// another window of the program.
//
// The request is made again as fresh input reaches the program, and for a
// moment after the tool window has gone, wherever the desktop handed the
// keyboard to another of the program's windows instead.
void returnKeyboardThen(QWidget& window, QWidget* mainWindow, std::function<void()> leave);

// Keeps a window that shows again: its pending return, if any, is dropped.
void cancelKeyboardReturn(QWidget& window);

}  // namespace tallyfern
