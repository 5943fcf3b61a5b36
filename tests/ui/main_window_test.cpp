/*
 * Works the main window as a user would, by clicks, keys, the clipboard and window requests, and
 * reads back its display, tape, focus, size and look. init builds a WindowDriver, which owns the
 * window, and window_ points into it while the driver lives. click takes words separated by blanks
 * that name the keys to press, such as "1 2 plus 3 equals", and display and tape return what the
 * calculator shows afterwards. Tests with a _data partner run once for each row, with a new window
 * each time.
 */
#include "ui/windows/main_window.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <memory>
#include <utility>

#include "ui/widgets/display_label.h"
#include "ui/widgets/key_button.h"
#include "window_driver.h"

using tallyfern::ClipboardCommands;
using tallyfern::DisplayLabel;
using tallyfern::KeyButton;
using tallyfern::MainWindow;

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void startsInTheFullViewWithTheFocusOnKeyOne();
  void keypadSequences_data();
  void keypadSequences();
  void tapeTakesTheUsersTypingAndContinuesItsLastLine();
  void viewToggleSwitchesSizeAndCaption();
  void compactViewShowsOnlyTheKeypadBlock();
  void everyCaptionFitsItsButton();
  void aLongEntryShowsItsLastDigits();
  void tabVisitsTheControlsInTabIndexOrder();
  void copyAndPasteRoundTripTheDisplay();
  void pasteOfAnythingTheClipboardHoldsIsHarmless_data();
  void pasteOfAnythingTheClipboardHoldsIsHarmless();
  void pasteOfALongTextShowsItsStartInWholeCharacters();
  void editMenuOpensOnARightButtonReleaseOverTheDisplay();
  void windowsShowTheClassicFontAndMenusTheDesktops();
  void keysOfSymbolsAreSpokenByName_data();
  void keysOfSymbolsAreSpokenByName();
  void closingEndsTheProgramWithItsOtherWindows_data();
  void closingEndsTheProgramWithItsOtherWindows();
  void everyWindowStandsAloneAndEndsWithTheMainWindow();
  void maximisingAndFullScreenAreDeclined_data();
  void maximisingAndFullScreenAreDeclined();
  void aWindowManagerThatInsistsOnFullScreenGetsItsWay();

 private:
  QPushButton* button(const QString& name) const { return driver_->button(name); }
  void click(const QString& names) { driver_->click(names); }
  QString display() const { return driver_->display(); }
  QString tape() const { return driver_->tape(); }
  static QString focused() { return WindowDriver::focused(); }

  std::unique_ptr<WindowDriver> driver_;
  // Borrowed from driver_, so it is set to null wherever the driver is about to be reset.
  MainWindow* window_ = nullptr;
};

void MainWindowTest::init() {
  driver_ = std::make_unique<WindowDriver>();
  window_ = &driver_->window();
  QVERIFY(driver_->ready());
}

void MainWindowTest::cleanup() {
  window_ = nullptr;
  driver_.reset();
}

void MainWindowTest::startsInTheFullViewWithTheFocusOnKeyOne() {
  QCOMPARE(window_->size(), MainWindow::fullClientSize());
  // The arrow points left in the full view and right in the compact one.
  QCOMPARE(button("Command1")->text(), QStringLiteral("<---"));
  QCOMPARE(focused(), QStringLiteral("number(1)"));
  QCOMPARE(display(), QStringLiteral("0"));
  for (int digit = 0; digit <= 9; ++digit) {
    QCOMPARE(button(QStringLiteral("number(%1)").arg(digit))->text(), QString::number(digit));
  }
  QCOMPARE(window_->windowTitle(), QStringLiteral("Tallyfern"));
}

