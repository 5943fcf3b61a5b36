/*
 * Clicks named buttons in a real window, presses keys on whichever widget has the focus, and then
 * checks the memory list, display, tape and focus. Key tests depend on where the preceding clicks
 * left the focus, so the order of the steps is part of each case. The two table-driven tests fill
 * the memory list directly through the window's commands, then click the command under test and
 * watch the bell or the list box's model.
 */
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "counting_bell.h"
#include "memory/list_of_entries.h"
#include "window_driver.h"

// The memory section and the function column, through the real window.
class MemorySectionTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs this before each test function and each data row, so no case inherits another's
  // window. If the check fails, the test itself is skipped.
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
  void aRefusedCommandBeeps_data();
  void aRefusedCommandBeeps();
  void changedEntriesReachTheListBox_data();
  void changedEntriesReachTheListBox();

 private:
  // The key goes to the widget that has the focus now, not to a named one, so the same "a" can add
  // an entry or be ignored.
  void typeIntoFocus(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }

  std::unique_ptr<WindowDriver> driver_;
};

void MemorySectionTest::keyAAddsWhileTheFocusSinkHoldsTheFocus() {
  driver_->click("1 2 plus 3 equals");
  QCOMPARE(WindowDriver::focused(), QStringLiteral("Picture1"));
  typeIntoFocus("a");
  typeIntoFocus("b");  // any other key does nothing
  // The trailing zero matters: the entry must keep the text as typed, "0.50", not the number's
  // shortest form.
  driver_->click("clear-all 0 point 5 0");
  typeIntoFocus("A");
  QCOMPARE(driver_->memoryEntries(), (QStringList{"15", "0.50"}));
  QCOMPARE(driver_->shownSelection(), 1);
}

void MemorySectionTest::keyAIsIgnoredWhileAnotherControlHoldsTheFocus() {
  QCOMPARE(WindowDriver::focused(), QStringLiteral("number(1)"));  // at start
  typeIntoFocus("a");
  QVERIFY(driver_->memoryEntries().isEmpty());

  // The click on add stores the one 7. A second 7 would mean that the key also worked from the
  // list.
  driver_->click("7 add");
  driver_->memoryList()->setFocus();
  typeIntoFocus("a");
  QCOMPARE(driver_->memoryEntries(), QStringList{"7"});
}

void MemorySectionTest::doubleClickRecallsAnEntryAndKeepsTheFocusOnTheList() {
  // The pending sum is 9 +. Recalling 12 and typing 3 makes the operand 123, so equals gives 132.
  driver_->click("1 2 add clear-all 9 plus");
  driver_->doubleClickEntry(0);
  QCOMPARE(driver_->display(), QStringLiteral("12"));
  QCOMPARE(WindowDriver::focused(), QStringLiteral("List1"));
  driver_->click("3");  // the recalled text is continued like typed digits
  QCOMPARE(driver_->display(), QStringLiteral("123"));
  driver_->click("equals");  // and takes the place of the operand being entered
  QCOMPARE(driver_->display(), QStringLiteral("132"));
}

void MemorySectionTest::logAndReplaceLeaveTheFocusOnTheirButton() {
  driver_->click("1 0 0 log");
  QCOMPARE(WindowDriver::focused(), QStringLiteral("command12"));
  typeIntoFocus("a");
  QVERIFY(driver_->memoryEntries().isEmpty());

  // The display still shows 2, the logarithm of 100, so add stores that and replace overwrites it.
  // Unlike the A key, replace stores 0.50 as "0.5".
  driver_->click("add clear-all 0 point 5 0 replace");
  QCOMPARE(WindowDriver::focused(), QStringLiteral("Command11"));
  QCOMPARE(driver_->memoryEntries(), QStringList{"0.5"});

  driver_->click("clear-all 4 sign log");  // a failure keeps the focus there too
  QCOMPARE(driver_->display(), QStringLiteral("Error"));
  QCOMPARE(WindowDriver::focused(), QStringLiteral("command12"));
}

void MemorySectionTest::scientificCommandsWriteTheirTapeRecords() {
  driver_->click("3 square clear 5 factorial");
  const QString rule = tapeRule();
  // The factorial writes its running products: 5, then 5 x 4 = 20, 20 x 3 = 60 and 60 x 2 = 120.
  QCOMPARE(driver_->tape(), "3 \u00B2\n" + rule + "\n9\n5\n20\n60\n120\n");
  QCOMPARE(driver_->display(), QStringLiteral("120"));
  QCOMPARE(WindowDriver::focused(), QStringLiteral("Picture1"));
}

// A command the list has no room for beeps, once; one that fits is silent.
void MemorySectionTest::aRefusedCommandBeeps_data() {
  QTest::addColumn<int>("room");
  QTest::addColumn<QString>("roles");
  QTest::addColumn<int>("rings");
  QTest::newRow("Add with room") << 1 << "7 add" << 0;
  QTest::newRow("Add on a full list") << 0 << "7 add" << 1;
  // 3 has two factors, 1 and 3, so two free places are enough and one is not.
  QTest::newRow("Factors to Mem with room for all") << 2 << "3 factors-to-memory" << 0;
  QTest::newRow("Factors to Mem with room for some") << 1 << "3 factors-to-memory" << 1;
}

void MemorySectionTest::aRefusedCommandBeeps() {
  QFETCH(int, room);
  QFETCH(QString, roles);
  CountingBell bell;
  driver_->window().ringOnRefusal(bell);
  // Filling up to the capacity less room leaves exactly that many places free; with room 0 the
  // list is full.
  driver_->window().commands().memoryList.replaceAll(
      std::vector<std::string>(tallyfern::ListOfEntries::kCapacity - room, "1"));
  driver_->click(roles);
  QTEST(bell.rings, "rings");
}

// The list box hears of every entry a command rewrites, not only of added
// and removed ones, so it never shows a stale row.
void MemorySectionTest::changedEntriesReachTheListBox_data() {
  QTest::addColumn<QString>("roles");
  QTest::addColumn<QList<int>>("changedRows");
  QTest::newRow("Replace") << "replace" << QList<int>{1};
  QTest::newRow("move up") << "move-up" << QList<int>{0, 1};
  QTest::newRow("move down") << "move-down" << QList<int>{1, 2};
}

void MemorySectionTest::changedEntriesReachTheListBox() {
  QFETCH(QString, roles);
  QFETCH(QList<int>, changedRows);
  driver_->window().commands().memoryList.replaceAll({"10", "20", "30"});
  // The middle entry has a neighbour on both sides, so either move has a row to swap with.
  driver_->window().commands().memoryList.select(1);
  driver_->click("5");
  // The spy starts after the 5 is entered, so it records only what the command itself changes.
  QSignalSpy changes(driver_->memoryList()->model(), &QAbstractItemModel::dataChanged);
  driver_->click(roles);
  // A signal carries a range of rows. Spreading the ranges out, sorting and dropping repeats makes
  // one signal for rows 0 to 1 equal to two signals for one row each.
  QList<int> rows;
  for (const QList<QVariant>& change : changes) {
    const int first = change.at(0).toModelIndex().row();
    const int last = change.at(1).toModelIndex().row();
    for (int row = first; row <= last; ++row) rows << row;
  }
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  QCOMPARE(rows, changedRows);
}

QTEST_MAIN(MemorySectionTest)
#include "memory_section_test.moc"
