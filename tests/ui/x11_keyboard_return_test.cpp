#include <QApplication>
#include <QWidget>
#include <QtTest>
#include <memory>
#include <optional>

#include "bare_x_server.h"
#include "stand_in_window_manager.h"
#include "ui/desktop/keyboard_return.h"
#include "ui/desktop/show_in_front.h"

// The keyboard's return to the main window as a tool window goes, on an X
// server of its own, where the test itself plays the window manager: none
// at all, one that does not take requests for the active window, and one
// that does, whose every step the test takes by hand.
class X11KeyboardReturnTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void withoutAWindowManagerToAskTheMainWindowTakesTheKeyboard_data();
  void withoutAWindowManagerToAskTheMainWindowTakesTheKeyboard();
  void theRequestNamesTheToolWindowAndTheServersTime();
  void theToolWindowStaysUntilTheWindowManagerRecordsTheMainWindow();
  void freshInputAsksAgain();
  void aWindowGivenTheKeyboardInsteadHandsItOn();

 private:
  // Shows the main window and the tool window, the tool window with the
  // keyboard: given by the stand-in window manager, or by Qt without one.
  void showToolWindowActive(bool byWindowManager);
  // The next request to activate the main window, waited for; with from,
  // the next one made on behalf of that window.
  std::optional<ActivationRequest> requestForMainWindow(const QWidget* from = nullptr);

  std::unique_ptr<StandInWindowManager> manager_;
  std::unique_ptr<QWidget> main_;
  std::unique_ptr<QWidget> tool_;
};

void X11KeyboardReturnTest::init() {
  manager_ = std::make_unique<StandInWindowManager>();
  main_ = std::make_unique<QWidget>();
  main_->setWindowTitle(QStringLiteral("Main"));
  main_->setGeometry(100, 100, 300, 200);
  tool_ = std::make_unique<QWidget>();
  tool_->setWindowTitle(QStringLiteral("Tool"));
  tool_->setGeometry(150, 150, 200, 100);
}

void X11KeyboardReturnTest::cleanup() {
  tool_.reset();
  main_.reset();
  manager_.reset();
  QTest::qWait(50);  // Qt takes in the root's properties as they were
}

void X11KeyboardReturnTest::showToolWindowActive(bool byWindowManager) {
  QTest::qWait(50);  // Qt reads what the window manager announced
  main_->show();
  QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
  tallyfern::showInFront(*tool_);
  QVERIFY(QTest::qWaitForWindowExposed(tool_.get()));
  if (byWindowManager) manager_->activate(*tool_);
  QTRY_COMPARE(manager_->keyboardHolder(), StandInWindowManager::idOf(*tool_));
  QVERIFY(QTest::qWaitForWindowActive(tool_.get()));
  manager_->listen();
}

std::optional<ActivationRequest> X11KeyboardReturnTest::requestForMainWindow(const QWidget* from) {
  QDeadlineTimer deadline(2000);
  while (!deadline.hasExpired()) {
    const std::optional<ActivationRequest> request = manager_->requestFor(*main_);
    if (request && (!from || request->from == StandInWindowManager::idOf(*from))) return request;
    if (!request) QTest::qWait(10);
  }
  return std::nullopt;
}

namespace {
// The window managers that take no request for the active window.
enum class NoneToAsk { NoWindowManager, OneThatTakesNone, OneGone, OneGoneItsCheckWindowReused };
}  // namespace

void X11KeyboardReturnTest::withoutAWindowManagerToAskTheMainWindowTakesTheKeyboard_data() {
  QTest::addColumn<int>("manager");
  QTest::newRow("no window manager") << static_cast<int>(NoneToAsk::NoWindowManager);
  QTest::newRow("one that takes no request for the active window")
      << static_cast<int>(NoneToAsk::OneThatTakesNone);
  // Its list of what it took stays on the root.
  QTest::newRow("one gone, with its check window") << static_cast<int>(NoneToAsk::OneGone);
  QTest::newRow("one gone, its check window no longer naming itself")
      << static_cast<int>(NoneToAsk::OneGoneItsCheckWindowReused);
}