void MainWindowTest::keypadSequences_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QString>("tapeText");
  // The line the tape draws between a sum and its result, asked of the helper so that the rows do
  // not depend on its length.
  const QString rule = tapeRule();
  QTest::newRow("worked example") << "1 2 plus 3 equals"
                                  << "15"
                                  << "12 + 3\n" + rule + "\n15\n";
  // The 7 joins the result 15 and makes 157 instead of starting a new number, and the tape gets no
  // further line.
  QTest::newRow("digits after a result append") << "1 2 plus 3 equals 7"
                                                << "157"
                                                << "12 + 3\n" + rule + "\n15\n";
  // Works from left to right without precedence: times first completes 2 + 3 = 5, then equals
  // gives 5 x 4 = 20, and both steps go on the tape.
  QTest::newRow("operator completes the pending one")
      << "2 plus 3 times 4 equals"
      << "20"
      << "2 + 3\n" + rule + "\n5\n5 x 4\n" + rule + "\n20\n";
  // The display and the tape differ here: one shows Error, the other records a result of 0.
  QTest::newRow("division by zero") << "8 divide 0 equals"
                                    << "Error"
                                    << "8 / 0\n" + rule + "\n0\n";
  // The tape has two blanks where the other operators print their sign, and its result line is
  // empty.
  QTest::newRow("mod by zero") << "7 mod 0 equals"
                               << "Error"
                               << "7  0\n" + rule + "\n\n";
  QTest::newRow("decimal entry") << "0 point 0 5"
                                 << "0.05"
                                 << "";
  // Backspace makes 123 into 12, clear drops that, and the 4 then stands alone.
  QTest::newRow("backspace and clear") << "1 2 3 backspace clear 4"
                                       << "4"
                                       << "";
  QTest::newRow("clear both") << "9 plus 8 clear-all"
                              << "0"
                              << "";
  // The first number goes under the root and the second is its degree: the cube root of 27 is 3.
  QTest::newRow("root") << "2 7 root 3 equals"
                        << "3"
                        << "27 ROOT 3\n" + rule + "\n3\n";
}

void MainWindowTest::keypadSequences() {
  QFETCH(QString, keys);
  click(keys);
  // QTEST compares with the current row's column of that name, so the expected texts need no
  // QFETCH.
  QTEST(display(), "shown");
  QTEST(tape(), "tapeText");
  QCOMPARE(focused(), QStringLiteral("Picture1"));
}

void MainWindowTest::tapeTakesTheUsersTypingAndContinuesItsLastLine() {
  click("2 plus 2 equals");
  auto* tapeBox = window_->findChild<QPlainTextEdit*>("Text1");
  tapeBox->setFocus();
  tapeBox->moveCursor(QTextCursor::End);
  // The tape ends with a line break, so the note goes on the empty last line, and the next record
  // continues that line instead of starting one.
  QTest::keyClicks(tapeBox, "note:");
  // With no new operator entered, equals records the shown 4 as 4 + 0.
  click("equals");
  const QString rule = tapeRule();
  QCOMPARE(tape(), "2 + 2\n" + rule + "\n4\nnote:4 + 0\n" + rule + "\n4\n");
  QCOMPARE(tapeBox->textCursor().position(), tape().size() - 1);  // just before the last break
}

void MainWindowTest::viewToggleSwitchesSizeAndCaption() {
  click("view");
  QCOMPARE(window_->size(), MainWindow::compactClientSize());
  QCOMPARE(button("Command1")->text(), QStringLiteral("--->"));
  QCOMPARE(focused(), QStringLiteral("Picture1"));

  click("4 plus 4 equals");  // the hidden tape still records
  // The tape is checked by its end, after the 4 + 4 worked in the compact view.
  QVERIFY(tape().endsWith("\n8\n"));

  click("view");
  QCOMPARE(window_->size(), MainWindow::fullClientSize());
  QCOMPARE(button("Command1")->text(), QStringLiteral("<---"));
}

void MainWindowTest::compactViewShowsOnlyTheKeypadBlock() {
  click("view");
  // Taken after the switch, so it is the smaller client area that the children are measured
  // against.
  const QRect compact = window_->rect();
  QStringList inView = {"Image1",   "Label1", "C",    "CE",    "Command13", "Command14",
                        "Factoral", "SqrNum", "back", "equal", "Command1"};
  // Keys 18 to 20 are left out: they belong to the part that the compact view cuts off.
  for (int k = 0; k <= 17; ++k) inView << QStringLiteral("number(%1)").arg(k);
  for (QWidget* child : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // Unnamed children are passed over, and so are child windows, whose geometry is not in this
    // window's coordinates.
    if (child->objectName().isEmpty() || child->isWindow()) continue;
    const QRect place = child->geometry();
    if (inView.contains(child->objectName())) {
      // A control of the keypad block must lie wholly inside the area, and another one must not
      // reach into it even by a pixel.
      QVERIFY2(compact.contains(place), qPrintable(child->objectName() + " is cut off"));
    } else {
      QVERIFY2(!compact.intersects(place), qPrintable(child->objectName() + " shows"));
    }
  }
}

