/*
 * Drives the window with key events, pastes and clicks, then reads what its boxes and labels hold.
 * Before each test init builds a new WindowDriver and opens the window through openWithChar, which
 * also sets window_; the helpers box and label search in that window, so they need it open or
 * hidden but not destroyed. Text1 takes a code and shows its character in Label3, while Text2
 * takes a character and shows its code in Label4. Both results follow from edits, so a test that
 * expects an empty label also shows that no edit was handled.
 */
#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "ui/layout/twips.h"
#include "window_driver.h"

// The character codes window, opened with the main window's Char button.
class CharacterCodesWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { driver_.reset(); }

  void opensInItsInitialStateWithOkFocused();
  void eachBoxSitsBetweenItsParentheses();
  void typingOverASelectedCodeShowsEachCharacter();
  void edits_data();
  void edits();
  void fullBoxesRefuseAKeyAndRunNoChange();
  void anEmojiFitsTheCharacterBoxWhole();
  void tabCyclesOkCodeAndCharacter();
  void okHidesAndCharShowsTheTextsAsLeft();
  void closingTheFrameDiscardsTheTexts();

 private:
  bool openWithChar();  // clicks Char; whether the window opened and is active
  QLineEdit* box(const char* name) const { return window_->findChild<QLineEdit*>(name); }
  QLabel* label(const char* name) const { return window_->findChild<QLabel*>(name); }
  // Sends the text as one key event, so a character made of several UTF-16 units arrives whole, as
  // keyClick with a single char could not deliver it.
  static void typeText(QWidget* widget, const QString& text) {
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text, Qt::NoModifier);
  }
  // Goes through the clipboard and the paste shortcut, so the box's own limits apply; the text
  // lands at the cursor or replaces the selection.
  static void paste(QLineEdit* into, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keySequence(into, QKeySequence::Paste);
  }

  std::unique_ptr<WindowDriver> driver_;
  // Turns null by itself when the window is destroyed, which is how the closing test sees that it
  // is gone.
  QPointer<QWidget> window_;
};

// A failed check here makes Qt Test skip the test function, so the tests can use window_ without
// checking it again.
void CharacterCodesWindowTest::init() {
  driver_ = std::make_unique<WindowDriver>();
  QVERIFY(driver_->ready());
  QVERIFY(openWithChar());
}

// The window is looked up after every click because a closed one is replaced by a new object.
// Activation comes later from the window system, and the focus checks and key events need it,
// hence the wait.
bool CharacterCodesWindowTest::openWithChar() {
  driver_->click("char");
  window_ = WindowDriver::toolWindow("frmChar");
  return window_ && QTest::qWaitFor([this] { return QApplication::activeWindow() == window_; });
}

void CharacterCodesWindowTest::opensInItsInitialStateWithOkFocused() {
  QVERIFY(window_ && window_->isVisible() && window_->isWindow());
  QCOMPARE(window_->windowTitle(), QStringLiteral("Character Codes"));
  QCOMPARE(window_->geometry(), tallyfern::rectFromTwips(2610, 1965, 4755, 1425));
  QVERIFY(window_->windowFlags() & Qt::WindowMinimizeButtonHint);
  QVERIFY(window_->windowFlags() & Qt::WindowMaximizeButtonHint);
  // Equal minimum and maximum sizes would mean a fixed size; the window must stay resizable.
  QVERIFY(window_->minimumSize() != window_->maximumSize());

  QCOMPARE(box("Text1")->text(), QStringLiteral("000"));
  QCOMPARE(box("Text2")->text(), QStringLiteral("W"));
  // The results are empty although the boxes already hold 000 and W: the initial texts don't count
  // as edits.
  QCOMPARE(label("Label3")->text(), QString());
  QCOMPARE(label("Label4")->text(), QString());
  QCOMPARE(WindowDriver::focused(), QStringLiteral("Command1"));
  // The main window remembers its own focus widget while another window is active, so opening this
  // one must not have moved it.
  QCOMPARE(driver_->window().focusWidget()->objectName(), QStringLiteral("Picture1"));
  auto* ok = window_->findChild<QPushButton*>("Command1");
  QVERIFY(!ok->isDefault() && !ok->autoDefault());

  // Label3 and Label4 have no text yet, so their accessible names can't come from what they show.
  for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Text1", "Text2", "Command1"}) {
    QWidget* control = window_->findChild<QWidget*>(name);
    QVERIFY2(control && control->isVisible(), name);
    QVERIFY2(!QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty(),
             name);
  }
}

