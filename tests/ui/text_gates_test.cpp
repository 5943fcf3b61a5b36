/*
 * Checks the character limit of line edits and the line and size bounds of the tape along the
 * different ways text can come in. write() is the shared entry: it takes a path by name and
 * carries it out on either kind of box, so a data row needs little more than the path, a position,
 * the input and the expected text. The limit is tested on bare boxes and on those of the tool
 * windows. The tape is tested with its accessibility interface installed first, and afterwards
 * with appended lines as well.
 */
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTextBlock>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "ui/accessibility/tape_accessible.h"
#include "ui/text/character_limit.h"
#include "ui/widgets/tape_view.h"
#include "window_driver.h"

using tallyfern::CharacterLimit;
using tallyfern::TapeView;

// Every way text reaches a text box or the tape holds their limits: typing,
// paste, drop, undo, and the accessibility interface through which screen
// readers and voice control write.
class TextGatesTest : public QObject {
  Q_OBJECT

 private slots:
  void boxLimitHoldsOnEveryPath_data();
  void boxLimitHoldsOnEveryPath();
  void aRefusedKeyLeavesTheUndoHistory();
  void aCharacterHasABoundedSize_data();
  void aCharacterHasABoundedSize();
  void toolWindowBoxesHoldTheirLimitsForAssistiveTools_data();
  void toolWindowBoxesHoldTheirLimitsForAssistiveTools();
  void tapeBoundsHoldOnEveryPath_data();
  void tapeBoundsHoldOnEveryPath();
};

namespace {

// One character to the user but two UTF-16 units in a QString, so it tells a count of characters
// from a count of units.
const QString kSmile = QString::fromUtf8("\U0001F600");
// A combining accent: after a letter it adds a unit to the string but no further character.
const QString kAcute = QString(QChar(0x0301));

// Null when the widget has no accessible interface or has one that cannot edit text. The insert,
// replace and delete paths of write() need a widget that does give one.
QAccessibleEditableTextInterface* editable(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible ? accessible->editableTextInterface() : nullptr;
}

// Writes into a text box or the tape along one of the ways text comes in.
// `at` is where the caret stands, or where an assistive tool writes;
// `length` how much it replaces or deletes.
void write(QWidget* box, const QString& path, int at, int length, const QString& input) {
  // At most one of these casts succeeds, and the result tells the two kinds of box apart from here
  // on.
  auto* line = qobject_cast<QLineEdit*>(box);
  auto* tape = qobject_cast<QPlainTextEdit*>(box);
  if (line) line->setCursorPosition(at);
  if (tape) {
    // textCursor() returns a copy, so the moved caret takes effect only once it is set back.
    QTextCursor caret = tape->textCursor();
    caret.setPosition(at);
    tape->setTextCursor(caret);
  }
  box->setFocus();
  if (path == "type") {
    // One key event is sent for each UTF-16 unit, so the typed inputs in the tables keep to
    // characters of a single unit.
    for (const QChar c : input) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, c, {});
  } else if (path == "paste") {
    QApplication::clipboard()->setText(input);
    QTest::keySequence(box, QKeySequence::Paste);
  } else if (path == "drop") {
    QMimeData dragged;
    dragged.setText(input);
    // A box's short text ends left of its right edge.
    const QPoint point = tape ? tape->cursorRect().center() : QPoint(box->width() - 3, 5);
    // The tape is a scroll area: its viewport receives drag events, and cursorRect() is given in
    // the viewport's coordinates. A line edit receives them itself.
    QWidget* target = tape ? tape->viewport() : box;
    // The enter event goes first, as in a real drag, where a widget is offered the data before
    // anything is dropped.
    QDragEnterEvent enter(point, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(point, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
  } else if (path == "accessible set") {
    // This replaces the whole text, so `at` and `length` play no part.
    QAccessible::queryAccessibleInterface(box)->setText(QAccessible::Value, input);
  } else if (path == "accessible insert") {
    editable(box)->insertText(at, input);
  } else if (path == "accessible replace") {
    // The interface wants an end offset rather than a length, hence the sum.
    editable(box)->replaceText(at, at + length, input);
  } else if (path == "accessible delete") {
    editable(box)->deleteText(at, at + length);
  } else {
    // QFAIL records the failure but returns from write() only; the calling test goes on to its own
    // checks.
    QFAIL(qPrintable("no such path: " + path));
  }
}

// Counts UTF-16 units between line breaks, without the breaks themselves; an empty text gives 0.
qsizetype longestLine(const QString& text) {
  qsizetype longest = 0;
  for (const QStringView line : QStringView(text).split(QChar('\n')))
    longest = std::max(longest, line.size());
  return longest;
}

}  // namespace

void TextGatesTest::boxLimitHoldsOnEveryPath_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("path");
  QTest::addColumn<int>("at");
  QTest::addColumn<int>("length");
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("after");  // in a box of three characters

