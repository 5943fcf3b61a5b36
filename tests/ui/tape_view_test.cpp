/*
 * Checks that a pasted line longer than TapeView::kLongestLine loses its front and keeps its end,
 * and that calculations printed after it still get their lines. One test works through the whole
 * window, the other runs a table of cases on a bare TapeView. Both paste by way of the clipboard,
 * whose content they replace.
 */
#include "ui/widgets/tape_view.h"

#include <QApplication>
#include <QClipboard>
#include <QtTest>
#include <memory>

#include "window_driver.h"

using tallyfern::TapeView;

// Pastes into the paper tape, of any size, and the calculations after them.
class TapeViewTest : public QObject {
  Q_OBJECT

 private slots:
  void calculationsAfterAHugePastedLineKeepTheirLines();
  void pastedLinesKeepTheirEnds_data();
  void pastedLinesKeepTheirEnds();

 private:
  static constexpr qsizetype kLongest = TapeView::kLongestLine;
};

namespace {

const QString kRule = tapeRule();

void paste(QPlainTextEdit& box, const QString& text) {
  QApplication::clipboard()->setText(text);
  box.setFocus();
  QTest::keySequence(&box, QKeySequence::Paste);
}

}  // namespace

void TapeViewTest::calculationsAfterAHugePastedLineKeepTheirLines() {
  WindowDriver driver;
  QVERIFY(driver.ready());
  driver.click("2 plus 2 equals");
  auto* box = driver.window().findChild<TapeView*>("Text1");
  box->moveCursor(QTextCursor::End);
  paste(*box, QString(2'000'000, QLatin1Char('7')));  // two megabytes, no line break

  driver.click("clear-all 1 plus 2 equals clear-all 3 times 4 equals");
  // The paste has no break at its end, so "1 + 2" joins it. Its five characters push five sevens
  // out at the front, and kLongest - 5 sevens plus "1 + 2" fill the bound exactly.
  const QString pasted(kLongest, QLatin1Char('7'));
  // The first line joins the pasted one, which keeps its end within the bound.
  QCOMPARE(driver.tape(), "2 + 2\n" + kRule + "\n4\n" + pasted.right(kLongest - 5) + "1 + 2\n" +
                              kRule + "\n3\n3 x 4\n" + kRule + "\n12\n");
  QCOMPARE(box->textCursor().position(), driver.tape().size() - 1);  // just before the last break
}

void TapeViewTest::pastedLinesKeepTheirEnds_data() {
  QTest::addColumn<QString>("before");  // the caret stands at its end
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("after");

  // This is exactly kLongest characters as long as kLongest is a multiple of ten, and the rows
  // that expect only "abc" to be lost rely on that.
  const QString digits = QStringLiteral("0123456789").repeated(kLongest / 10);
  const QString longer = QStringLiteral("abc") + digits;
  const QString smiles = QString::fromUtf8("\U0001F600").repeated(kLongest / 2 + 5);
  QTest::newRow("short lines stay whole") << "1\n"
                                          << "note\r\nanother\n"
                                          << "1\nnote\nanother\n";
  QTest::newRow("a line just within the bound") << "" << digits << digits;
  QTest::newRow("a longer line keeps its end") << "" << longer << digits;
  // "\n", "\r" and "\r\n" each come out as one "\n", and the bound applies to each line
  // separately.
  QTest::newRow("each line on its own") << "" << longer + "\n2\r" + longer + "\r\n"
                                        << digits + "\n2\n" + digits + "\n";
  QTest::newRow("joined to a typed line") << "note:" << longer << digits;
  QTest::newRow("within the user's line") << "x"
                                          << "y" + longer << digits;
  // A smile takes two UTF-16 units. With the "!" at the end, a cut to exactly kLongest would begin
  // in the middle of a smile, so one more unit goes and kLongest - 1 remain.
  QTest::newRow("characters stay whole") << "" << smiles + "!" << smiles.right(kLongest - 2) + "!";
}

void TapeViewTest::pastedLinesKeepTheirEnds() {
  QFETCH(QString, before);
  QFETCH(QString, pasted);
  TapeView box;
  box.setPlainText(before);
  box.moveCursor(QTextCursor::End);
  paste(box, pasted);
  // QTEST compares with the "after" column of the current row, which is why that column is not
  // fetched above.
  QTEST(box.toPlainText(), "after");
}

QTEST_MAIN(TapeViewTest)
#include "tape_view_test.moc"
