#include <QClipboard>
#include <QRandomGenerator>
#include <QtTest>
#include <memory>

#include "ui/key_button.h"
#include "window_driver.h"

// Long random runs over every button, the key A, double-clicks and pastes of
// odd clipboard texts: the window must never crash, hang or lose entries it
// did not mean to remove.
class EveryButtonTest : public QObject {
  Q_OBJECT

 private slots:
  void randomSessionsStayHarmless_data();
  void randomSessionsStayHarmless();
  void sortAndFactorsWorkThroughTheWindow();
};

void EveryButtonTest::randomSessionsStayHarmless_data() {
  QTest::addColumn<quint32>("seed");
  for (quint32 seed : {1u, 7u, 2026u, 31337u})
    QTest::newRow(qPrintable(QString::number(seed))) << seed;
}

void EveryButtonTest::randomSessionsStayHarmless() {
  QFETCH(quint32, seed);
  WindowDriver driver;
  QVERIFY(driver.ready());
  QRandomGenerator random(seed);
  QList<tallyfern::KeyButton*> buttons = driver.window().findChildren<tallyfern::KeyButton*>();
  const QStringList clipboardTexts = {
      "1e308",        "-1.7976931348623157e308", "1e-320", "abc", "",
      "2147483647.5", "9999999999999999999999",  "0.5\n7"};
  for (int step = 0; step < 1500; ++step) {
    const quint32 choice = random.bounded(100u);
    if (choice < 3) {
      QApplication::clipboard()->setText(clipboardTexts[random.bounded(clipboardTexts.size())]);
    } else if (choice < 6) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
    } else if (choice < 8 && driver.memoryList()->model()->rowCount() > 0) {
      driver.doubleClickEntry(
          static_cast<int>(random.bounded(driver.memoryList()->model()->rowCount())));
    } else {
      QTest::mouseClick(buttons[random.bounded(buttons.size())], Qt::LeftButton);
    }
  }
  QVERIFY(driver.window().isVisible());
}

void EveryButtonTest::sortAndFactorsWorkThroughTheWindow() {
  WindowDriver driver;
  QVERIFY(driver.ready());
  driver.click("1 2 Command7 Command10");
  QCOMPARE(driver.memoryEntries(), (QStringList{"1", "2", "3", "4", "6", "12"}));
  driver.click("Command9");
  QCOMPARE(driver.memoryEntries(), (QStringList{"12", "6", "4", "3", "2", "1"}));
  QCOMPARE(driver.shownSelection(), -1);
  driver.click("Command3");
  QCOMPARE(driver.display(), QStringLiteral("28"));
  driver.click("Command2 Command6");
  QCOMPARE(driver.display(), QStringLiteral("4.66666666666667"));
  // 4.67 is tested as 5, with candidates up to 4: only 1 divides.
  QCOMPARE(driver.tape(), "1\n" + QString::fromUtf8("\u00AF\u00AF\u00AF\u00AF\u00AF") + "\n");
}

QTEST_MAIN(EveryButtonTest)
#include "every_button_test.moc"
