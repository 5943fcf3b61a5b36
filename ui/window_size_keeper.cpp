/*
 * Undoes maximizing and full screen on a window through an event filter that the window owns and
 * that clears those states when a state change reports them.
 */
#include "ui/window_size_keeper.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace tallyfern {
namespace {

constexpr Qt::WindowStates kDeclined = Qt::WindowMaximized | Qt::WindowFullScreen;

class WindowSizeKeeper final : public QObject {
 public:
  explicit WindowSizeKeeper(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::WindowStateChange &&
        (window_.windowState() & kDeclined)) {
      // Clearing the bits can raise a further state change, which finds neither set and stops
      // here. Other bits, such as minimized, are kept.
      window_.setWindowState(window_.windowState() & ~kDeclined);
    }
    return false;
  }

 private:
  QWidget& window_;
};

}  // namespace

void keepWindowSize(QWidget& window) { new WindowSizeKeeper(window); }

}  // namespace tallyfern
