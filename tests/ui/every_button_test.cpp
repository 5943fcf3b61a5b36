#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QtTest>
#include <string>

#include "main_window_buttons.h"
#include "support/calculator_desk.h"
#include "ui/key_button.h"
#include "window_driver.h"

using tallyfern::MainWindowCommands;
using tallyfern::testing::CalculatorDesk;

namespace {

QStringList linesOf(const tallyfern::TapeBuffer& tape) {
  QStringList lines;
  for (const std::string& line : tape.lines()) lines << QString::fromStdString(line);
  return lines;
}

}  // namespace

// Long random runs over the main window's buttons, the key A, double-clicks
// on the memory list and pastes of odd clipboard texts, each step mirrored on
// the toolkit-free commands: after every step the window must show what they
// compute, and no entry may change but by a command that touches the list.
class EveryButtonTest : public QObject {
  Q_OBJECT

 private slots:
  void randomSessionsMatchTheModel_data();
  void randomSessionsMatchTheModel();
  void sortAndFactorsWorkThroughTheWindow();
};

void EveryButtonTest::randomSessionsMatchTheModel_data() {
  QTest::addColumn<quint32>("seed");
  for (quint32 seed : {1u, 7u, 2026u, 31337u})
    QTest::newRow(qPrintable(QString::number(seed))) << seed;
}

void EveryButtonTest::randomSessionsMatchTheModel() {
  QFETCH(quint32, seed);
  WindowDriver driver;
  QVERIFY(driver.ready());
  CalculatorDesk desk;
  MainWindowCommands& window = driver.window().commands();
  QApplication::clipboard()->clear();
  QRandomGenerator random(seed);
  QStringList buttons;
  for (const auto& [name, command] : modelOfButtons()) buttons << name;
  const QStringList clipboardTexts = {
      "1e308",        "-1.7976931348623157e308", "1e-320", "abc", "",
      "2147483647.5", "9999999999999999999999",  "0.5\n7"};

  for (int step = 0; step < 1500; ++step) {
    const quint32 choice = random.bounded(100u);
    QString action;
    if (choice < 3) {
      const QString text = clipboardTexts[random.bounded(clipboardTexts.size())];
      QApplication::clipboard()->setText(text);
      desk.clipboard.setText(text.toStdString());
      action = "clipboard " + text;
    } else if (choice < 6) {
      if (WindowDriver::focused() != QStringLiteral("Picture1")) continue;
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
      desk.mainWindow.memory.focusSinkKeyPress('a');
      action = "key A";
    } else if (choice < 8 && window.memoryList.count() > 0) {
      const int row = static_cast<int>(random.bounded(window.memoryList.count()));
      driver.doubleClickEntry(row);
      desk.list.select(row);
      desk.mainWindow.memory.recallSelected();
      action = QStringLiteral("double-click %1").arg(row);
    } else {
      action = buttons[random.bounded(buttons.size())];
      const std::vector<std::string> entriesBefore = window.memoryList.entries();
      const int selectionBefore = window.memoryList.selection();
      QTest::mouseClick(driver.button(action), Qt::LeftButton);
      modelOfButtons().at(action)(desk.mainWindow);
      if (!touchesTheMemoryList(action)) {
        QVERIFY2(window.memoryList.entries() == entriesBefore, qPrintable(action));
        QVERIFY2(window.memoryList.selection() == selectionBefore, qPrintable(action));
      }
    }
    const QString at = QStringLiteral("step %1: %2").arg(step).arg(action);
    QVERIFY2(driver.display().toStdString() == desk.display.text(), qPrintable(at));
    QVERIFY2(window.calculator.operand(0) == desk.calc.operand(0), qPrintable(at));
    QVERIFY2(window.calculator.operand(1) == desk.calc.operand(1), qPrintable(at));
    QVERIFY2(window.calculator.currentIndex() == desk.calc.currentIndex(), qPrintable(at));
    QVERIFY2(window.memoryList.entries() == desk.list.entries(), qPrintable(at));
    QVERIFY2(window.memoryList.selection() == desk.list.selection(), qPrintable(at));
    QCOMPARE(driver.shownSelection(), window.memoryList.selection());
    QCOMPARE(driver.memoryList()->model()->rowCount(), window.memoryList.count());
  }
  QStringList tapeLines = driver.tape().split('\n');
  tapeLines.removeLast();  // the empty text after the last break
  QCOMPARE(tapeLines, linesOf(desk.tape));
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
