#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <cmath>
#include <map>

#include "program_output.h"
#include "tape_desk.h"

namespace {

// A row of a printed page as pdftotext finds it: its words and the left and
// right edges they span, in points.
struct PrintedRow {
  QString text;
  double left = 0;
  double right = 0;
};

// The rows of a PDF's first page, top to bottom, read with pdftotext's
// bounding boxes: the words of a row share their top.
QList<PrintedRow> firstPageRows(const QString& pdf) {
  const auto boxes =
      programOutput({"pdftotext", "-bbox", "-f", "1", "-l", "1", QFile::encodeName(pdf), "-"});
  if (!boxes) return {};
  std::map<long, PrintedRow> byTop;  // in hundredths of a point
  QXmlStreamReader words(*boxes);
  while (words.readNextStartElement() || !words.atEnd()) {
    if (!words.isStartElement() || words.name() != QLatin1String("word")) continue;
    const QXmlStreamAttributes box = words.attributes();
    const double left = box.value(QLatin1String("xMin")).toDouble();
    const double right = box.value(QLatin1String("xMax")).toDouble();
    const long top = std::lround(box.value(QLatin1String("yMin")).toDouble() * 100);
    const QString word = words.readElementText();
    auto [at, first] = byTop.try_emplace(top, PrintedRow{word, left, right});
    if (first) continue;
    PrintedRow& row = at->second;
    row.text += QLatin1Char(' ') + word;
    row.left = std::min(row.left, left);
    row.right = std::max(row.right, right);
  }
  QList<PrintedRow> rows;
  for (const auto& [top, row] : byTop) rows << row;
  return rows;
}

}  // namespace

// Where the tape's rows stand on paper.
class PrintedRowsTest : public QObject {
  Q_OBJECT

 private slots:
  void rowsEndAtOneRightEdge();
};

void PrintedRowsTest::rowsEndAtOneRightEdge() {
  TapeDesk desk;
  QVERIFY(desk.ready());
  QTemporaryDir folder;
  desk.dialogs.pdfFile = folder.filePath(QStringLiteral("tape.pdf"));
  desk.tape().MyPrint("987654321 x 123456789 is a long row");
  desk.driver.click("1 2 plus 3 equals");

  desk.pressCtrl(Qt::Key_P);

  QVERIFY(desk.dialogs.problems.isEmpty());
  QList<PrintedRow> rows = firstPageRows(desk.dialogs.pdfFile);
  QVERIFY2(rows.size() == 5, qPrintable(QString::number(rows.size())));
  QCOMPARE(rows.takeLast().text, QStringLiteral("Page 1 of 1"));  // centred at the foot
  QCOMPARE(rows.front().text, QStringLiteral("987654321 x 123456789 is a long row"));
  QCOMPARE(rows.back().text, QStringLiteral("15"));
  QVERIFY2(rows.back().left > rows.front().left,
           qPrintable(QStringLiteral("15 from %1, the long row from %2")
                          .arg(rows.back().left)
                          .arg(rows.front().left)));
  constexpr double kTolerance = 0.5;  // points
  for (const PrintedRow& row : rows) {
    QVERIFY2(std::abs(row.right - rows.front().right) < kTolerance,
             qPrintable(QStringLiteral("\"%1\" ends at %2, the long row at %3")
                            .arg(row.text)
                            .arg(row.right)
                            .arg(rows.front().right)));
  }
}

QTEST_MAIN(PrintedRowsTest)
#include "printed_rows_test.moc"
