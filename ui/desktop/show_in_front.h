#pragma once

#include <QWidget>

namespace tallyfern {

// Shows a tool window without blocking, brought back if it was minimised,
// in front of the others and active.
inline void showInFront(QWidget& window) {
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}

// Hides a tool window and hands the activation to the main window. The
// activation is asked for while the tool window still holds the keyboard:
// on Wayland the compositor grants it against a token taken from the last
// input of the focused window (xdg-activation), which a hidden window has
// no longer.
inline void hideAndReturnTo(QWidget& window, QWidget* mainWindow) {
  if (mainWindow) mainWindow->activateWindow();
  window.hide();
}

}  // namespace tallyfern
