/*
 * Opens files on the tape of a real main window with Ctrl+O and checks what the tape, the
 * announcer and the scripted dialogs hold afterwards. A test puts its answers in `desk.dialogs`
 * before the key press, because the dialogs hand them back while the key is being handled. What
 * the program asked and said is then read from the same object, and a following Ctrl+S shows which
 * file name and which unsaved changes the tape still carries. Files live in temporary folders that
 * go with the test.
 */
#include <sys/stat.h>

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "support/as_ordinary_user.h"
#include "tape_desk.h"
#include "ui/windows/tape_opening.h"

using Answer = tallyfern::TapeOutputDialogs::ChangesAnswer;
using tallyfern::TapeView;

namespace {

// What a saved tape of a few calculations holds.
QByteArray savedTape() { return "12 + 3\n" + tapeRule().toUtf8() + "\n15\n"; }

// The tape as the box shows it, a line break after each line.
QString shownTape(const QByteArray& file) { return QString::fromUtf8(file); }

// A file of `bytes` in `folder`, opened on a new desk's tape.
QString openFileOf(TapeDesk& desk, const QTemporaryDir& folder, const QByteArray& bytes) {
  const QString name = folder.filePath(QStringLiteral("opened.txt"));
  // QVERIFY leaves its function with a plain return, which a function returning a QString cannot
  // do, so a failed setup ends the program here.
  if (!writeFile(name, bytes)) qFatal("cannot write %s", qPrintable(name));
  if (!desk.ready()) qFatal("the window never shows");
  desk.dialogs.openFile = name;
  desk.pressCtrl(Qt::Key_O);
  return name;
}

bool noMessageAnnouncedStartingWith(TapeDesk& desk, const QString& start) {
  // A message that must not come cannot be polled for. Twice the announcer's settling time lets a
  // message still held back come out before the last one is read.
  QTest::qWait(2 * static_cast<int>(tallyfern::Announcer::kSettle.count()));
  return !desk.spoken().startsWith(start);
}

}  // namespace

// Open Tape through the real main window, and Save after it.
class TapeOpenTest : public QObject {
  Q_OBJECT

 private slots:
  void aSavedTapeReopensAsItWasAndGoesOn();
  // Qt Test calls a slot ending in _data first, then runs the slot of the same name once for each
  // row it added.
  void readsEveryLineEnd_data();
  void readsEveryLineEnd();
  void keepsTheLinesOfTheFile();
  void asksBeforeReplacingChanges_data();
  void asksBeforeReplacingChanges();
  void asksNothingWhereNothingIsLost();
  void refusesAndKeepsTheTape_data();
  void refusesAndKeepsTheTape();
  void aFileBeyondTheTapesBoundsKeepsItsEnd();
  void savesAreNamedAfterTheDayGiven_data();
  void savesAreNamedAfterTheDayGiven();
};

