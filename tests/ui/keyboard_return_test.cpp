#include "ui/desktop/keyboard_return.h"

#include <QApplication>
#include <QWidget>
#include <QtTest>
#include <memory>

#include "ui/desktop/show_in_front.h"

// A tool window hides or closes only once the main window has the keyboard:
// a desktop grants the main window's activation on behalf of the window that
// has it, so the tool window must still be there when the grant is made.
class KeyboardReturnTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void theToolWindowGoesOnlyOnceTheMainWindowIsActive();
  void itGoesAtOnceWhereNothingIsToBeAsked_data();
  void itGoesAtOnceWhereNothingIsToBeAsked();
  void aDeclinedActivationStillHidesIt();
  void showingItAgainKeepsIt();
  void aSecondPressWhileItWaitsChangesNothing();

 private:
  // Shows both windows, the tool window active in front of the main window.
  void showToolWindowActive();

  std::unique_ptr<QWidget> main_;
  std::unique_ptr<QWidget> tool_;
};

void KeyboardReturnTest::init() {
  main_ = std::make_unique<QWidget>();
  main_->setWindowTitle(QStringLiteral("Main"));
  tool_ = std::make_unique<QWidget>();
  tool_->setWindowTitle(QStringLiteral("Tool"));
}

void KeyboardReturnTest::cleanup() {
  tool_.reset();
  main_.reset();
}

void KeyboardReturnTest::showToolWindowActive() {
  main_->show();
  QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
  tallyfern::showInFront(*tool_);
  QVERIFY(QTest::qWaitForWindowActive(tool_.get()));
}

void KeyboardReturnTest::theToolWindowGoesOnlyOnceTheMainWindowIsActive() {
  showToolWindowActive();
  bool shownAsTheMainWindowTookTheKeyboard = false;
  connect(qApp, &QGuiApplication::focusWindowChanged, tool_.get(),
          [this, &shown = shownAsTheMainWindowTookTheKeyboard](QWindow* focus) {
            if (focus == main_->windowHandle()) shown = tool_->isVisible();
          });

  tallyfern::hideAndReturnTo(*tool_, main_.get());
  QVERIFY(tool_->isVisible());  // the activation is on its way
  QTRY_VERIFY(!tool_->isVisible());
  QVERIFY(shownAsTheMainWindowTookTheKeyboard);
  QCOMPARE(QApplication::activeWindow(), main_.get());
}

void KeyboardReturnTest::itGoesAtOnceWhereNothingIsToBeAsked_data() {
  QTest::addColumn<bool>("mainWindowActive");
  QTest::addColumn<bool>("mainWindowShown");
  QTest::newRow("the main window has the keyboard already") << true << true;
  QTest::newRow("the main window is hidden") << false << false;
}

void KeyboardReturnTest::itGoesAtOnceWhereNothingIsToBeAsked() {
  QFETCH(bool, mainWindowActive);
  QFETCH(bool, mainWindowShown);
  showToolWindowActive();
  if (mainWindowActive) {
    main_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
  }
  if (!mainWindowShown) main_->hide();

  tallyfern::hideAndReturnTo(*tool_, main_.get());
  QVERIFY(!tool_->isVisible());
}

// A main window that cannot take the keyboard stands for a desktop that
// declines the activation.
void KeyboardReturnTest::aDeclinedActivationStillHidesIt() {
  main_->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
  showToolWindowActive();
  tallyfern::hideAndReturnTo(*tool_, main_.get());
  QTRY_VERIFY_WITH_TIMEOUT(!tool_->isVisible(), 5000);
  QVERIFY(!main_->isActiveWindow());
}

// Shown again while its hiding waits, the window stays.
void KeyboardReturnTest::showingItAgainKeepsIt() {
  main_->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
  showToolWindowActive();
  tallyfern::hideAndReturnTo(*tool_, main_.get());
  tallyfern::showInFront(*tool_);
  QTest::qWait(1500);  // past the longest wait for the main window
  QVERIFY(tool_->isVisible());
}

// OK pressed again before the first took effect asks nothing more and
// hides once.
void KeyboardReturnTest::aSecondPressWhileItWaitsChangesNothing() {
  showToolWindowActive();
  int left = 0;
  tallyfern::returnKeyboardThen(*tool_, main_.get(), [&left] { ++left; });
  tallyfern::returnKeyboardThen(*tool_, main_.get(), [&left] { ++left; });
  QTRY_VERIFY(main_->isActiveWindow());
  QTest::qWait(1200);  // past the longest wait: the timer asks nothing more
  QCOMPARE(left, 1);
}

QTEST_MAIN(KeyboardReturnTest)
#include "keyboard_return_test.moc"
