#include "ui/desktop/keyboard_return.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "ui/desktop/x11_window_manager.h"

namespace tallyfern {
namespace {

constexpr int kLongestWaitMilliseconds = 1000;
constexpr int kLookAgainMilliseconds = 10;   // for the window manager's record
constexpr int kFollowUpMilliseconds = 2000;  // once the tool window has gone

bool hasKeyboard(const QWidget& window) {
  return window.isActiveWindow() && desktopRecordsActive(window);
}

// Asks the desktop to make the main window active on behalf of from, the
// window that has the keyboard.
void askActivation(QWidget& mainWindow, const QWidget& from) {
  if (!activateOnX11(mainWindow, from)) mainWindow.activateWindow();
}

// The program's window that has the keyboard, if any.
QWidget* windowWithKeyboard() {
  const QWindow* focus = QGuiApplication::focusWindow();
  if (!focus) return nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->windowHandle() == focus) return window;
  }
  return nullptr;
}

bool isRelease(const QEvent& event) {
  return event.type() == QEvent::KeyRelease || event.type() == QEvent::MouseButtonRelease;
}

// A key or button the user pressed or released just now, which gives the
// program a newer input serial or time to ask with.
bool isFreshInput(const QEvent& event) {
  if (!event.spontaneous()) return false;
  switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return !static_cast<const QKeyEvent&>(event).isAutoRepeat();
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
      return true;
    default:
      return false;
  }
}

// Waits, as a child of the tool window, for the main window to be active,
// then leaves; follows up, as a child of the main window, where the desktop
// gave the keyboard to another of the program's windows instead.
//
// A desktop may decline a request that it would grant a moment later: one
// whose input is older than the last input it took (KWin compares the
// serials, and the F4 of Alt+F4, which closes a graph, never reaches the
// program), or one it acts on only after the tool window has gone, under
// load. So the request is made again whenever input reaches
// the program, with that input's serial or time, and whenever the keyboard
// moves to a window of the program other than the main window, from there.
// The follow-up ends with the main window active, at the first press (the
// user has moved on), as another window of the program shows, or after
// kFollowUpMilliseconds.
class KeyboardReturn final : public QObject {
  Q_OBJECT

 public:
  KeyboardReturn(QWidget& window, QWidget& mainWindow, std::function<void()> leave)
      : QObject(&window), mainWindow_(&mainWindow), leave_(std::move(leave)) {
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &KeyboardReturn::keyboardMoved);
    connect(&lookAgain_, &QTimer::timeout, this, &KeyboardReturn::endIfBack);
    qApp->installEventFilter(this);
    lookAgain_.start(kLookAgainMilliseconds);
    QTimer::singleShot(kLongestWaitMilliseconds, this, &KeyboardReturn::leave);
    askActivation(mainWindow, window);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Input comes to a window first, then to its widgets: each once here.
    if (watched->isWindowType() && isFreshInput(*event)) {
      if (leave_ || isRelease(*event)) {
        QTimer::singleShot(0, this, &KeyboardReturn::askAgain);  // once Qt has taken it in
      } else {
        end();
      }
    } else if (!leave_ && event->type() == QEvent::Show && watched->isWidgetType() &&
               watched != mainWindow_.data() && static_cast<QWidget*>(watched)->isWindow()) {
      end();
    }
    return false;
  }

 private:
  void keyboardMoved() {
    endIfBack();
    askAgain();
  }

  void endIfBack() {
    if (mainWindow_ && !hasKeyboard(*mainWindow_)) return;
    if (leave_) leave();
    end();
  }

  void askAgain() {
    QWidget* holder = windowWithKeyboard();
    if (!ended_ && mainWindow_ && holder && holder != mainWindow_.data())
      askActivation(*mainWindow_, *holder);
  }

  void leave() {
    auto then = std::exchange(leave_, nullptr);
    if (!then) return;
    if (mainWindow_) {
      setParent(mainWindow_);  // the tool window may be deleted as it goes
      QTimer::singleShot(kFollowUpMilliseconds, this, &KeyboardReturn::end);
    } else {
      end();
    }
    then();
  }

  // Stops at once; signals and events already on their way find nothing to do.
  void end() {
    if (std::exchange(ended_, true)) return;
    disconnect(qGuiApp, nullptr, this, nullptr);
    qApp->removeEventFilter(this);
    lookAgain_.stop();
    deleteLater();
  }

  QPointer<QWidget> mainWindow_;
  std::function<void()> leave_;  // until the tool window has gone
  QTimer lookAgain_;
  bool ended_ = false;
};

KeyboardReturn* pendingReturn(QWidget& window) {
  return window.findChild<KeyboardReturn*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

void returnKeyboardThen(QWidget& window, QWidget* mainWindow, std::function<void()> leave) {
  if (pendingReturn(window)) return;  // asked already: the first request stands
  if (!mainWindow || !mainWindow->isVisible() || hasKeyboard(*mainWindow)) {
    leave();
    return;
  }
  new KeyboardReturn(window, *mainWindow, std::move(leave));
}

void cancelKeyboardReturn(QWidget& window) { delete pendingReturn(window); }

}  // namespace tallyfern

#include "keyboard_return.moc"
