#include "ui/desktop/window_size_keeper.h"

#include <QWidget>
#include <QtTest>

// A fixed window declines maximise and full screen, but gives way to a
// window manager that asks again and again in quick succession.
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

QTEST_MAIN(WindowSizeKeeperTest)
#include "window_size_keeper_test.moc"