void TapeOpenTest::aSavedTapeReopensAsItWasAndGoesOn() {
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("tape.txt"));
  QByteArray saved;
  {
    // The first desk lives in a block of its own, so its window is gone before the second one
    // opens the file and nothing but the file carries the tape over.
    TapeDesk desk;
    QVERIFY(desk.ready());
    desk.driver.click("1 2 plus 3 equals");
    // These characters take two, three and four bytes in UTF-8, and the last is a surrogate pair
    // in a QString.
    desk.writeAtTheEnd(QString::fromUtf8("Caf\u00E9 \u20AC 5, \u00FCber \U0001F600\n"));
    desk.tape().MyPrint(std::string(10'000, '9'));  // as long as a line may be
    desk.writeAtTheEnd(QStringLiteral("two lines"));
    desk.tape().setFocus();
    // Shift+Return puts a line separator into the paragraph instead of starting a new one. The
    // file holds it as an ordinary line break, so the two halves count as two lines when it is
    // opened.
    QTest::keyClick(&desk.tape(), Qt::Key_Return, Qt::ShiftModifier);  // within one paragraph
    desk.writeAtTheEnd(QStringLiteral("in one paragraph, no final break"));
    desk.dialogs.fileName = file;
    desk.pressCtrl(Qt::Key_S);
    saved = fileBytes(file);
    QVERIFY(saved.size() > 10'000);
  }

  TapeDesk desk;
  QVERIFY(desk.ready());
  desk.driver.click("7 add clear-all 4 2");  // a memory entry, and 42 on the display
  // The clicks have messages of their own; they must be out before Open Tape, so that the message
  // read below is the one about opening.
  QTRY_VERIFY(!desk.window().findChild<tallyfern::Announcer*>()->isWaiting());
  desk.dialogs.openFile = file;
  desk.pressCtrl(Qt::Key_O);

  QCOMPARE(desk.driver.tape(), shownTape(saved));
  // Seven lines: three of the calculation, the accented one, the nines, and the two halves of the
  // broken paragraph.
  QTRY_COMPARE(desk.spoken(), "Tape opened from " + file + ", 7 lines");
  QVERIFY(desk.dialogs.problems.isEmpty());
  QVERIFY(desk.dialogs.notices.isEmpty());
  // Opening replaces the tape alone: the number being entered and the memory stay as the clicks
  // left them.
  QCOMPARE(desk.driver.display(), QStringLiteral("42"));
  QCOMPARE(desk.driver.memoryEntries(), QStringList("7"));
  QCOMPARE(desk.tape().textCursor().blockNumber(), 6);  // the last line, where the next goes
  QCOMPARE(desk.tape().verticalScrollBar()->value(), desk.tape().verticalScrollBar()->maximum());

  // Saved again unchanged, the same bytes; then the calculation goes on after it.
  desk.dialogs.fileName = folder.filePath(QStringLiteral("again.txt"));
  desk.pressCtrl(Qt::Key_S);
  // An opened file becomes the tape's own, so the next save proposes its name.
  QCOMPARE(desk.dialogs.proposed_, file);
  QCOMPARE(fileBytes(*desk.dialogs.fileName), saved);
  // The 42 still on the display is the first operand: 42 + 8 gives 50, written straight after the
  // opened text.
  desk.driver.click("plus 8 equals");
  QCOMPARE(desk.driver.tape(), shownTape(saved) + "42 + 8\n" + tapeRule() + "\n50\n");
}

void TapeOpenTest::readsEveryLineEnd_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::newRow("line feeds") << QByteArray("1\n2\n");
  QTest::newRow("carriage returns and line feeds") << QByteArray("1\r\n2\r\n");
  QTest::newRow("carriage returns") << QByteArray("1\r2\r");
  // The three octal escapes are the mark's bytes. An octal escape ends after three digits, so the
  // 1 that follows stays a character; a hexadecimal escape would have swallowed it.
  QTest::newRow("a byte-order mark, no final break") << QByteArray("\357\273\2771\n2");
}

void TapeOpenTest::readsEveryLineEnd() {
  QFETCH(QByteArray, file);
  QTemporaryDir folder;
  TapeDesk desk;
  openFileOf(desk, folder, file);
  // Every row comes to the same two lines. The last row has no final break in its file and gains
  // one here.
  QCOMPARE(desk.driver.tape(), QStringLiteral("1\n2\n"));
  desk.dialogs.fileName = folder.filePath(QStringLiteral("saved.txt"));
  desk.pressCtrl(Qt::Key_S);
  // Saving writes plain line feeds and no byte-order mark, whatever the opened file used.
  QCOMPARE(fileBytes(*desk.dialogs.fileName), QByteArray("1\n2\n"));
}

// Two noncharacters that the box would otherwise take for line breaks.
void TapeOpenTest::keepsTheLinesOfTheFile() {
  QTemporaryDir folder;
  TapeDesk desk;
  openFileOf(desk, folder, QByteArray("a\uFDD0b\uFDD1c\n"));
  // Each noncharacter becomes one replacement character, so the text keeps its length and its
  // single line.
  QCOMPARE(desk.driver.tape(), QString::fromUtf8("a\uFFFDb\uFFFDc\n"));
  // One block for the text and an empty one after its final break; a noncharacter taken for a
  // break would add another.
  QCOMPARE(desk.tape().document()->blockCount(), 2);
}

void TapeOpenTest::asksBeforeReplacingChanges_data() {
  QTest::addColumn<Answer>("answer");
  QTest::addColumn<bool>("saveChosen");  // in the save dialog, if it comes
  QTest::addColumn<bool>("saved");
  QTest::addColumn<bool>("opened");
  QTest::newRow("save") << Answer::Save << true << true << true;
  // Cancelling the save dialog has to cancel the opening too, or the changes would be lost after
  // the user chose to keep them.
  QTest::newRow("save, then cancel the save") << Answer::Save << false << false << false;
  // A file name is ready here and in the next row although no save is expected: a save made by
  // mistake would then leave a file, and the check for it would fail.
  QTest::newRow("discard") << Answer::Discard << true << false << true;
  QTest::newRow("cancel") << Answer::Cancel << true << false << false;
}

void TapeOpenTest::asksBeforeReplacingChanges() {
  QFETCH(Answer, answer);
  QFETCH(bool, saveChosen);
  QFETCH(bool, saved);
  QFETCH(bool, opened);
  QTemporaryDir folder;
  const QString other = folder.filePath(QStringLiteral("other.txt"));
  QVERIFY(writeFile(other, savedTape()));
  TapeDesk desk;
  QVERIFY(desk.ready());
  desk.driver.click("2 times 2 equals");
  const QString changed = desk.driver.tape();
  const QString saveTo = folder.filePath(QStringLiteral("changes.txt"));
  // Without a name the save dialog answers as if cancelled.
  if (saveChosen) desk.dialogs.fileName = saveTo;
  desk.dialogs.changesAnswer = answer;
  desk.dialogs.openFile = other;

  desk.pressCtrl(Qt::Key_O);

  QCOMPARE(desk.dialogs.questions,
           QStringList("The tape has changes that were not saved. Save them before opening "
                       "another tape?"));
  QCOMPARE(QFileInfo::exists(saveTo), saved);
  if (saved) QCOMPARE(shownTape(fileBytes(saveTo)), changed);
  // The question comes before the file dialog, so an answer that stops the opening leaves that
  // dialog unasked.
  QCOMPARE(desk.dialogs.opensAsked, opened ? 1 : 0);
  QCOMPARE(desk.driver.tape(), opened ? shownTape(savedTape()) : changed);
}

void TapeOpenTest::asksNothingWhereNothingIsLost() {
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("tape.txt"));
  QVERIFY(writeFile(file, savedTape()));
  TapeDesk desk;
  QVERIFY(desk.ready());
  desk.dialogs.openFile = file;
  desk.pressCtrl(Qt::Key_O);  // an empty tape
  desk.pressCtrl(Qt::Key_O);  // as it was opened
  desk.driver.click("1 plus 1 equals");
  desk.dialogs.fileName = folder.filePath(QStringLiteral("saved.txt"));
  desk.pressCtrl(Qt::Key_S);
  desk.pressCtrl(Qt::Key_O);  // as it was saved
  QCOMPARE(desk.dialogs.opensAsked, 3);
  QVERIFY2(desk.dialogs.questions.isEmpty(), qPrintable(desk.dialogs.questions.join(", ")));
  QCOMPARE(desk.dialogs.openFolder, folder.path());  // the last save's
  // The counterpart to the three silent openings: typed text is a change, so this opening asks
  // once. The dialogs answer Cancel by default, which ends it there.
  desk.writeAtTheEnd(QStringLiteral("typed"));
  desk.pressCtrl(Qt::Key_O);
  QCOMPARE(desk.dialogs.questions.size(), 1);
}