void MainWindowTest::everyCaptionFitsItsButton() {
  for (KeyButton* key : window_->findChildren<KeyButton*>()) {
    const QRect area = key->captionArea();
    const QFontMetrics metrics(key->font());
    // The height is measured with the caption wrapped to the width of its area, and one pixel over
    // is accepted.
    const QRect needed =
        metrics.boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, key->text());
    QVERIFY2(needed.height() <= area.height() + 1,
             qPrintable(key->objectName() + " caption is too tall: " + key->text()));
    // Wrapping breaks a caption between words and not inside them, so a word wider than the area
    // would be cut off however many lines there are.
    for (const QString& word : key->text().split(' ', Qt::SkipEmptyParts)) {
      QVERIFY2(metrics.horizontalAdvance(word) <= area.width(),
               qPrintable(key->objectName() + " caption is too wide: " + word));
    }
  }
}

// The display shows the end of a text too long for it, right-aligned, as a
// plain label shows the digits that fit; Copy still takes the whole text.
void MainWindowTest::aLongEntryShowsItsLastDigits() {
  // These 27 digits are more than the display has room for, which the check on end below confirms.
  const QString digits = QStringLiteral("314159265358979323846264338");
  for (const QChar digit : digits) click(digit);
  QCOMPARE(display(), digits);
  click("copy");
  QCOMPARE(QApplication::clipboard()->text(), digits);

  DisplayLabel* shown = driver_->displayLabel();
  // A plain label with the same frame, font, colours and size serves as the reference picture: it
  // is given just the digits that fit.
  QLabel fitting;
  fitting.setFrameShape(QFrame::Box);
  fitting.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  fitting.setFont(shown->font());
  fitting.setPalette(shown->palette());
  fitting.setAutoFillBackground(true);
  fitting.resize(shown->size());
  // A framed label keeps half an x clear of its right edge.
  const QFontMetrics metrics(shown->font());
  // right() is the last pixel inside the frame, so adding 1 gives the edge itself, from which the
  // half x is taken.
  const int right = shown->contentsRect().right() + 1 - metrics.horizontalAdvance('x') / 2;
  // Digits are dropped from the front until the rest fits between the two edges.
  QString end = digits;
  while (metrics.horizontalAdvance(end) > right - shown->contentsRect().left()) end.remove(0, 1);
  // Keeps the comparison meaningful: some digits must have been dropped, and more than five must
  // be left to compare.
  QVERIFY(end.size() > 5 && end.size() < digits.size());
  fitting.setText(end);

  // Only the strip that holds the fitting digits is compared, so what the display draws to the
  // left of them does not matter.
  const int left = right - metrics.horizontalAdvance(end);
  const QRect endArea(left, 0, shown->width() - left, shown->height());
  QCOMPARE(shown->grab(endArea).toImage(), fitting.grab(endArea).toImage());
}

void MainWindowTest::tabVisitsTheControlsInTabIndexOrder() {
  // The walk starts at number(1), where the focus is at the start, and ends when Tab wraps back to
  // it. A text box by default types a Tab, so the step from Text1 to Command1 also shows that the
  // tape passes the key on.
  const QStringList expected = {
      "number(1)", "number(0)", "number(2)",  "number(3)",  "number(4)",  "number(5)",
      "number(6)", "number(7)", "number(8)",  "number(9)",  "number(10)", "number(11)",
      "C",         "CE",        "number(12)", "number(13)", "number(14)", "number(15)",
      "equal",     "back",      "number(16)", "number(17)", "Text1",      "Command1",
      "Factoral",  "SqrNum",    "List1",      "btnAdd",     "btnRemove",  "Command2",
      "Command3",  "Command4",  "btnSin",     "btnCos",     "btnTan",     "Command5",
      "Command6",  "Command7",  "number(18)", "number(19)", "number(20)", "Command9",
      "Command10", "btnChar",   "Command15",  "command12",  "Command13",  "Command14",
      "Picture1",  "Command8",  "Command11",  "Command16",  "Command17",  "number(1)"};
  QStringList visited = {focused()};
  for (int i = 1; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << focused();
  }
  QCOMPARE(visited, expected);
}