// Qt makes the atom of the request itself: that it exists says nothing. Qt
// also trusts a list left on the root and asks the manager that has gone:
// the keyboard must be on the main window for the X server, not only in
// Qt's eyes.
void X11KeyboardReturnTest::withoutAWindowManagerToAskTheMainWindowTakesTheKeyboard() {
  QFETCH(int, manager);
  const auto none = static_cast<NoneToAsk>(manager);
  if (none != NoneToAsk::NoWindowManager) manager_->announce(none != NoneToAsk::OneThatTakesNone);
  if (none == NoneToAsk::OneGone)
    manager_->goLeavingItsList(StandInWindowManager::Leaves::NoCheckWindow);
  if (none == NoneToAsk::OneGoneItsCheckWindowReused)
    manager_->goLeavingItsList(StandInWindowManager::Leaves::ACheckWindowNamingNone);
  showToolWindowActive(false);

  tallyfern::hideAndReturnTo(*tool_, main_.get());
  QTRY_COMPARE(manager_->keyboardHolder(), StandInWindowManager::idOf(*main_));
  QTRY_VERIFY(main_->isActiveWindow());
  QTRY_VERIFY(!tool_->isVisible());
  QVERIFY(!manager_->requestFor(*main_));
}

// Stamped with the time the program asks, not Qt's time of the last event
// it saw, nor "now" (0), which some window managers refuse.
void X11KeyboardReturnTest::theRequestNamesTheToolWindowAndTheServersTime() {
  manager_->announce(true);
  showToolWindowActive(true);
  QTest::qWait(20);  // past the time of every event Qt has seen
  const xcb_timestamp_t before = manager_->serverTime();

  tallyfern::hideAndReturnTo(*tool_, main_.get());
  const std::optional<ActivationRequest> request = requestForMainWindow();
  const xcb_timestamp_t after = manager_->serverTime();
  QVERIFY(request);
  QCOMPARE(request->source, 1u);
  QCOMPARE(request->from, StandInWindowManager::idOf(*tool_));
  QVERIFY2(
      before <= request->time && request->time <= after,
      qPrintable(QStringLiteral("%1 outside %2 to %3").arg(request->time).arg(before).arg(after)));
}

// The window manager records the main window active only after it has
// moved the keyboard there; a tool window gone before then is, to KWin, the
// active window going.
void X11KeyboardReturnTest::theToolWindowStaysUntilTheWindowManagerRecordsTheMainWindow() {
  manager_->announce(true);
  showToolWindowActive(true);

  tallyfern::hideAndReturnTo(*tool_, main_.get());
  QVERIFY(requestForMainWindow());
  manager_->giveKeyboard(*main_);
  QTRY_VERIFY(main_->isActiveWindow());
  QTest::qWait(100);
  QVERIFY2(tool_->isVisible(), "gone while the record still names it");
  manager_->recordActive(*main_);
  QTRY_VERIFY(!tool_->isVisible());
}

// A window manager may decline a request that carries input older than its
// last (KWin on Wayland does): input that reaches the program while the
// tool window waits brings another.
void X11KeyboardReturnTest::freshInputAsksAgain() {
  manager_->announce(true);
  showToolWindowActive(true);

  tallyfern::hideAndReturnTo(*tool_, main_.get());
  QVERIFY(requestForMainWindow());  // declined
  QTest::keyRelease(tool_->windowHandle(), Qt::Key_Alt);
  const std::optional<ActivationRequest> again = requestForMainWindow();
  QVERIFY(again);
  QCOMPARE(again->from, StandInWindowManager::idOf(*tool_));
  manager_->activate(*main_);
  QTRY_VERIFY(!tool_->isVisible());
}

// The tool window goes once the longest wait is over; a window manager
// that then gives the keyboard to another window of the program is asked
// again from there. Requests the tool window made again while it waited,
// as the keyboard's moves reached Qt (late, under load), are not that one.
void X11KeyboardReturnTest::aWindowGivenTheKeyboardInsteadHandsItOn() {
  QWidget other;
  other.setWindowTitle(QStringLiteral("Other"));
  other.setGeometry(200, 200, 200, 100);
  other.show();
  QVERIFY(QTest::qWaitForWindowExposed(&other));
  manager_->announce(true);
  showToolWindowActive(true);

  tallyfern::hideAndReturnTo(*tool_, main_.get());
  QVERIFY(requestForMainWindow());  // declined
  QTRY_VERIFY_WITH_TIMEOUT(!tool_->isVisible(), 5000);
  manager_->activate(other);
  QVERIFY(requestForMainWindow(&other));
  manager_->activate(*main_);
  QTRY_VERIFY(main_->isActiveWindow());
}

int main(int argc, char* argv[]) {
  BareXServer server;
  if (!server.started()) qFatal("Xvfb did not start");
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  X11KeyboardReturnTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "x11_keyboard_return_test.moc"
