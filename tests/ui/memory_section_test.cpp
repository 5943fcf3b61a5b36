#include <QtTest>
#include <memory>

#include "window_driver.h"

// The memory section and the function column, through the real window.
class MemorySectionTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    driver_ = std::make_unique<WindowDriver>();
    QVERIFY(driver_->ready());
  }
  void cleanup() { driver_.reset(); }

  void keyAAddsWhileTheFocusSinkHoldsTheFocus();
  void keyAIsIgnoredWhileAnotherControlHoldsTheFocus();
  void doubleClickRecallsAnEntryAndKeepsTheFocusOnTheList();
  void logAndReplaceLeaveTheFocusOnTheirButton();
  void scientificCommandsWriteTheirTapeRecords();

 private:
  void typeIntoFocus(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }

  std::unique_ptr<WindowDriver> driver_;
};

void MemorySectionTest::keyAAddsWhileTheFocusSinkHoldsTheFocus() {
  driver_->click("1 2 + 3 =");
  QCOMPARE(WindowDriver::focused(), QStringLiteral("Picture1"));
  typeIntoFocus("a");
  typeIntoFocus("b");  // any other key does nothing
  driver_->click("CE 0 . 5 0");
  typeIntoFocus("A");
  QCOMPARE(driver_->memoryEntries(), (QStringList{"15", "0.50"}));
  QCOMPARE(driver_->shownSelection(), 1);
}

void MemorySectionTest::keyAIsIgnoredWhileAnotherControlHoldsTheFocus() {
  QCOMPARE(WindowDriver::focused(), QStringLiteral("number(1)"));  // at start
  typeIntoFocus("a");
  QVERIFY(driver_->memoryEntries().isEmpty());

  driver_->click("7 btnAdd");
  driver_->memoryList()->setFocus();
  typeIntoFocus("a");
  QCOMPARE(driver_->memoryEntries(), QStringList{"7"});
}

void MemorySectionTest::doubleClickRecallsAnEntryAndKeepsTheFocusOnTheList() {
  driver_->click("1 2 btnAdd CE 9 +");
  driver_->doubleClickEntry(0);
  QCOMPARE(driver_->display(), QStringLiteral("12"));
  QCOMPARE(WindowDriver::focused(), QStringLiteral("List1"));
  driver_->click("3");  // the recalled text is continued like typed digits
  QCOMPARE(driver_->display(), QStringLiteral("123"));
  driver_->click("=");  // and takes the place of the operand being entered
  QCOMPARE(driver_->display(), QStringLiteral("132"));
}

void MemorySectionTest::logAndReplaceLeaveTheFocusOnTheirButton() {
  driver_->click("1 0 0 command12");
  QCOMPARE(WindowDriver::focused(), QStringLiteral("command12"));
  typeIntoFocus("a");
  QVERIFY(driver_->memoryEntries().isEmpty());

  driver_->click("btnAdd CE 0 . 5 0 Command11");
  QCOMPARE(WindowDriver::focused(), QStringLiteral("Command11"));
  QCOMPARE(driver_->memoryEntries(), QStringList{"0.5"});

  driver_->click("CE 4 +/- command12");  // a failure keeps the focus there too
  QCOMPARE(driver_->display(), QStringLiteral("Error"));
  QCOMPARE(WindowDriver::focused(), QStringLiteral("command12"));
}

void MemorySectionTest::scientificCommandsWriteTheirTapeRecords() {
  driver_->click("3 SqrNum C 5 Factoral");
  const QString rule = QString::fromUtf8("\u00AF\u00AF\u00AF\u00AF\u00AF");
  QCOMPARE(driver_->tape(), "3 \u00B2\n" + rule + "\n9\n5\n20\n60\n120\n");
  QCOMPARE(driver_->display(), QStringLiteral("120"));
  QCOMPARE(WindowDriver::focused(), QStringLiteral("Picture1"));
}

QTEST_MAIN(MemorySectionTest)
#include "memory_section_test.moc"