void MainWindowTest::copyAndPasteRoundTripTheDisplay() {
  click("8 divide 0 equals copy");
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Error"));
  QCOMPARE(focused(), QStringLiteral("Picture1"));

  // The display shows the pasted text whole, but the sum uses the number it begins with: 12abc
  // counts as 12, so adding 3 gives 15.
  QApplication::clipboard()->setText(QStringLiteral("12abc"));
  click("clear-all paste");
  QCOMPARE(display(), QStringLiteral("12abc"));
  click("plus 3 equals");
  QCOMPARE(display(), QStringLiteral("15"));
  QVERIFY(tape().endsWith("12 + 3\n" + tapeRule() + "\n15\n"));
}

void MainWindowTest::pasteOfAnythingTheClipboardHoldsIsHarmless_data() {
  QTest::addColumn<QVariant>("copied");  // a text, an image, or nothing
  QTest::addColumn<QString>("shown");
  // Holds a null character, two control characters and U+FFFF, which is no character at all. A
  // text cut at the null would come back empty.
  const QString binary = QString(QChar(0)) + "\x01\x7f" + QChar(0xFFFF);
  // An invalid QVariant matches neither type tested below, so the clipboard gets data without any
  // format.
  QTest::newRow("nothing") << QVariant() << "";
  QTest::newRow("only an image") << QVariant(QImage(8, 8, QImage::Format_RGB32)) << "";
  QTest::newRow("ten megabytes of digits")
      << QVariant(QString(10'000'000, '1')) << "Error";  // beyond a double
  QTest::newRow("several lines") << QVariant(QStringLiteral("3\n4\n5")) << "3\n4\n5";
  QTest::newRow("binary") << QVariant(binary) << binary;
}

void MainWindowTest::pasteOfAnythingTheClipboardHoldsIsHarmless() {
  QFETCH(QVariant, copied);
  // The clipboard takes ownership of the data in setMimeData, so it is not deleted here.
  auto* data = new QMimeData;
  if (copied.typeId() == QMetaType::QImage) data->setImageData(copied);
  if (copied.typeId() == QMetaType::QString) data->setText(copied.toString());
  QApplication::clipboard()->setMimeData(data);
  // Pastes over the second operand while an addition is pending, so the equals below has to
  // calculate with whatever came in.
  click("7 plus paste");
  QTEST(display(), "shown");
  click("1 equals");  // the pasted operand is usable and nothing hangs
  QVERIFY(!display().isEmpty());
  QCOMPARE(focused(), QStringLiteral("Picture1"));
}

void MainWindowTest::pasteOfALongTextShowsItsStartInWholeCharacters() {
  // This emoji takes two UTF-16 units in a QString. With kLongestPaste - 1 of them, the "a" is the
  // last character allowed, counted in whole characters; a limit counted in units would stop about
  // halfway through the emojis.
  const QString smiles =
      QString::fromUtf8("\U0001F600").repeated(ClipboardCommands::kLongestPaste - 1);
  QApplication::clipboard()->setText(smiles + "ab" + QString(10'000'000, 'x'));
  click("paste");
  // The "b" and the ten million that follow it are dropped.
  QCOMPARE(display(), smiles + "a");
}

// A screen reader speaks a name where the caption is made of symbols.
void MainWindowTest::keysOfSymbolsAreSpokenByName_data() {
  QTest::addColumn<QString>("role");
  QTest::addColumn<QString>("name");
  const QList<std::pair<const char*, const char*>> names = {{"point", "Decimal point"},
                                                            {"sign", "Change sign"},
                                                            {"divide", "Divide by"},
                                                            {"times", "Multiply by"},
                                                            {"minus", "Minus"},
                                                            {"plus", "Plus"},
                                                            {"power", "Power"},
                                                            {"root", "Root"},
                                                            {"clear", "Clear entry"},
                                                            {"clear-all", "Clear all"},
                                                            {"backspace", "Backspace"},
                                                            {"equals", "Equals"},
                                                            {"square", "Square"},
                                                            {"factorial", "Factorial"},
                                                            {"ten-to-the", "Ten to the power x"},
                                                            {"view", "Compact view"},
                                                            {"sort-up", "Sort ascending"},
                                                            {"sort-down", "Sort descending"},
                                                            {"move-up", "Move up"},
                                                            {"move-down", "Move down"}};
  for (const auto& [role, name] : names) QTest::newRow(role) << role << name;
}

void MainWindowTest::keysOfSymbolsAreSpokenByName() {
  QFETCH(QString, role);
  // The rows name keys by what they do; buttonRunning turns that into the object name the driver
  // looks for.
  QPushButton* key = driver_->button(tallyfern::buttonRunning(role.toStdString()));
  QTEST(QAccessible::queryAccessibleInterface(key)->text(QAccessible::Name), "name");
}

