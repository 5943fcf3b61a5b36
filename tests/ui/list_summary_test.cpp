/*
 * Compares the sentence spokenListSummary makes of a list with an expected text, for lists that
 * are empty, short or long and with or without a selection.
 */
#include "ui/accessibility/list_summary.h"

#include <QtTest>
#include <string>
#include <vector>

#include "memory/entry_list.h"

// Lets a data column hold the entries as one value.
Q_DECLARE_METATYPE(std::vector<std::string>)

// A list as a screen reader hears it in one sentence, whole.
class ListSummaryTest : public QObject {
  Q_OBJECT

 private slots:
  void saysTheEntriesAndTheSelection_data();
  void saysTheEntriesAndTheSelection();
};

void ListSummaryTest::saysTheEntriesAndTheSelection_data() {
  QTest::addColumn<std::vector<std::string>>("entries");
  QTest::addColumn<int>("selected");
  QTest::addColumn<QString>("spoken");
  using Entries = std::vector<std::string>;
  // An index of -1 means that nothing is selected, so the sentence says nothing of a selection.
  QTest::newRow("empty") << Entries{} << -1 << "Memory: empty.";
  QTest::newRow("nothing selected") << Entries{"5", "6"} << -1 << "Memory: 5, 6.";
  QTest::newRow("the last selected")
      << Entries{"5", "6"} << 1 << "Memory: 5, 6. 6 selected, 2 of 2.";
  QTest::newRow("the first selected")
      << Entries{"5", "6"} << 0 << "Memory: 5, 6. 5 selected, 1 of 2.";
  // Fourteen entries are two more than the twelve spoken one by one. Index 13 counts from zero and
  // is spoken as 14.
  Entries many;
  for (int i = 1; i <= 14; ++i) many.push_back(std::to_string(i));
  QTest::newRow("a long list") << many << 13
                               << "Memory: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, and 2 more. "
                                  "14 selected, 14 of 14.";
}

void ListSummaryTest::saysTheEntriesAndTheSelection() {
  QFETCH(std::vector<std::string>, entries);
  QFETCH(int, selected);
  QFETCH(QString, spoken);
  tallyfern::EntryList list;
  list.replaceAll(entries);
  list.select(selected);
  QCOMPARE(tallyfern::spokenListSummary(QStringLiteral("Memory"), list), spoken);
}

QTEST_MAIN(ListSummaryTest)
#include "list_summary_test.moc"