  QTest::newRow("typed into a full box") << "000"
                                         << "type" << 3 << 0 << "777"
                                         << "000";
  QTest::newRow("typed until full") << "1"
                                    << "type" << 1 << 0 << "234"
                                    << "123";
  QTest::newRow("pasted") << "1"
                          << "paste" << 1 << 0 << "234"
                          << "123";
  // Two of three places are taken, so only the "2" of "2345" goes in. The "9" behind the caret is
  // not pushed out.
  QTest::newRow("pasted within") << "19"
                                 << "paste" << 1 << 0 << "2345"
                                 << "129";
  QTest::newRow("dropped") << "1"
                           << "drop" << 1 << 0 << "234"
                           << "123";
  QTest::newRow("set, beginning with the old text") << "000"
                                                    << "accessible set" << 0 << 0 << "0006"
                                                    << "000";
  QTest::newRow("set anew") << "000"
                            << "accessible set" << 0 << 0 << "1234"
                            << "123";
  // The expected text is that of a "1" inserted before the old text and refused for lack of room,
  // not that of a fresh text cut to "100".
  QTest::newRow("set, ending with the old text") << "000"
                                                 << "accessible set" << 0 << 0 << "1000"
                                                 << "000";
  QTest::newRow("inserted") << "000"
                            << "accessible insert" << 3 << 0 << "99999"
                            << "000";
  QTest::newRow("inserted in front") << "0"
                                     << "accessible insert" << 0 << 0 << "12345"
                                     << "120";
  // Taking out one "0" frees one place, so only the "1" of "12" fits in front of the remaining
  // "00".
  QTest::newRow("replaced") << "000"
                            << "accessible replace" << 0 << 1 << "12"
                            << "100";
  QTest::newRow("deleted") << "123"
                           << "accessible delete" << 0 << 1 << ""
                           << "23";
  // One digit and two smiles fill the box with three characters, though they take five units.
  QTest::newRow("whole characters of a paste")
      << "1"
      << "paste" << 1 << 0 << kSmile + kSmile + kSmile << "1" + kSmile + kSmile;
  QTest::newRow("accents stay on their letters")
      << ""
      << "accessible set" << 0 << 0 << ("e" + kAcute).repeated(4) << ("e" + kAcute).repeated(3);
  // The edit starts inside the character "é" that the pasted accent completes.
  QTest::newRow("an edit inside a character the paste completes")
      << "abe"
      << "paste" << 3 << 0 << kAcute + "x"
      << "ab" + ("e" + kAcute);
  // Of the two halves of a flag, the box holds the first; the paste brings
  // the second and another flag.
  const QString d = QString::fromUtf8("\U0001F1E9"), e = QString::fromUtf8("\U0001F1EA");
  const QString frenchFlag = QString::fromUtf8("\U0001F1EB\U0001F1F7");
  // Two regional indicators together count as one character. The box holds "a", "b" and half a
  // flag, which makes three; the second half joins the first and the count stays at three, while
  // the next flag would be a fourth. The caret is at 4 because the first half takes two units.
  QTest::newRow("a flag the paste completes")
      << "ab" + d << "paste" << 4 << 0 << e + frenchFlag << "ab" + d + e;
  // The box is full, yet the accent is let in because it adds no character, unlike the "777" of
  // the first row.
  QTest::newRow("a completing accent into a full box")
      << "abe"
      << "type" << 3 << 0 << kAcute << "ab" + ("e" + kAcute);
}

