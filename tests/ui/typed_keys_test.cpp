/*
 * Types keys into a real main window and checks that they act as clicks on the matching buttons
 * do, or are left alone where another control or a modifier claims them. A fresh window is built
 * before each test, and typed strokes go to whatever control holds the focus. Focus is therefore
 * part of the input: it starts on the key "1", a typed digit moves it to the sink Picture1, and
 * several tests place it elsewhere. Where typing is compared with clicking, the state is flattened
 * to text, because the typed window is gone by the time the clicked one has run.
 */
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QtTest>
#include <memory>

#include "core/number_text.h"
#include "counting_bell.h"
#include "key_strokes.h"
#include "ui/widgets/key_button.h"
#include "window_driver.h"

// Keys typed into the main window against the clicks of their buttons.
class TypedKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  // Qt Test runs a slot ending in _data first, then calls the slot of the same name once per row,
  // with init() and cleanup() around each row.
  void typedKeysDoWhatTheirClicksDo_data();
  void typedKeysDoWhatTheirClicksDo();
  void enterOnAPushButtonIsEquals();
  void aTypedReceiptReadsRightOnTheTape();
  void theTapeAndTheListKeepTheirKeys_data();
  void theTapeAndTheListKeepTheirKeys();
  void aAddsOnlyOnTheFocusSink();
  void otherKeysWithCtrlAltOrSuperDoNothing_data();
  void otherKeysWithCtrlAltOrSuperDoNothing();
  void copyAndPasteFromTheKeyboard();
  void aBurstOfKeysActsOncePerKeyInOrder();
  void aDigitBeyondTheRangeIsRefusedWithTheBell();
  void aTypedKeyShowsItsButtonPressedForAMoment();
  void eachKeyedButtonNamesItsKey_data();
  void eachKeyedButtonNamesItsKey();

 private:
  // Everything a command may change but the memory list, with the control
  // holding the focus.
  static QString stateOf(const WindowDriver& driver);

  // Built anew by init(), and replaced halfway through by the tests that compare typing with
  // clicking, so pointers to its buttons or controls do not outlast that replacement.
  std::unique_ptr<WindowDriver> driver_;
};

// The clipboard belongs to the application, not to the window, so it is emptied here lest text
// copied by one test be pasted in another. A failed check here makes Qt Test skip the test body.
void TypedKeysTest::init() {
  QApplication::clipboard()->clear();
  driver_ = std::make_unique<WindowDriver>();
  QVERIFY(driver_->ready());
}

void TypedKeysTest::cleanup() { driver_.reset(); }

// A plain string can be kept after its window is destroyed, and a mismatch prints every part at
// once. The focus is read from the application rather than from the driver, so call this while the
// driver's window is still the active one.
QString TypedKeysTest::stateOf(const WindowDriver& driver) {
  const tallyfern::Calculator& calculator = driver.commands().calculator;
  return QStringLiteral(
             "display %1 | operands %2, %3 | entering %4 | operator %5 | point %6 | "
             "focus %7 | tape:\n%8")
      .arg(driver.display())
      .arg(QString::fromStdString(tallyfern::numberText(calculator.operand(0))))
      .arg(QString::fromStdString(tallyfern::numberText(calculator.operand(1))))
      .arg(calculator.currentIndex())
      .arg(static_cast<int>(calculator.pendingOperator()))
      .arg(calculator.decimalPointTyped())
      .arg(WindowDriver::focused())
      .arg(driver.tape());
}