// The captions are expressions whose operand is typed between their
// parentheses; the result follows "equals" without overlapping it.
void CharacterCodesWindowTest::eachBoxSitsBetweenItsParentheses() {
  const struct {
    const char *caption, *box, *result;
  } rows[] = {{"Label1", "Text1", "Label3"}, {"Label2", "Text2", "Label4"}};
  for (const auto& row : rows) {
    QLabel* caption = label(row.caption);
    const QRect box = this->box(row.box)->geometry();
    const QFontMetrics metrics(caption->font());
    const QString text = caption->text();
    // Taking the text up to and including "(" gives the left edge of the gap; the text before ")"
    // gives its right edge. In "f( )" the first is the width of "f(", the second that of "f( ".
    // One pixel of slack is allowed on either side.
    const int open = caption->x() + metrics.horizontalAdvance(text.left(text.indexOf('(') + 1));
    const int close = caption->x() + metrics.horizontalAdvance(text.left(text.indexOf(')')));
    QVERIFY2(open <= box.left() + 1 && box.right() <= close + 1, row.box);
    const int equalsEnd = caption->x() + metrics.horizontalAdvance(text.trimmed());
    QVERIFY2(equalsEnd <= label(row.result)->x(), row.result);
    // The box lies on top of the caption, which is a single label running on behind it.
    QVERIFY2(caption->geometry().intersects(box), row.box);
  }
}

