/*
 * Runs each text through a real display label or a list model and compares what is shown with a
 * literal expectation. Qt Test calls each _data slot first, then runs the slot of the same name
 * once per row. The rows are sized from the widgets' own bounds, so they follow a changed bound as
 * long as it stays even.
 */
#include <QtTest>

#include "memory/entry_list.h"
#include "ui/widgets/display_label.h"
#include "ui/widgets/entry_list_model.h"

using tallyfern::DisplayLabel;
using tallyfern::EntryList;
using tallyfern::EntryListModel;

// The display shows the end of a long text and a list entry its start, each
// cut at a bound in UTF-16 units without splitting a surrogate pair.
class ShownTextTest : public QObject {
  Q_OBJECT

 private slots:
  void theDisplayShowsWholeCharactersOfTheEnd_data();
  void theDisplayShowsWholeCharactersOfTheEnd();
  void aListEntryShowsWholeCharactersOfTheStart_data();
  void aListEntryShowsWholeCharactersOfTheStart();
};

namespace {

const QString kSmile = QString::fromUtf8("\U0001F600");  // two UTF-16 units

}  // namespace

void ShownTextTest::theDisplayShowsWholeCharactersOfTheEnd_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("shown");
  constexpr int kPairs = DisplayLabel::kShownCharacters / 2;
  QTest::newRow("the bound falls between pairs")
      << "1" + kSmile.repeated(kPairs) << kSmile.repeated(kPairs);
  // One unit over the bound: the cut lands inside the first pair, which is dropped whole, so one
  // unit fewer than the bound is shown.
  QTest::newRow("the bound falls within a pair")
      << kSmile.repeated(kPairs) + "1" << kSmile.repeated(kPairs - 1) + "1";
  QTest::newRow("a text of four-byte characters beyond the bytes converted")
      << kSmile.repeated(4 * DisplayLabel::kShownCharacters) + "1"
      << kSmile.repeated(kPairs - 1) + "1";
  QTest::newRow("controls blanked") << QStringLiteral("1\n2\t3") << QStringLiteral("1 2 3");
}

void ShownTextTest::theDisplayShowsWholeCharactersOfTheEnd() {
  QFETCH(QString, text);
  DisplayLabel display;
  display.setText(text.toStdString());
  // The qualified call reads what the base label paints; display.text() below returns the full
  // text.
  QTEST(display.QLabel::text(), "shown");
  QCOMPARE(QString::fromStdString(display.text()), text);  // the display keeps it all
}

void ShownTextTest::aListEntryShowsWholeCharactersOfTheStart_data() {
  QTest::addColumn<QString>("entry");
  QTest::addColumn<QString>("shown");
  constexpr int kPairs = EntryListModel::kShownCharacters / 2;
  const QString more = QString(QChar(0x2026));
  QTest::newRow("the bound falls between pairs")
      << kSmile.repeated(kPairs) << kSmile.repeated(kPairs);
  // The ellipsis comes on top of the bound: with a bound of 10, five pairs and the ellipsis make
  // 11 units.
  QTest::newRow("cut between pairs")
      << kSmile.repeated(kPairs) + "1" << kSmile.repeated(kPairs) + more;
  QTest::newRow("the bound falls within a pair")
      << "1" + kSmile.repeated(kPairs) << "1" + kSmile.repeated(kPairs - 1) + more;
  QTest::newRow("four-byte characters beyond the bytes converted")
      << kSmile.repeated(3 * EntryListModel::kShownCharacters) << kSmile.repeated(kPairs) + more;
}

void ShownTextTest::aListEntryShowsWholeCharactersOfTheStart() {
  QFETCH(QString, entry);
  EntryList list;
  EntryListModel model(list);
  // The model already exists, so it must pick up the entry from the changed list.
  list.replaceAll({entry.toStdString()});
  QTEST(model.data(model.index(0), Qt::DisplayRole).toString(), "shown");
}

QTEST_MAIN(ShownTextTest)
#include "shown_text_test.moc"
