#include "ui/desktop/parallel_start.h"

#include <QtTest>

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
};

QTEST_MAIN(ParallelStartTest)
#include "parallel_start_test.moc"