void CharacterCodesWindowTest::typingOverASelectedCodeShowsEachCharacter() {
  QLineEdit* code = box("Text1");
  code->setFocus();
  // Selecting everything first lets 6 replace 000; with no selection the full box would refuse the
  // key. Code 6 is a control character, shown by its picture at U+2400 + 6, and 65 then gives A.
  QTest::keyClick(code, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(code, '6');
  QCOMPARE(label("Label3")->text(), QString::fromUtf8("\u2406"));
  QTest::keyClick(code, '5');
  QCOMPARE(code->text(), QStringLiteral("65"));
  QCOMPARE(label("Label3")->text(), QStringLiteral("A"));
}

// Each row: the keys typed into a box, or a text pasted over its whole
// content; what the box then holds and what its result label shows.
void CharacterCodesWindowTest::edits_data() {
  QTest::addColumn<QString>("boxName");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("held");
  QTest::addColumn<QString>("shown");
  // The box starts with 000, so three backspaces empty it. The rows that go on to type 7 put
  // U+2407 in the label first, so that a result kept after the paste can be told from a new one.
  QTest::newRow("code deleted to nothing is code 0") << "Text1"
                                                     << "\b\b\b"
                                                     << ""
                                                     << ""
                                                     << "\u2400";
  QTest::newRow("255 keeps the character") << "Text1"
                                           << "\b\b\b7"
                                           << "255"
                                           << "255"
                                           << "\u2407";
  QTest::newRow("999 keeps it") << "Text1"
                                << "\b\b\b7"
                                << "999"
                                << "999"
                                << "\u2407";
  QTest::newRow("-1 keeps it") << "Text1"
                               << "\b\b\b7"
                               << "-1"
                               << "-1"
                               << "\u2407";
  // Rounds to 0 and so counts as a code, unlike -1: the label leaves U+2407 for U+2400.
  QTest::newRow("-0.4 is code 0") << "Text1"
                                  << "\b\b\b7"
                                  << "-.4"
                                  << "-.4"
                                  << "\u2400";
  // Halves go to the even neighbour: 2.5 falls to 2 here, while 3.5 rises to 4 in the next row.
  QTest::newRow("2.5 is code 2") << "Text1"
                                 << ""
                                 << "2.5"
                                 << "2.5"
                                 << "\u2402";
  QTest::newRow("3.5 is code 4") << "Text1"
                                 << ""
                                 << "3.5"
                                 << "3.5"
                                 << "\u2404";
  // An exponent is read as part of the number: 1e2 is 100, the code of d.
  QTest::newRow("1e2 is d") << "Text1"
                            << ""
                            << "1e2"
                            << "1e2"
                            << "d";
  // The paste is cut to three characters rather than refused, and 123 is the code of the brace.
  QTest::newRow("a long paste keeps what fits") << "Text1"
                                                << ""
                                                << "12345"
                                                << "123"
                                                << "{";
  // Deletes the W, types a and deletes it again: an emptied character box leaves the last code,
  // 97, in place, whereas an emptied code box counts as 0.
  QTest::newRow("a deleted character keeps its code") << "Text2"
                                                      << "\ba\b"
                                                      << ""
                                                      << ""
                                                      << "97";
  QTest::newRow("a, then W") << "Text2"
                             << "\ba\bW"
                             << ""
                             << "W"
                             << "87";
  // 128 is the euro's place in Windows-1252; its Unicode value would be 8364.
  QTest::newRow("euro pasted") << "Text2"
                               << ""
                               << "\u20AC"
                               << "\u20AC"
                               << "128";
  // Only the first of the two characters fits, and 63 is the code of the question mark that stands
  // in for it.
  QTest::newRow("a character the page lacks") << "Text2"
                                              << ""
                                              << "\u3042\u3044"
                                              << "\u3042"
                                              << "63";
  // The letter and its combining accent count as one character, so only the x is cut off. Together
  // they are coded as the single letter é, 233.
  QTest::newRow("letter and accent") << "Text2"
                                     << ""
                                     << "e\u0301x"
                                     << "e\u0301"
                                     << "233";
}

// The keys go in at the end of the initial text, so a backspace takes its last character. The
// paste comes after them and replaces whatever they left.
void CharacterCodesWindowTest::edits() {
  QFETCH(QString, boxName);
  QFETCH(QString, keys);
  QFETCH(QString, pasted);
  QLineEdit* edited = box(qPrintable(boxName));
  edited->setFocus();
  edited->end(false);
  for (const QChar key : keys) {
    if (key == '\b') {
      QTest::keyClick(edited, Qt::Key_Backspace);
    } else {
      QTest::keyClick(edited, key.toLatin1());
    }
  }
  if (!pasted.isEmpty()) {
    edited->selectAll();
    paste(edited, pasted);
  }
  // QTEST compares with the column of that name in the current row.
  QTEST(edited->text(), "held");
  QTEST(label(boxName == "Text1" ? "Label3" : "Label4")->text(), "shown");
}

// Text1 is full with three characters and Text2 with one. Each is tried at its end and at its
// start with nothing selected, since a selection would make room for the key.
void CharacterCodesWindowTest::fullBoxesRefuseAKeyAndRunNoChange() {
  for (const char* name : {"Text1", "Text2"}) {
    QLineEdit* full = box(name);
    const QString before = full->text();
    full->setFocus();
    full->end(false);
    QTest::keyClick(full, '7');
    full->home(false);
    typeText(full, QString::fromUtf8("\U0001F600"));
    paste(full, QStringLiteral("8"));
    QCOMPARE(full->text(), before);
  }
  QCOMPARE(label("Label3")->text(), QString());
  QCOMPARE(label("Label4")->text(), QString());
}

// The limit counts characters as a reader sees them, not UTF-16 units: the thumb and its skin tone
// are one character of four units. Of two separate emojis pasted together only the first stays.
void CharacterCodesWindowTest::anEmojiFitsTheCharacterBoxWhole() {
  QLineEdit* character = box("Text2");
  character->setFocus();
  QTest::keyClick(character, Qt::Key_Backspace);
  const QString thumbsUp = QString::fromUtf8("\U0001F44D\U0001F3FD");  // four UTF-16 units
  typeText(character, thumbsUp);
  QCOMPARE(character->text(), thumbsUp);
  QCOMPARE(label("Label4")->text(), QStringLiteral("63"));

  character->selectAll();
  paste(character, QString::fromUtf8("\U0001F600\U0001F601"));
  QCOMPARE(character->text(), QString::fromUtf8("\U0001F600"));

  QLineEdit* code = box("Text1");
  code->selectAll();
  paste(code, QString::fromUtf8("1\U0001F6002"));  // three characters
  QCOMPARE(code->text(), QString::fromUtf8("1\U0001F6002"));
  // The number is read up to the first character that can't belong to it, so the 2 after the emoji
  // is ignored and the code is 1.
  QCOMPARE(label("Label3")->text(), QString::fromUtf8("\u2401"));
}

// Three tabs come back to the button they started from, and one step backwards from there wraps
// round to Text2.
void CharacterCodesWindowTest::tabCyclesOkCodeAndCharacter() {
  QStringList visited = {WindowDriver::focused()};
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << WindowDriver::focused();
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  visited << WindowDriver::focused();
  QCOMPARE(visited, (QStringList{"Command1", "Text1", "Text2", "Command1", "Text2"}));
}

// OK only hides the window: the same object must come back, with its texts and their results.
void CharacterCodesWindowTest::okHidesAndCharShowsTheTextsAsLeft() {
  QWidget* first = window_;
  box("Text1")->setText(QStringLiteral("66"));
  box("Text2")->setText(QStringLiteral("x"));
  QTest::mouseClick(window_->findChild<QPushButton*>("Command1"), Qt::LeftButton);
  QVERIFY(!window_->isVisible());
  // The main window has to be active again before Char is clicked, so that the later wait sees a
  // real change of activation.
  QVERIFY(QTest::qWaitForWindowActive(&driver_->window()));

  window_->showMinimized();  // Char brings it back from a minimised state too
  QVERIFY(openWithChar());
  QCOMPARE(window_.data(), first);
  QVERIFY(window_->isVisible() && !window_->isMinimized());
  QCOMPARE(box("Text1")->text(), QStringLiteral("66"));
  QCOMPARE(box("Text2")->text(), QStringLiteral("x"));
  QCOMPARE(label("Label3")->text(), QStringLiteral("B"));
  QCOMPARE(label("Label4")->text(), QStringLiteral("120"));
}

void CharacterCodesWindowTest::closingTheFrameDiscardsTheTexts() {
  box("Text1")->setText(QStringLiteral("66"));
  window_->close();
  // Destruction may wait for the event loop, so the check is repeated until the pointer is null.
  // The window opened next must then be a new one in its initial state.
  QTRY_VERIFY(window_.isNull());

  QVERIFY(openWithChar());
  QCOMPARE(box("Text1")->text(), QStringLiteral("000"));
  QCOMPARE(label("Label3")->text(), QString());
  QCOMPARE(WindowDriver::focused(), QStringLiteral("Command1"));
}

QTEST_MAIN(CharacterCodesWindowTest)
#include "character_codes_window_test.moc"