// Each row starts with the focus on the key "1", as at start.
void TypedKeysTest::typedKeysDoWhatTheirClicksDo_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("clicked");
  QTest::newRow("a sum and Enter") << "12+3<Enter>"
                                   << "1 2 plus 3 equals";
  QTest::newRow("equals sign") << "7*6="
                               << "7 times 6 equals";
  QTest::newRow("a chain of operators") << "2+3*4-1/2="
                                        << "2 plus 3 times 4 minus 1 divide 2 equals";
  QTest::newRow("numeric keypad")
      << "<KP:1><KP:2><KP:+><KP:3><KP:*><KP:2><KP:/><KP:5><KP:-><KP:0><KP_Enter>"
      << "1 2 plus 3 times 2 divide 5 minus 0 equals";
  QTest::newRow("keypad point") << "<KP:2><KP:.><KP:5>"
                                << "2 point 5";
  // The keypad's decimal key counts as the point even when the layout makes it type a comma. A
  // comma from the main keys does nothing, as the row of unknown keys shows.
  QTest::newRow("keypad decimal key typing a comma") << "<KP:2><KP:,><KP:5>+1="
                                                     << "2 point 5 plus 1 equals";
  // Some layouts give digits only with Shift, so Shift alone must not disqualify a key.
  QTest::newRow("digits that need Shift") << "<Shift:1><Shift:2>/<Shift:4>="
                                          << "1 2 divide 4 equals";
  QTest::newRow("power, factorial, square, sign") << "2^10=!<F9>3²"
                                                  << "2 power 1 0 equals factorial sign 3 square";
  QTest::newRow("division by zero") << "8/0<Enter>"
                                    << "8 divide 0 equals";
  QTest::newRow("Backspace") << "123<BS>4<BS><BS>"
                             << "1 2 3 backspace 4 backspace backspace";
  // Esc and Del stand for two different commands, clear-all and clear; this row and the next keep
  // them from being swapped.
  QTest::newRow("Escape clears both numbers") << "9+8<Esc>2="
                                              << "9 plus 8 clear-all 2 equals";
  QTest::newRow("Delete clears the entry") << "9+8<Del>4="
                                           << "9 plus 8 clear 4 equals";
  QTest::newRow("point and a result continued") << ".5+.25=7"
                                                << "point 5 plus point 2 5 equals 7";
  // The amounts cancel, 19.99 + 5.01 - 25 = 0, but the row only asks that typing and clicking
  // agree. The value of a decimal result is pinned in aTypedReceiptReadsRightOnTheTape.
  QTest::newRow("a receipt reconciled") << "19.99+5.01-25="
                                        << "1 9 point 9 9 plus 5 point 0 1 minus 2 5 equals";
  // The blank must follow a digit: by then the focus is on the sink, where it does nothing. Typed
  // first, it would press the key "1", which holds the focus at start.
  QTest::newRow("unknown keys change nothing") << "1x%2 ,+3"
                                               << "1 2 plus 3";
}

void TypedKeysTest::typedKeysDoWhatTheirClicksDo() {
  QFETCH(QString, typed);
  QFETCH(QString, clicked);
  typeIntoFocus(typed);
  const QString afterTyping = stateOf(*driver_);

  // The new window is built before the assignment destroys the old one, so both exist for a
  // moment; ready() then waits until the new one is active, without which the focus in the state
  // could be wrong.
  driver_ = std::make_unique<WindowDriver>();
  QVERIFY(driver_->ready());
  driver_->click(clicked);
  QCOMPARE(afterTyping, stateOf(*driver_));
}

// A difference of amounts is written as a bookkeeper checks it: the
// operands as shown, the rule, and the exact result.
void TypedKeysTest::aTypedReceiptReadsRightOnTheTape() {
  // Subtracted as binary doubles, 100 - 99.99 gives about 0.010000000000005, so a result printed
  // with its binary error would fail here.
  typeIntoFocus(QStringLiteral("100-99.99="));
  QCOMPARE(driver_->display(), QStringLiteral("0.01"));
  QCOMPARE(driver_->tape(), QStringLiteral("100 - 99.99\n%1\n0.01\n").arg(tapeRule()));
}

// Space presses the button that holds the focus, as after a Tab; Enter, as
// on a keypad, is "=" wherever the keys are taken.
void TypedKeysTest::enterOnAPushButtonIsEquals() {
  typeIntoFocus(QStringLiteral("2+2"));
  QPushButton* clear = driver_->button(QStringLiteral("C"));
  // The focus is set after typing, since the typed digits move it to the sink. If Enter pressed
  // the focused button C, the display would read 0 instead of 4.
  clear->setFocus(Qt::TabFocusReason);
  typeIntoFocus(QStringLiteral("<Enter>"));
  QCOMPARE(driver_->display(), QStringLiteral("4"));
  QCOMPARE(WindowDriver::focused(), QStringLiteral("Picture1"));

  // Enter has sent the focus back to the sink, so C needs it again before Space can press it.
  clear->setFocus(Qt::TabFocusReason);
  typeIntoFocus(QStringLiteral(" "));
  QCOMPARE(driver_->display(), QStringLiteral("0"));
}

void TypedKeysTest::theTapeAndTheListKeepTheirKeys_data() {
  QTest::addColumn<QString>("control");
  QTest::newRow("tape") << "Text1";
  QTest::newRow("memory list") << "List1";
}

void TypedKeysTest::theTapeAndTheListKeepTheirKeys() {
  QFETCH(QString, control);
  // Leaves 5 in the memory list and 7 on the display, so a key that leaked through to a command
  // would disturb one or the other.
  driver_->click(QStringLiteral("5 add 7"));
  const QString shown = driver_->display();
  const QString tapeBefore = driver_->tape();
  QWidget* typedInto = driver_->window().findChild<QWidget*>(control);
  typedInto->setFocus();
  typeIntoFocus(QStringLiteral("1+2<Enter><KP_Enter><Esc><Del><BS>=*<Ctrl:v>"));
  QCOMPARE(driver_->display(), shown);
  QCOMPARE(driver_->memoryEntries(), QStringList{QStringLiteral("5")});
  QCOMPARE(WindowDriver::focused(), control);
  // The tape takes text, so a change there proves that the keys arrived and were not simply lost.
  // The memory list has no such check.
  if (control == QLatin1String("Text1")) QVERIFY(driver_->tape() != tapeBefore);
}

