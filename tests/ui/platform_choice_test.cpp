/*
 * Checks the platform choice as a plain function of four facts about the session, handed over in a
 * struct. Nothing is read from the real desktop, so the outcome does not depend on where the test
 * runs.
 */
#include "ui/desktop/platform_choice.h"

#include <QtTest>
#include <string>

using tallyfern::DisplaySession;
using tallyfern::quietPlatform;

// Where Qt would try its Wayland plug-in, find it missing and warn before
// falling back on X11, the program starts on X11 straight away; everywhere
// else Qt's own choice stands.
class PlatformChoiceTest : public QObject {
  Q_OBJECT

 private slots:
  void quietPlatformOnlyReplacesALoudFallback_data();
  void quietPlatformOnlyReplacesALoudFallback();
};

void PlatformChoiceTest::quietPlatformOnlyReplacesALoudFallback_data() {
  QTest::addColumn<bool>("platformNamed");
  QTest::addColumn<QString>("sessionType");
  QTest::addColumn<bool>("x11Display");
  QTest::addColumn<bool>("waylandPlugin");
  QTest::addColumn<QString>("chosen");
  // The one row that expects xcb. Each later row changes a single input of this one, which shows
  // that every condition is needed by itself.
  QTest::newRow("Wayland session without the plug-in")
      << false << "wayland" << true << false << "xcb";
  QTest::newRow("Wayland session with the plug-in") << false << "wayland" << true << true << "";
  QTest::newRow("no X server to fall back on") << false << "wayland" << false << false << "";
  QTest::newRow("the user named a platform") << true << "wayland" << true << false << "";
  QTest::newRow("X11 session") << false << "x11" << true << false << "";
  QTest::newRow("no session type") << false << "" << true << false << "";
}

void PlatformChoiceTest::quietPlatformOnlyReplacesALoudFallback() {
  QFETCH(bool, platformNamed);
  QFETCH(QString, sessionType);
  QFETCH(bool, x11Display);
  QFETCH(bool, waylandPlugin);
  QFETCH(QString, chosen);
  DisplaySession session;
  session.platformNamed = platformNamed;
  session.sessionType = sessionType.toStdString();
  session.x11Display = x11Display;
  session.waylandPluginInstalled = waylandPlugin;
  // Comparing as QString lets a failed check print both values.
  QCOMPARE(QString::fromStdString(quietPlatform(session)), chosen);
}

// No GUI application is created, so the test needs no display or platform plug-in of its own.
QTEST_GUILESS_MAIN(PlatformChoiceTest)
#include "platform_choice_test.moc"
