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

}  // namespace tallyfern
