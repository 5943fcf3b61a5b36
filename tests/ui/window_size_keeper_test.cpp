#include "ui/desktop/window_size_keeper.h"

#include <QWidget>
#include <QWindow>
#include <QtTest>

// A fixed window declines maximise and full screen, but gives way to a
// window manager that asks again and again in quick succession; handed
// another size by the desktop, it takes its own again.
class WindowSizeKeeperTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<QWidget>();
    tallyfern::keepWindowSize(*window_);
    window_->show();
  }
  void cleanup() { window_.reset(); }

  void theFourthRequestInARowIsKept_data();
  void theFourthRequestInARowIsKept();
  void aPauseStartsTheCountAgain();
  void aFixedWindowTakesItsSizeAgain_data();
  void aFixedWindowTakesItsSizeAgain();

 private:
  // Asks for the state, as a window manager would, and tells whether it was kept.
  bool ask(Qt::WindowState state) {
    window_->setWindowState(state);
    const bool kept = window_->windowState() & state;
    if (kept) window_->setWindowState(Qt::WindowNoState);
    return kept;
  }

  std::unique_ptr<QWidget> window_;
};

void WindowSizeKeeperTest::theFourthRequestInARowIsKept_data() {
  QTest::addColumn<Qt::WindowState>("state");
  QTest::newRow("maximised") << Qt::WindowMaximized;
  QTest::newRow("full screen") << Qt::WindowFullScreen;
}

void WindowSizeKeeperTest::theFourthRequestInARowIsKept() {
  QFETCH(Qt::WindowState, state);
  for (int request = 1; request <= 3; ++request)
    QVERIFY2(!ask(state), qPrintable(QString::number(request)));
  QVERIFY(ask(state));
}

void WindowSizeKeeperTest::aPauseStartsTheCountAgain() {
  for (int request = 1; request <= 3; ++request) QVERIFY(!ask(Qt::WindowMaximized));
  QTest::qWait(400);  // well past the 250 ms that make requests a row
  for (int request = 1; request <= 3; ++request) QVERIFY(!ask(Qt::WindowMaximized));
  QVERIFY(ask(Qt::WindowMaximized));
}

void WindowSizeKeeperTest::aFixedWindowTakesItsSizeAgain_data() {
  QTest::addColumn<bool>("fixed");
  QTest::newRow("fixed size") << true;
  QTest::newRow("sizable") << false;
}

// As the desktop does, through the window's handle: the widget's own limits
// are not asked.
void WindowSizeKeeperTest::aFixedWindowTakesItsSizeAgain() {
  QFETCH(bool, fixed);
  const QSize own(474, 329);
  const QSize handed(468, 296);
  if (fixed) {
    window_->setFixedSize(own);
  } else {
    window_->resize(own);
  }
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  window_->windowHandle()->resize(handed);
  QTest::qWait(100);  // the size reaches the widget, and is taken back, through the event loop
  QCOMPARE(window_->size(), fixed ? own : handed);
}

QTEST_MAIN(WindowSizeKeeperTest)
#include "window_size_keeper_test.moc"