void TapeOpenTest::refusesAndKeepsTheTape_data() {
  QTest::addColumn<QString>("name");  // in a folder of its own, or a path of the system
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("reason");
  QTest::addColumn<bool>("asOrdinaryUser");  // whom the permissions stop, as they do not stop root
  // The length is given because a plain literal would end at its first zero byte. Seven bytes are
  // kept: 1, the line feed, four of the mark, and the zero, which is byte 7 as the message counts
  // from one.
  QTest::newRow("binary") << "tape.bin" << QByteArray("1\n\177ELF\0\0", 7)
                          << "it is not a text file (byte 7 is a zero byte)" << false;
  // E9 opens a three-byte character in UTF-8, but a line feed follows it, so the fault lies at
  // byte 4, after c, a and f.
  QTest::newRow("Latin-1") << "latin1.txt" << QByteArray("caf\xE9\n")
                           << "it is not UTF-8 text (byte 4 is not part of a UTF-8 character)"
                           << false;
  QTest::newRow("a folder") << "folder" << QByteArray() << "Is a directory" << false;
  QTest::newRow("no permission") << "closed.txt" << QByteArray("1\n") << "Permission denied"
                                 << true;
  // Empty bytes mean that no file is written, so this name leads nowhere.
  QTest::newRow("gone") << "gone.txt" << QByteArray() << "No such file or directory" << false;
  // Opening a pipe that no one writes to waits for a writer, so the kind of file has to be known
  // before it is opened for reading.
  QTest::newRow("a pipe") << "pipe" << QByteArray() << "it is a device or a pipe, not a file"
                          << false;
  // This device never reaches an end, so reading it whole would not finish.
  QTest::newRow("/dev/zero") << "/dev/zero" << QByteArray()
                             << "it is a device or a pipe, not a file" << false;
}

