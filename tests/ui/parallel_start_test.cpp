#include "ui/desktop/parallel_start.h"

#include <QtTest>
#include <atomic>
#include <chrono>
#include <thread>

// The start's parallel work leaves the fonts ready, and headless runs such as
// these tests, which have no bridge to screen readers, never start a session
// bus of their own.
class ParallelStartTest : public QObject {
  Q_OBJECT

 private slots:
  void headlessPlatformsLoadTheFontsAndLeaveTheBusAlone() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    tallyfern::ParallelStart start;
    start.loadFontsWhileTheBusConnects();
    QVERIFY(!start.connectsToTheSessionBus());
    QVERIFY(QFontMetricsF(QGuiApplication::font()).height() > 0);
  }

  // Qt's font database reads the configuration itself if it finds none, so
  // the fonts load only once the reading begun before Qt is done.
  void theFontsWaitForTheConfigurationRead() {
    QFontMetricsF(QGuiApplication::font()).height();  // loaded already: not waiting shows at once
    std::atomic<bool> read = false;
    tallyfern::ParallelStart start([&read] {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      read = true;
    });
    start.loadFontsWhileTheBusConnects();
    QVERIFY(read);
  }
};

QTEST_MAIN(ParallelStartTest)
#include "parallel_start_test.moc"
