#include "ui/desktop/window_size_keeper.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

namespace tallyfern {
namespace {

constexpr Qt::WindowStates kDeclined = Qt::WindowMaximized | Qt::WindowFullScreen;

// A window manager that asks again at once each time (a kiosk that makes
// every window full screen) gets its way after a few refusals, rather than
// a request and a refusal without end.
constexpr int kRefusalsInARow = 3;
constexpr qint64 kInARowMilliseconds = 250;

class WindowSizeKeeper final : public QObject {
 public:
  explicit WindowSizeKeeper(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_) return false;
    if (event->type() == QEvent::WindowStateChange && (window_.windowState() & kDeclined) &&
        !insisted()) {
      window_.setWindowState(window_.windowState() & ~kDeclined);
    } else if (event->type() == QEvent::Resize && offSize()) {
      QMetaObject::invokeMethod(this, &WindowSizeKeeper::backToSize, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  // A window back from full screen may be handed a size that is not its
  // own: KWin 6.7 offers the size without the title bar that Qt 6.11 draws
  // itself, and Qt takes that bar's height and borders off the window.
  bool offSize() const {
    return !(window_.windowState() & kDeclined) && window_.minimumSize() == window_.maximumSize() &&
           window_.size() != window_.minimumSize();
  }

  void backToSize() {
    if (offSize()) window_.resize(window_.minimumSize());
  }

  bool insisted() {
    if (!sinceRefusal_.isValid() || sinceRefusal_.elapsed() > kInARowMilliseconds) refusals_ = 0;
    sinceRefusal_.start();
    return ++refusals_ > kRefusalsInARow;
  }

  QWidget& window_;
  QElapsedTimer sinceRefusal_;
  int refusals_ = 0;
};

}  // namespace

void keepWindowSize(QWidget& window) { new WindowSizeKeeper(window); }

}  // namespace tallyfern