void TapeOpenTest::refusesAndKeepsTheTape() {
  QFETCH(QString, name);
  QFETCH(QByteArray, bytes);
  QFETCH(QString, reason);
  QFETCH(bool, asOrdinaryUser);
  QTemporaryDir folder;
  const QString path = name.startsWith('/') ? name : folder.filePath(name);
  // The row's name decides the rest: a folder, a pipe or a file without permissions is made below,
  // and other names get just their bytes, if they have some.
  if (!bytes.isEmpty()) QVERIFY(writeFile(path, bytes));
  if (name == QLatin1String("folder")) QVERIFY(QDir(folder.path()).mkdir(name));
  if (name == QLatin1String("pipe")) QCOMPARE(::mkfifo(QFile::encodeName(path), 0600), 0);
  if (name == QLatin1String("closed.txt")) QVERIFY(QFile::setPermissions(path, {}));
  TapeDesk desk;
  QVERIFY(desk.ready());
  desk.driver.click("7 plus 8 equals");
  const QString tapeBefore = desk.driver.tape();
  desk.dialogs.openFile = path;
  // The calculation left unsaved changes, so Open Tape asks first; Discard lets it go on to the
  // file that it must refuse.
  desk.dialogs.changesAnswer = Answer::Discard;

  {
    // Filled only for rows that need it, and destroyed at the end of the block, so the key press
    // alone runs under the other user.
    std::optional<AsOrdinaryUser> user;
    if (asOrdinaryUser) user.emplace();
    desk.pressCtrl(Qt::Key_O);
  }

  QCOMPARE(desk.dialogs.problems.size(), 1);
  const QString problem = desk.dialogs.problems.front();
  QVERIFY2(problem.startsWith(QString::fromUtf8("\u201C") + path +
                              QString::fromUtf8("\u201D could not be opened: ")),
           qPrintable(problem));
  QVERIFY2(problem.contains(reason), qPrintable(problem));
  QVERIFY2(problem.endsWith(QStringLiteral("The tape is unchanged.")), qPrintable(problem));
  QCOMPARE(desk.driver.tape(), tapeBefore);
  QVERIFY(noMessageAnnouncedStartingWith(desk, QStringLiteral("Tape opened")));
  // Still the tape's changes, still no file of its own.
  desk.dialogs.fileName.reset();
  // The save is cancelled; only the proposal matters. A proposal starting with "Tape " shows that
  // the refused file did not become the tape's own.
  desk.pressCtrl(Qt::Key_S);
  QVERIFY(QFileInfo(desk.dialogs.proposed_).fileName().startsWith(QStringLiteral("Tape ")));
  desk.dialogs.openFile.reset();
  desk.pressCtrl(Qt::Key_O);
  // One question came with the refused opening and one comes now: choosing Discard must not mark
  // the tape as saved when nothing replaced it.
  QCOMPARE(desk.dialogs.questions.size(), 2);
}