void MainWindowTest::editMenuOpensOnARightButtonReleaseOverTheDisplay() {
  auto* menu = window_->findChild<QMenu*>("mnuEdit");
  auto* label = window_->findChild<DisplayLabel*>("Label1");
  // Neither a left release on the display nor a right release on another label may open the menu.
  QTest::mouseRelease(label, Qt::LeftButton);
  QVERIFY(!menu->isVisible());
  QTest::mouseRelease(window_->findChild<QLabel*>("Label2"), Qt::RightButton);
  QVERIFY(!menu->isVisible());

  QTest::mouseRelease(label, Qt::RightButton);
  // The test gets here only if the release returns while the menu is open, so the menu must not
  // run an event loop of its own.
  QVERIFY(QTest::qWaitForWindowExposed(menu));
  QCOMPARE(menu->actions().size(), 2);
  QCOMPARE(menu->actions()[0]->text(), QStringLiteral("Copy"));
  QCOMPARE(menu->actions()[1]->text(), QStringLiteral("Paste"));

  QApplication::clipboard()->setText(QStringLiteral("42"));
  // Triggering the action runs it but leaves the menu up, so it is closed by hand.
  menu->actions()[1]->trigger();
  menu->close();
  QCOMPARE(display(), QStringLiteral("42"));
}

// The look is pinned again for every test here, so this also holds after pinning it many times.
void MainWindowTest::windowsShowTheClassicFontAndMenusTheDesktops() {
  const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  // A desktop font of 8 points would make the sizes checked below the same for windows and menus,
  // and the test would show nothing.
  QVERIFY(desktop.pointSize() != 8);
  QCOMPARE(window_->font().pointSize(), 8);
  QCOMPARE(window_->font().family(), desktop.family());
  // A text box lays its text out as it is made, before it has a parent's font.
  QCOMPARE(QPlainTextEdit().document()->defaultFont().pointSize(), 8);
  // Menus take their font as they are made ready to show.
  auto* editMenu = window_->findChild<QMenu*>("mnuEdit");
  // Polishing is what Qt does just before a first showing, so the menu gets its font without being
  // opened.
  editMenu->ensurePolished();
  QCOMPARE(editMenu->font().pointSize(), desktop.pointSize());
  // The caller owns the menu that createStandardContextMenu returns, hence the unique_ptr.
  const std::unique_ptr<QMenu> tapeMenu(
      window_->findChild<QPlainTextEdit*>("Text1")->createStandardContextMenu());
  tapeMenu->ensurePolished();
  QCOMPARE(tapeMenu->font().pointSize(), desktop.pointSize());
}

void MainWindowTest::closingEndsTheProgramWithItsOtherWindows_data() {
  // A count of 0 stands for a plain window made by the test itself in place of graphs.
  QTest::addColumn<int>("graphs");
  QTest::addColumn<bool>("mainWindowActive");
  QTest::newRow("a window of its own") << 0 << true;
  // A graph waits to close until the main window has the keyboard back.
  QTest::newRow("two graphs") << 2 << false;
  QTest::newRow("three graphs") << 3 << false;
  QTest::newRow("two graphs, the main window active") << 2 << true;
}

