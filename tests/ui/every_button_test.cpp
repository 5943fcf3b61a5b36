/*
 * Runs the real main window and a CalculatorDesk side by side. Each random step acts on the window
 * through the driver or key events and on the desk through direct calls, and
 * checkWindowMirrorsDesk then compares the two. Both sides must get the same steps in the same
 * order, because one missed step would make later comparisons fail. A second test runs a fixed
 * session with known results.
 */
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QtTest>
#include <string>

#include "key_strokes.h"
#include "support/calculator_desk.h"
#include "ui/widgets/key_button.h"
#include "window_driver.h"
#include "window_mirror.h"
#include "windows/main_window_command_table.h"

using tallyfern::MainWindowCommands;
using tallyfern::testing::CalculatorDesk;

namespace {

// Keys typed while the focus is on a control that takes no text, with the
// command each runs (none for nullptr).
struct TypedCase {
  // Either a plain character or a key in angle brackets, with a modifier before the colon, in the
  // notation typeIntoFocus reads.
  const char* typed;
  const char* role;
};
const TypedCase kTypedKeys[] = {
    {"7", "7"},          {"<KP:0>", "0"},       {"<Shift:3>", "3"},
    {".", "point"},      {"<KP:,>", "point"},   {"+", "plus"},
    {"<KP:->", "minus"}, {"*", "times"},        {"/", "divide"},
    {"^", "power"},      {"!", "factorial"},    {"\u00B2", "square"},
    {"<F9>", "sign"},    {"<Enter>", "equals"}, {"<KP_Enter>", "equals"},
    {"=", "equals"},     {"<BS>", "backspace"}, {"<Esc>", "clear-all"},
    {"<Del>", "clear"},  {"<Ctrl:c>", "copy"},  {"<Ctrl:v>", "paste"},
    {"x", nullptr},      {"<Ctrl:1>", nullptr}, {"<Alt:5>", nullptr},
};

// False without a focus widget, and false in a text box, where a key could act as text and the
// desk would not follow.
bool keysReachTheKeypad() {
  QWidget* focus = QApplication::focusWidget();
  return focus &&
         (focus->objectName() == QLatin1String("Picture1") || qobject_cast<QPushButton*>(focus));
}

QStringList linesOf(const tallyfern::TapeBuffer& tape) {
  QStringList lines;
  for (const std::string& line : tape.lines()) lines << QString::fromStdString(line);
  return lines;
}

}  // namespace

// Long random runs over the main window's buttons, typed keys, the key A, double-clicks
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

// A seed fixes the whole sequence of random numbers, so a failing row can be run again by its
// name.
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
  // The clipboard outlives a session while the desk is new in each, so text left from before would
  // reach the window alone.
  QApplication::clipboard()->clear();
  QRandomGenerator random(seed);
  const std::vector<const tallyfern::MainWindowCommand*> buttons = commandsOnTheMainWindow();
  const QStringList clipboardTexts = {
      "1e308",        "-1.7976931348623157e308", "1e-320", "abc", "",
      "2147483647.5", "9999999999999999999999",  "0.5\n7"};

  for (int step = 0; step < 1500; ++step) {
    // Of 100 values, 3 set the clipboard, 3 press A, 2 double-click, 12 type a key and 80 click a
    // button. A branch whose condition fails falls through: with an empty list, 7 types a key, or
    // clicks a button if the focus doesn't suit. Key A without its focus skips the step instead.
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
      // A double-click selects the row and recalls it; the desk needs both calls in this order,
      // since the recall works on the selection.
      desk.list.select(row);
      desk.mainWindow.memory.recallSelected();
      action = QStringLiteral("double-click %1").arg(row);
    } else if (choice < 20 && keysReachTheKeypad()) {
      const TypedCase& key =
          kTypedKeys[random.bounded(static_cast<quint32>(std::size(kTypedKeys)))];
      action = QStringLiteral("typed ") + QString::fromUtf8(key.typed);
      typeIntoFocus(QString::fromUtf8(key.typed));
      // A key without a role leaves the desk as it was, so the comparison requires that the window
      // didn't react either.
      if (key.role) tallyfern::findMainWindowCommand(key.role)->run(desk.mainWindow);
    } else {
      const tallyfern::MainWindowCommand& command =
          *buttons[random.bounded(static_cast<quint32>(buttons.size()))];
      action = QString::fromLatin1(command.role);
      // Compared with the window's own earlier state, because a change made alike on both sides
      // would pass the mirror check.
      const std::vector<std::string> entriesBefore = window.memoryList.entries();
      const int selectionBefore = window.memoryList.selection();
      driver.click(action);
      command.run(desk.mainWindow);
      if (!command.touchesMemoryList) {
        QVERIFY2(window.memoryList.entries() == entriesBefore, qPrintable(action));
        QVERIFY2(window.memoryList.selection() == selectionBefore, qPrintable(action));
      }
    }
    checkWindowMirrorsDesk(driver, desk, QStringLiteral("step %1: %2").arg(step).arg(action));
    // A failed check inside the helper returns only from the helper, so the loop has to stop here
    // itself.
    if (QTest::currentTestFailed()) return;
  }
  // An empty tape splits into one empty text, so removing the last leaves no lines, as on the
  // desk.
  QStringList tapeLines = driver.tape().split('\n');
  tapeLines.removeLast();  // the empty text after the last break
  QCOMPARE(tapeLines, linesOf(desk.tape));
}

void EveryButtonTest::sortAndFactorsWorkThroughTheWindow() {
  WindowDriver driver;
  QVERIFY(driver.ready());
  // The keys 1 and 2 enter 12, whose six factors add up to 28; 28 / 6 gives the average below.
  driver.click("1 2 factors-to-memory sort-up");
  QCOMPARE(driver.memoryEntries(), (QStringList{"1", "2", "3", "4", "6", "12"}));
  driver.click("sort-down");
  QCOMPARE(driver.memoryEntries(), (QStringList{"12", "6", "4", "3", "2", "1"}));
  // Sorting moves the entries, and no row is shown as selected afterwards.
  QCOMPARE(driver.shownSelection(), -1);
  driver.click("total");
  QCOMPARE(driver.display(), QStringLiteral("28"));
  driver.click("average factors-to-tape");
  QCOMPARE(driver.display(), QStringLiteral("4.66666666666667"));
  // 4.67 is tested as 5, with candidates up to 4: only 1 divides.
  QCOMPARE(driver.tape(), "1\n" + tapeRule() + "\n");
}

QTEST_MAIN(EveryButtonTest)
#include "every_button_test.moc"
