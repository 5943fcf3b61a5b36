#include "ui/desktop/session_bus.h"

#include <QtTest>

// Only the platforms with a bridge to screen readers connect to the session
// bus early: headless runs such as these tests never start a bus of their own.
class SessionBusTest : public QObject {
  Q_OBJECT

 private slots:
  void headlessPlatformsLeaveTheBusAlone() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    QVERIFY(!tallyfern::connectSessionBusWhileFontsLoad().joinable());
  }
};

QTEST_MAIN(SessionBusTest)
#include "session_bus_test.moc"