void MainWindowTest::closingEndsTheProgramWithItsOtherWindows() {
  QFETCH(int, graphs);
  QFETCH(bool, mainWindowActive);
  // The main window is its parent and owns it, so it needs no delete here.
  if (graphs == 0) (new QWidget(window_, Qt::Window))->show();
  // The entry comes first because Graph opens nothing while the memory list is empty. With a count
  // of 2 the keys are "7 add graph graph".
  click("7 add" + QStringLiteral(" graph").repeated(graphs));
  QList<QPointer<QWidget>> others;
  for (QWidget* other : QApplication::topLevelWidgets()) {
    if (other != window_ && other->isVisible()) others << other;
  }
  // With no graphs there is still the one plain window, hence at least 1.
  QCOMPARE(others.size(), qMax(graphs, 1));
  QVERIFY(QTest::qWaitForWindowExposed(others.back()));
  if (mainWindowActive) window_->activateWindow();
  // Waits in both cases: for the main window to become active, or for the newest window to have
  // taken the activation from it.
  QTRY_COMPARE(window_->isActiveWindow(), mainWindowActive);

  // Posted so that the close happens inside the loop that exec starts below, which is the loop it
  // has to end.
  QTimer::singleShot(0, window_, [this] { window_->close(); });
  QTimer safetyNet;  // ends a loop that closing failed to end, so the test fails instead of hanging
  safetyNet.setSingleShot(true);
  connect(&safetyNet, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
  safetyNet.start(10000);
  // A normal end gives 0, while the timer above ends the loop with 1.
  QCOMPARE(QApplication::exec(), 0);
  window_ = nullptr;
  driver_.reset();  // as the program's end does
  // QPointers turn null when their widgets are deleted, so this shows that the other windows were
  // destroyed and not merely hidden.
  for (const QPointer<QWidget>& other : others) QVERIFY(other.isNull());
}

// No window is a child of another, so the main window can come in front of
// any of them; the platform is told of no parent either.
void MainWindowTest::everyWindowStandsAloneAndEndsWithTheMainWindow() {
  QList<QPointer<QWidget>> others;
  for (QWidget* window : driver_->openEveryWindow()) {
    // Qt keeps the two relations apart: the first check is on the widget's parent, the second on
    // the window the platform is told to keep it in front of.
    QVERIFY2(!window->parentWidget(), qPrintable(window->objectName()));
    QVERIFY2(!window->windowHandle()->transientParent(), qPrintable(window->objectName()));
    // The list includes the main window, which is left out here so that three others remain.
    if (window != window_) others << window;
  }
  QCOMPARE(others.size(), 3);
  window_ = nullptr;
  driver_.reset();
  for (const QPointer<QWidget>& other : others) QVERIFY(other.isNull());
}

void MainWindowTest::maximisingAndFullScreenAreDeclined_data() {
  QTest::addColumn<QString>("view");
  QTest::addColumn<Qt::WindowState>("asked");
  QTest::newRow("full view, maximised") << "" << Qt::WindowMaximized;
  QTest::newRow("full view, full screen") << "" << Qt::WindowFullScreen;
  QTest::newRow("compact view, full screen") << "view" << Qt::WindowFullScreen;
}

void MainWindowTest::maximisingAndFullScreenAreDeclined() {
  QFETCH(QString, view);
  QFETCH(Qt::WindowState, asked);
  // An empty text presses nothing and so leaves the window in its full view.
  click(view);
  const QRect before = window_->geometry();
  // Adds the asked state to the present ones, as a window manager's request would.
  window_->setWindowState(window_->windowState() | asked);
  // The platform may grant the state first and the window leave it afterwards, so both the state
  // and the old position and size are polled for.
  QTRY_COMPARE(window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen),
               Qt::WindowStates());
  QTRY_COMPARE(window_->geometry(), before);
}

namespace {

// A kiosk that asks again for full screen each time the window leaves it.
class InsistingWindowManager final : public QObject {
 public:
  // The window is also the parent, so the filter is deleted with it and the reference stays good
  // for the filter's life.
  explicit InsistingWindowManager(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }
  int requests = 0;

  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    // Reacts when a state change has left the window out of full screen. The cap of 50 ends the
    // contest if neither side gives in.
    if (event->type() == QEvent::WindowStateChange &&
        !(window_.windowState() & Qt::WindowFullScreen) && requests < 50) {
      ++requests;
      // Posted, so the new request is made after the window has finished with the present change
      // and not in the middle of it.
      QTimer::singleShot(0, this, [this] { window_.setWindowState(Qt::WindowFullScreen); });
    }
    // Passes the event on, so the window still handles its own state changes.
    return false;
  }

 private:
  QWidget& window_;
};

}  // namespace

void MainWindowTest::aWindowManagerThatInsistsOnFullScreenGetsItsWay() {
  auto* manager = new InsistingWindowManager(*window_);
  window_->setWindowState(Qt::WindowFullScreen);
  QTRY_VERIFY(window_->windowState() & Qt::WindowFullScreen);
  // Gives a further round of leaving and asking again time to happen before the state is read once
  // more.
  QTest::qWait(50);
  QVERIFY(window_->windowState() & Qt::WindowFullScreen);
  // Each request answers one departure from full screen, so a count below 10 shows that the window
  // gave in early and the cap of 50 did not end it.
  QVERIFY2(manager->requests < 10, qPrintable(QString::number(manager->requests)));
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
