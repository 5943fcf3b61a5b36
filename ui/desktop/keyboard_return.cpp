#include "ui/desktop/keyboard_return.h"

#include <QGuiApplication>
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
constexpr int kLookAgainMilliseconds = 10;  // for the window manager's record

bool hasKeyboard(const QWidget& window) {
  return window.isActiveWindow() && desktopRecordsActive(window);
}

// Waits, as a child of the tool window, for the main window to be active.
class KeyboardReturn final : public QObject {
  Q_OBJECT

 public:
  KeyboardReturn(QWidget& window, QWidget& mainWindow, std::function<void()> leave)
      : QObject(&window), mainWindow_(&mainWindow), leave_(std::move(leave)) {
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &KeyboardReturn::leaveIfBack);
    connect(&lookAgain_, &QTimer::timeout, this, &KeyboardReturn::leaveIfBack);
    lookAgain_.start(kLookAgainMilliseconds);
    QTimer::singleShot(kLongestWaitMilliseconds, this, &KeyboardReturn::leave);
  }

 private:
  void leaveIfBack() {
    if (!mainWindow_ || hasKeyboard(*mainWindow_)) leave();
  }

  void leave() {
    disconnect(qGuiApp, nullptr, this, nullptr);
    lookAgain_.stop();
    auto then = std::exchange(leave_, nullptr);
    deleteLater();
    if (then) then();
  }

  QPointer<QWidget> mainWindow_;
  std::function<void()> leave_;
  QTimer lookAgain_;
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
  if (!askActivationOnX11(*mainWindow, window)) mainWindow->activateWindow();
}

void cancelKeyboardReturn(QWidget& window) { delete pendingReturn(window); }

}  // namespace tallyfern

#include "keyboard_return.moc"