void TextGatesTest::boxLimitHoldsOnEveryPath() {
  QFETCH(QString, before);
  QFETCH(QString, path);
  QFETCH(int, at);
  QFETCH(int, length);
  QFETCH(QString, input);
  QLineEdit box(before);
  new CharacterLimit(3, &box);
  box.show();
  write(&box, path, at, length, input);
  QTEST(box.text(), "after");
  // Characters are counted rather than units, as three accented letters are six units long and
  // still within the limit.
  QVERIFY(CharacterLimit::characterCount(box.text()) <= 3);
  QTest::keyClicks(&box, "5");  // typing goes on within the limit
  QVERIFY(CharacterLimit::characterCount(box.text()) <= 3);
}

// The fourth key is refused, so one undo must take back something that was accepted. If the
// refused key had left a step of its own in the history, that undo would be spent on it and three
// digits would remain.
void TextGatesTest::aRefusedKeyLeavesTheUndoHistory() {
  QLineEdit box;
  new CharacterLimit(3, &box);
  QTest::keyClicks(&box, "1234");
  QCOMPARE(box.text(), "123");
  box.undo();
  QVERIFY(box.text().size() < 3);
}

void TextGatesTest::aCharacterHasABoundedSize_data() {
  QTest::addColumn<QString>("character");
  // The letter and its accents make 32,767 units, the most a QLineEdit takes by default, and still
  // count as one character.
  QTest::newRow("a letter under thousands of accents") << "e" + kAcute.repeated(32'766);
  QTest::newRow("emoji joined by zero-width joiners")
      << (kSmile + QChar(0x200D)).repeated(7'281) + kSmile;
  QTest::newRow("Hangul leading jamo") << QString(30'000, QChar(0x1100));
}

// A limit on the count alone would let these inputs in whole, as each is a single character, so
// the size in units is checked too. What is kept must be the beginning of the input and still
// count as one.
void TextGatesTest::aCharacterHasABoundedSize() {
  QFETCH(QString, character);
  for (const QString path : {"paste", "accessible set"}) {
    QLineEdit box;
    new CharacterLimit(1, &box);
    write(&box, path, 0, 0, character);
    QVERIFY2(box.text().size() <= CharacterLimit::kLongestCharacter, qPrintable(path));
    QCOMPARE(CharacterLimit::characterCount(box.text()), 1);
    QVERIFY(character.startsWith(box.text()));
  }
}

void TextGatesTest::toolWindowBoxesHoldTheirLimitsForAssistiveTools_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("after");
  QTest::newRow("code") << "frmChar"
                        << "Text1"
                        << "0006"
                        << "000";
  QTest::newRow("character") << "frmChar"
                             << "Text2"
                             << "WXYZ"
                             << "W";
  // A "1" and three smiles are the four characters this box keeps, at seven units.
  QTest::newRow("n") << "frmFactor"
                     << "Text4"
                     << "1" + kSmile.repeated(4) << "1" + kSmile.repeated(3);
  QTest::newRow("s") << "frmFactor"
                     << "Text5"
                     << "123456"
                     << "1234";
  QTest::newRow("a") << "frmFactor"
                     << "Text1" << ("e" + kAcute).repeated(6) << ("e" + kAcute).repeated(5);
  QTest::newRow("b") << "frmFactor"
                     << "Text2"
                     << "00000123"
                     << "00000";
  // Of 20,005 digits the first five stay.
  QTest::newRow("c") << "frmFactor"
                     << "Text3"
                     << "1" + QString(20'004, '2') << "12222";
}

void TextGatesTest::toolWindowBoxesHoldTheirLimitsForAssistiveTools() {
  QFETCH(QString, window);
  QFETCH(QString, box);
  QFETCH(QString, input);
  WindowDriver driver;
  QVERIFY(driver.ready());
  // The table names two windows only, so any name other than frmChar is opened with "factor".
  driver.click(window == "frmChar" ? "char" : "factor");
  auto* opened = WindowDriver::toolWindow(qPrintable(window));
  QVERIFY(opened);
  auto* edit = opened->findChild<QLineEdit*>(box);
  QVERIFY(edit);
  write(edit, "accessible set", 0, 0, input);
  QTEST(edit->text(), "after");
  // The first write has filled the box, so this insertion and the keys after it must leave the
  // text as it is.
  write(edit, "accessible insert", 0, 0, input);
  QTEST(edit->text(), "after");
  QTest::keyClicks(edit, "777");
  QTEST(edit->text(), "after");
  if (box == "Text1" && window == "frmChar") {  // the label follows only the text kept
    // U+2406 is the Unicode picture for control code 6, which the label would show had the cut-off
    // 6 of "0006" been taken as the code.
    QVERIFY(opened->findChild<QLabel*>("Label3")->text() != QString(QChar(0x2406)));
  }
}

void TextGatesTest::tapeBoundsHoldOnEveryPath_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("path");
  QTest::addColumn<int>("at");
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("tail");  // how the tape ends

  constexpr qsizetype kLongest = TapeView::kLongestLine;
  const QString full(kLongest, '1');
  const QString million(1'000'000, '7');
  // Each line has nine characters. The ten extra lines more than make up for what the division
  // drops, so the text exceeds kMostCharacters by at least 82.
  const QString lines = QStringLiteral("12345678\n").repeated(TapeView::kMostCharacters / 9 + 10);
  // A line cut down keeps its end, so what is written at the start of a
  // full line is lost.
  for (const QString path : {"accessible insert", "paste", "drop"}) {
    const QByteArray name = path.toUtf8();
    QTest::newRow(name + ", one line of a million")
        << "" << path << 0 << million << QString(kLongest, '7');
    if (path != "drop")  // a drop lands where the pointer is, not at the caret
      QTest::newRow(name + ", at the start of a full line") << full << path << 0 << "abc" << full;
    // Three characters added at the end push three out at the start, and the line stays exactly at
    // the bound.
    QTest::newRow(name + ", at the end of a full line")
        << full << path << int{kLongest} << "abc" << full.sliced(3) + "abc";
    QTest::newRow(name + ", more than the tape holds") << "old\n"
                                                       << path << 4 << lines + "last"
                                                       << "12345678\nlast";
  }
  QTest::newRow("accessible set, one line of a million")
      << full << "accessible set" << 0 << million << QString(kLongest, '7');
  QTest::newRow("accessible set, more than the tape holds")
      << "old\n"
      << "accessible set" << 0 << lines + "last"
      << "12345678\nlast";
  // Replacing the first character leaves "a", a million sevens and kLongest - 1 ones on a single
  // line. Its last kLongest characters are one seven and those ones.
  QTest::newRow("accessible replace")
      << full << "accessible replace" << 0 << "a" + million << "7" + full.sliced(1);
  QTest::newRow("typed at the end of a full line")
      << full << "type" << int{kLongest} << "abc" << full.sliced(3) + "abc";
}

void TextGatesTest::tapeBoundsHoldOnEveryPath() {
  QFETCH(QString, before);
  QFETCH(QString, path);
  QFETCH(int, at);
  QFETCH(QString, input);
  QFETCH(QString, tail);
  tallyfern::installTapeAccessibility();
  TapeView tape;
  // The drop path aims at the caret's place in the viewport, so the tape is given a size and shown
  // before anything is written.
  tape.resize(200, 200);
  tape.show();
  tape.setPlainText(before);
  // The length of 1 matters only to the replace row, as the other paths in this table do not use
  // it.
  write(&tape, path, at, 1, input);
  const QString text = tape.toPlainText();
  QVERIFY(longestLine(text) <= TapeView::kLongestLine);
  QVERIFY(text.size() <= TapeView::kMostCharacters);
  // A row states only what has to survive at the end, so the tail is compared and not the whole
  // text.
  QVERIFY2(text.endsWith(tail), qPrintable(text.right(40)));

  // An append keeps to the bounds as well.
  tape.MyPrint(std::string(20'000, '3'));
  tape.MyPrint("1 + 2");
  const QString appended = tape.toPlainText();
  // The threes outnumber kLongestLine, so they push out whatever stood on the last line before
  // them. That is why the same ending holds for every row.
  QVERIFY(appended.endsWith(QString(TapeView::kLongestLine, '3') + "\n1 + 2\n"));
  QVERIFY(longestLine(appended) <= TapeView::kLongestLine);
  QVERIFY(appended.size() <= TapeView::kMostCharacters);
}

QTEST_MAIN(TextGatesTest)
#include "text_gates_test.moc"
