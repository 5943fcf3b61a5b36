/*
 * An event filter, owned by the window and destroyed with it, waits for a paint event, then runs
 * the callback from the event loop and deletes itself.
 */
#include "ui/desktop/after_first_frame.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace tallyfern {
namespace {

class FirstFrameWatch final : public QObject {
 public:
  FirstFrameWatch(QWidget& window, std::function<void()> then)
      : QObject(&window), then_(std::move(then)) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      // Removed before the timer is set, so a second paint cannot queue the callback again.
      watched->removeEventFilter(this);
      // After the frame has reached the screen, which follows the painting at once.
      QTimer::singleShot(0, this, [this] {
        then_();
        deleteLater();
      });
    }
    return false;
  }

 private:
  std::function<void()> then_;
};

}  // namespace

void afterFirstFrame(QWidget& window, std::function<void()> then) {
  new FirstFrameWatch(window, std::move(then));
}

}  // namespace tallyfern
