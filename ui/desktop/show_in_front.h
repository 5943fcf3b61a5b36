#pragma once

#include <QWidget>

#include "ui/desktop/keyboard_return.h"
#include "ui/desktop/x11_window_manager.h"

namespace tallyfern {

// Shows a tool window without blocking, brought back if it was minimised,
// in front of the others and active; a hiding still pending is dropped.
inline void showInFront(QWidget& window) {
  cancelKeyboardReturn(window);
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  if (!giveKeyboardUnmanagedOnX11(window)) window.activateWindow();
}

// Hides a tool window once the main window has the keyboard back.
inline void hideAndReturnTo(QWidget& window, QWidget* mainWindow) {
  returnKeyboardThen(window, mainWindow, [&window] { window.hide(); });
}

}  // namespace tallyfern