void TapeOpenTest::aFileBeyondTheTapesBoundsKeepsItsEnd() {
  QByteArray file;
  for (int line = 0; line < 40'000; ++line) file += QByteArray::number(line) + " + 1\n";
  // The 21 characters in front of the fives fall outside the part that is kept, so what remains of
  // this line is fives alone.
  const QByteArray longLine = "a long line's start, " + QByteArray(20'000, '5') + "\n";
  file += longLine + "the last line\n";
  QTemporaryDir folder;
  TapeDesk desk;
  const QString name = openFileOf(desk, folder, file);

  const QString tape = desk.driver.tape();
  QVERIFY(tape.size() <= TapeView::kMostCharacters);
  // The tape drops whole lines from its start. The longest of the numbered lines, such as "39999 +
  // 1" with its break, has 10 characters, so the room left over stays well under 20.
  QVERIFY(tape.size() > TapeView::kMostCharacters - 20);  // all that fits
  QVERIFY(tape.endsWith(QString(TapeView::kLongestLine, QChar('5')) + "\nthe last line\n"));
  // The first line kept must follow a break in the file; a remnant such as " + 1" would not be
  // found after one.
  QVERIFY(QString::fromUtf8(file).contains('\n' + tape.left(tape.indexOf('\n') + 1)));  // whole
  // The message groups digits as the locale does, so the expected numbers are formatted the same
  // way.
  const QLocale numbers;
  QCOMPARE(desk.dialogs.notices,
           QStringList(QString::fromUtf8("The tape holds at most %1 characters: the start of "
                                         "\u201C%2\u201D was left out. A line longer than %3 "
                                         "characters kept only its last %3.")
                           .arg(numbers.toString(TapeView::kMostCharacters), name,
                                numbers.toString(TapeView::kLongestLine))));
  QVERIFY(desk.dialogs.problems.isEmpty());
  // A tape filled to its bound must still take new lines at its end.
  desk.driver.click("1 plus 1 equals");
  QVERIFY(desk.driver.tape().endsWith("the last line\n1 + 1\n" + tapeRule() + "\n2\n"));
}

void TapeOpenTest::savesAreNamedAfterTheDayGiven_data() {
  QTest::addColumn<int>("month");
  QTest::addColumn<int>("day");
  QTest::addColumn<QString>("name");
  // A 14 cannot be a month, so swapping the two would show; the other row shows that single digits
  // are padded to two.
  QTest::newRow("day and month differ") << 12 << 14 << "Tape 2026-12-14.txt";
  QTest::newRow("day and month equal") << 3 << 3 << "Tape 2026-03-03.txt";
}

void TapeOpenTest::savesAreNamedAfterTheDayGiven() {
  QFETCH(int, month);
  QFETCH(int, day);
  QFETCH(QString, name);
  TapeDesk desk;
  QVERIFY(desk.ready());
  // Puts a fixed day in place of the current one, so the name does not depend on when the test
  // runs.
  desk.window().tapeOutput().readDaysFrom(
      [month, day] { return tallyfern::dayOf(QDate(2026, month, day)); });
  desk.pressCtrl(Qt::Key_S);  // and cancel
  // The dialogs keep the proposal before they answer, so a cancelled save still yields the name.
  QCOMPARE(QFileInfo(desk.dialogs.proposed_).fileName(), name);
}

QTEST_MAIN(TapeOpenTest)
#include "tape_open_test.moc"