// The focus sink's rule for A stands: it adds there and nowhere else.
void TypedKeysTest::aAddsOnlyOnTheFocusSink() {
  typeIntoFocus(QStringLiteral("a"));  // onto the key "1", which holds the focus at start
  QCOMPARE(driver_->memoryEntries(), QStringList());
  // The 4 moves the focus from the key "1" to the sink, which is why the A right after it adds.
  typeIntoFocus(QStringLiteral("4A"));
  QCOMPARE(driver_->memoryEntries(), QStringList{QStringLiteral("4")});

  driver_->click(QStringLiteral("log"));
  typeIntoFocus(QStringLiteral("a"));
  QCOMPARE(driver_->memoryEntries(), QStringList{QStringLiteral("4")});
  driver_->button(QStringLiteral("Command11"))->setFocus();  // Replace
  typeIntoFocus(QStringLiteral("A"));
  QCOMPARE(driver_->memoryEntries(), QStringList{QStringLiteral("4")});
}

// A digit and an operator with each: the typed character alone would run them.
void TypedKeysTest::otherKeysWithCtrlAltOrSuperDoNothing_data() {
  QTest::addColumn<QString>("typed");
  // Ctrl with C or V is absent because those two are commands; see copyAndPasteFromTheKeyboard.
  QTest::newRow("Ctrl") << "<Ctrl:1><Ctrl:+><Ctrl:a><Ctrl:x>";
  QTest::newRow("Alt") << "<Alt:2><Alt:+>";
  QTest::newRow("Super") << "<Super:3><Super:*>";
  QTest::newRow("Super and Shift, as a French layout types digits")
      << "<Super+Shift:4><Super+Shift:->";
}

void TypedKeysTest::otherKeysWithCtrlAltOrSuperDoNothing() {
  QFETCH(QString, typed);
  CountingBell bell;
  driver_->window().ringOnRefusal(bell);
  // The 5 gives the keys something to change and puts the focus on the sink, where a bare A would
  // add to the list.
  typeIntoFocus(QStringLiteral("5"));
  const QString before = stateOf(*driver_);
  typeIntoFocus(typed);
  QCOMPARE(stateOf(*driver_), before);
  QCOMPARE(driver_->memoryEntries(), QStringList());
  // A key that means nothing is ignored in silence; the bell is for input that is refused.
  QCOMPARE(bell.rings, 0);
}

void TypedKeysTest::copyAndPasteFromTheKeyboard() {
  typeIntoFocus(QStringLiteral("42<Ctrl:c>"));
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("42"));
  QApplication::clipboard()->setText(QStringLiteral("17"));
  // The paste supplies the second operand, 42 + 17 = 59. The capital C checks that copying does
  // not depend on the letter's case.
  typeIntoFocus(QStringLiteral("+<Ctrl:v>=<Ctrl:C>"));
  QCOMPARE(driver_->display(), QStringLiteral("59"));
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("59"));
}

// Fifty keys that arrive before the window gets to any of them, keys held
// down among them, as a fast typist or a tool types: each acts once, in order.
void TypedKeysTest::aBurstOfKeysActsOncePerKeyInOrder() {
  const QString typed = QStringLiteral("99999999+11111111111-7777777*3/2=<BS><BS>1+666666666666=");
  const QList<KeyStroke> strokes = keyStrokes(typed);
  QCOMPARE(strokes.size(), 50);
  // The click settles the focus before the burst, as every event is posted to the one widget read
  // next. The clicked run starts with the same clear, so both windows have the same history.
  driver_->click(QStringLiteral("clear"));
  QWidget* sink = QApplication::focusWidget();
  for (qsizetype i = 0; i < strokes.size(); ++i) {
    const KeyStroke& s = strokes[i];
    // A stroke with the same text as the one before is sent as a repeat: the eight 9s become one
    // fresh press, seven repeats and a single release after the last.
    const bool held = i > 0 && strokes[i - 1].text == s.text;  // the keyboard's repeat
    // postEvent takes ownership of the event, which must therefore come from new, and only queues
    // it; nothing acts until processEvents below.
    QCoreApplication::postEvent(sink,
                                new QKeyEvent(QEvent::KeyPress, s.key, s.modifiers, s.text, held));
    // The test for the last stroke comes before strokes[i + 1] is read, so the index never runs
    // past the end.
    if (!held || i + 1 == strokes.size() || strokes[i + 1].text != s.text)
      QCoreApplication::postEvent(sink,
                                  new QKeyEvent(QEvent::KeyRelease, s.key, s.modifiers, s.text));
  }
  QCoreApplication::processEvents();
  const QString afterTyping = stateOf(*driver_);

  driver_ = std::make_unique<WindowDriver>();
  QVERIFY(driver_->ready());
  driver_->click(
      QStringLiteral("clear 9 9 9 9 9 9 9 9 plus 1 1 1 1 1 1 1 1 1 1 1 minus 7 7 7 7 7 7 7 "
                     "times 3 divide 2 equals backspace backspace 1 plus "
                     "6 6 6 6 6 6 6 6 6 6 6 6 equals"));
  QCOMPARE(afterTyping, stateOf(*driver_));
}

void TypedKeysTest::aDigitBeyondTheRangeIsRefusedWithTheBell() {
  CountingBell bell;
  driver_->window().ringOnRefusal(bell);
  // 308 nines stay just below 1e308, within a double's maximum of about 1.8e308, while a 309th
  // would make nearly 1e309. That last digit is dropped with one ring and the display keeps the
  // 308.
  typeIntoFocus(QString(309, QLatin1Char('9')));
  QCOMPARE(bell.rings, 1);
  QCOMPARE(driver_->display(), QString(308, QLatin1Char('9')));
}

void TypedKeysTest::aTypedKeyShowsItsButtonPressedForAMoment() {
  QPushButton* seven = driver_->button(QStringLiteral("number(7)"));
  typeIntoFocus(QStringLiteral("7"));
  // Checked before the event loop runs again, since the button comes up by itself; QTRY_VERIFY
  // then runs the loop until it does. The display reading 7 and not 77 shows that the pressed look
  // is no second click.
  QVERIFY(seven->isDown());
  QTRY_VERIFY(!seven->isDown());
  QCOMPARE(driver_->display(), QStringLiteral("7"));
}

void TypedKeysTest::eachKeyedButtonNamesItsKey_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("binding");
  QTest::addColumn<QString>("toolTip");
  QTest::newRow("digit") << "number(7)"
                         << "7"
                         << "Key: 7";
  QTest::newRow("point") << "number(10)"
                         << "."
                         << "Key: .";
  QTest::newRow("sign") << "number(11)"
                        << "F9"
                        << "Key: F9";
  QTest::newRow("power") << "number(16)"
                         << "^"
                         << "Key: ^";
  QTest::newRow("square") << "SqrNum"
                          << "²"
                          << "Key: ²";
  // The tooltip names both keys, but only Enter is announced as the binding.
  QTest::newRow("equals") << "equal"
                          << "Enter"
                          << "Key: Enter or =";
  QTest::newRow("back") << "back"
                        << "Backspace"
                        << "Key: Backspace";
  QTest::newRow("clear all") << "CE"
                             << "Esc"
                             << "Key: Esc";
  QTest::newRow("copy") << "Command13"
                        << "Ctrl+C"
                        << "Key: Ctrl+C";
  QTest::newRow("root has none") << "number(17)"
                                 << ""
                                 << "";
  QTest::newRow("functions have none") << "btnSin"
                                       << ""
                                       << "";
}

void TypedKeysTest::eachKeyedButtonNamesItsKey() {
  QFETCH(QString, button);
  // Empty for a button without a key. Its tooltip is empty too and may equal an empty description,
  // so the description check below lets such rows pass.
  QFETCH(QString, binding);
  QPushButton* key = driver_->button(button);
  QTEST(key->toolTip(), "toolTip");
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(key);
  QAccessibleActionInterface* actions = accessible->actionInterface();
  QVERIFY(actions);
  const QStringList bindings =
      actions->keyBindingsForAction(QAccessibleActionInterface::pressAction());
  // Joining compares the whole list at once: no binding gives an empty string, and an unexpected
  // second one would show up after a semicolon.
  QCOMPARE(bindings.join(QLatin1Char(';')), binding);
  // The key is said once, as the binding: the tooltip is no description.
  QVERIFY(accessible->text(QAccessible::Description) != key->toolTip() || binding.isEmpty());
  QCOMPARE(accessible->role(), QAccessible::Button);
  QCOMPARE(accessible->text(QAccessible::Name).isEmpty(), false);
}

// Supplies main() with a QApplication. The .moc include below is needed because the Q_OBJECT class
// is declared in a .cpp file.
QTEST_MAIN(TypedKeysTest)
#include "typed_keys_test.moc"
