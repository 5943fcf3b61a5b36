/*
 * Saves and prints the tape of a real main window and checks the results outside the program:
 * saved files byte for byte, and printed PDFs as text read back through pdftotext, which has to be
 * installed. Names for both go into `desk.dialogs` before Ctrl+S or Ctrl+P is pressed; an unset
 * save name stands for a cancelled dialog. Failures are read from the problems the dialogs kept,
 * together with proof that the old file and the tape are unchanged. Spoken messages come late, so
 * tests poll for those expected and wait out the settling time for those that must not come.
 */
#include "ui/windows/tape_output.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>

#include "program_output.h"
#include "support/as_ordinary_user.h"
#include "tape_desk.h"
#include "ui/accessibility/announcer.h"
#include "ui/widgets/tape_view.h"

namespace {

// The text of each page of a PDF, read back with pdftotext.
QStringList pdfPages(const QString& pdf) {
  // The last argument sends the text to standard output, and the encoding is named so that
  // accented letters can be compared.
  const auto text = programOutput({"pdftotext", "-enc", "UTF-8", QFile::encodeName(pdf), "-"});
  // A failed run gives no pages, which the caller's check of the page count turns into a test
  // failure.
  if (!text) return {};
  QStringList pages = QString::fromUtf8(*text).split(QChar('\f'));
  // pdftotext ends each page with a form feed, so three pages split into four pieces, the last one
  // empty. Just that piece goes; a blank page in the middle stays, for the caller to find.
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

QStringList nonEmptyLines(const QString& text) {
  QStringList lines = text.split(QChar('\n'));
  // A null QString equals an empty one, so this drops the empty lines. Lines of spaces stay.
  lines.removeAll(QString());
  return lines;
}

}  // namespace

// Save Tape As and Print Tape through the real main window.
class TapeOutputTest : public QObject {
  Q_OBJECT

 private slots:
  void savesTheTapeAsItStands();
  void proposesTheDocumentsFolderOrElseHome_data();
  void proposesTheDocumentsFolderOrElseHome();
  void aFailedSaveKeepsTheOldFileAndTheTape_data();
  void aFailedSaveKeepsTheOldFileAndTheTape();
  void cancellingSaveWritesNothing();
  void printsTheTapeInOrderAcrossPages();
  void anEmptyTapePrintsNothing();
  void printingWithoutItsModuleSaysWhy();
  void theTapesMenuEndsWithOpenSaveAndPrint();
};

void TapeOutputTest::savesTheTapeAsItStands() {
  TapeDesk desk;
  QVERIFY(desk.ready());
  QTemporaryDir folder;
  desk.driver.click("1 2 plus 3 equals");
  // No break at the end: the nines printed next continue this line, as the expected text has them.
  desk.writeAtTheEnd(QString::fromUtf8("Caf\u00E9 \u20AC 5, \u00FCber \U0001F600"));
  // The box wraps this line to its width, and those wraps must not turn up as breaks in the file.
  desk.tape().MyPrint(std::string(4'000, '9'));  // far wider than the box
  desk.driver.click("clear-all 2 times 2 equals");
  desk.writeAtTheEnd(QStringLiteral("two lines"));
  desk.tape().setFocus();
  QTest::keyClick(&desk.tape(), Qt::Key_Return, Qt::ShiftModifier);  // a break within a paragraph
  desk.writeAtTheEnd(QStringLiteral("in one paragraph, no final break"));
  desk.dialogs.fileName = folder.filePath(QStringLiteral("tape.txt"));
  QVERIFY(writeFile(*desk.dialogs.fileName, "an older file, longer than the tape will be"));

  desk.pressCtrl(Qt::Key_S);

  const QString expected = QStringLiteral("12 + 3\n") + tapeRule() +
                           QString::fromUtf8("\n15\nCaf\u00E9 \u20AC 5, \u00FCber \U0001F600") +
                           QString(4'000, QChar('9')) + "\n2 x 2\n" + tapeRule() +
                           "\n4\ntwo lines\nin one paragraph, no final break\n";
  QCOMPARE(fileBytes(*desk.dialogs.fileName), expected.toUtf8());
  // The tape's last line has no break, while the file ends with one; apart from that they are
  // equal.
  QCOMPARE(desk.driver.tape() + "\n", expected);  // the tape as it was
  QVERIFY(desk.dialogs.problems.isEmpty());
  QTRY_COMPARE(desk.spoken(), "Tape saved to " + *desk.dialogs.fileName);
}

void TapeOutputTest::proposesTheDocumentsFolderOrElseHome_data() {
  QTest::addColumn<bool>("hasDocuments");
  QTest::newRow("a documents folder") << true;
  QTest::newRow("no documents folder") << false;
}

void TapeOutputTest::proposesTheDocumentsFolderOrElseHome() {
  QFETCH(bool, hasDocuments);
  QTemporaryDir home;
  // Kept so that later tests find the environment as it was.
  const QByteArray homeBefore = qgetenv("HOME");
  const QByteArray configBefore = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", home.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());  // names no folders
  if (hasDocuments) QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));

  // Made after the variables are set, so that the window never sees the real home folder.
  TapeDesk desk;
  QVERIFY(desk.ready());
  desk.pressCtrl(Qt::Key_S);  // and cancel
  // Put back before the comparisons, because a failing one returns from the test at once.
  qputenv("HOME", homeBefore);
  qputenv("XDG_CONFIG_HOME", configBefore);
  // qgetenv gives a null array for a variable that was not set, and qputenv would leave it set but
  // empty, so it is removed again.
  if (configBefore.isNull()) qunsetenv("XDG_CONFIG_HOME");

  const QString expected = hasDocuments ? home.filePath(QStringLiteral("Documents")) : home.path();
  // The proposal is a file's path; only the folder that holds it is compared.
  QCOMPARE(QFileInfo(desk.dialogs.proposed_).absolutePath(), QDir(expected).absolutePath());
  QVERIFY(!QFileInfo::exists(desk.dialogs.proposed_));  // cancelled: nothing written
}

void TapeOutputTest::aFailedSaveKeepsTheOldFileAndTheTape_data() {
  QTest::addColumn<QString>("name");    // within a folder no one may write
  QTest::addColumn<QString>("reason");  // as the message gives it
  QTest::addColumn<bool>("asOrdinaryUser");
  // Permissions do not stop root, so this row has to run as an ordinary user to fail as expected.
  QTest::newRow("no permission") << "kept.txt"
                                 << "Permission denied" << true;
  QTest::newRow("a folder as the name") << "folder"
                                        << "Filename refers to a directory" << false;
  QTest::newRow("no such folder") << "missing/tape.txt"
                                  << "No such file or directory" << false;
}

void TapeOutputTest::aFailedSaveKeepsTheOldFileAndTheTape() {
  QFETCH(QString, name);
  QFETCH(QString, reason);
  QFETCH(bool, asOrdinaryUser);
  TapeDesk desk;
  QVERIFY(desk.ready());
  desk.driver.click("7 plus 8 equals");
  const QString tapeBefore = desk.driver.tape();
  QTemporaryDir scratch;
  const QString folder = scratch.filePath(QStringLiteral("closed"));
  // Makes the closed folder and, inside it, the folder that one row gives as the file's name.
  QVERIFY(QDir().mkpath(folder + "/folder"));
  const QString kept = folder + "/kept.txt";
  // Written while the folder still allows it; the permissions are taken away just below.
  QVERIFY(writeFile(kept, "the file saved before\n"));
  // Reading and entering stay allowed, so the old file can be compared and the folder listed, but
  // no new file can be made or renamed in it by an ordinary user.
  const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                        QFileDevice::ExeOther;
  QVERIFY(QFile::setPermissions(folder, readOnly));
  desk.dialogs.fileName = folder + "/" + name;

  {
    // Lasts for the key press only; the checks and the change of permissions after it run as the
    // original user.
    std::optional<AsOrdinaryUser> user;
    if (asOrdinaryUser) user.emplace();
    desk.pressCtrl(Qt::Key_S);
  }

  QCOMPARE(desk.dialogs.problems.size(), 1);
  const QString problem = desk.dialogs.problems.front();
  QVERIFY2(problem.contains(QString::fromUtf8("\u201C") + *desk.dialogs.fileName +
                            QString::fromUtf8("\u201D")),
           qPrintable(problem));
  QVERIFY2(problem.contains(reason), qPrintable(problem));
  QCOMPARE(fileBytes(kept), QByteArray("the file saved before\n"));
  // Hidden entries are listed too, since a temporary file may have a name starting with a dot. The
  // list comes sorted by name.
  QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
           QStringList({"folder", "kept.txt"}));  // no temporary file left behind
  QCOMPARE(desk.driver.tape(), tapeBefore);
  // Without the right to write, the temporary folder could not remove what this one holds when the
  // test ends.
  QVERIFY(QFile::setPermissions(folder, readOnly | QFileDevice::WriteOwner));
  QTest::qWait(2 * static_cast<int>(tallyfern::Announcer::kSettle.count()));
  QVERIFY(!desk.spoken().startsWith(QStringLiteral("Tape saved")));
}

void TapeOutputTest::cancellingSaveWritesNothing() {
  TapeDesk desk;
  QVERIFY(desk.ready());
  desk.driver.click("1 plus 1 equals");
  desk.pressCtrl(Qt::Key_S);  // the dialog answers no file
  // Shows that the save dialog was really asked, so the silence checked below comes from
  // cancelling and not from a key that did nothing.
  QVERIFY(!desk.dialogs.proposed_.isEmpty());
  QVERIFY(desk.dialogs.problems.isEmpty());
  QTest::qWait(2 * static_cast<int>(tallyfern::Announcer::kSettle.count()));
  QVERIFY(!desk.spoken().startsWith(QStringLiteral("Tape saved")));
}

void TapeOutputTest::printsTheTapeInOrderAcrossPages() {
  TapeDesk desk;
  QVERIFY(desk.ready());
  QTemporaryDir folder;
  desk.dialogs.pdfFile = folder.filePath(QStringLiteral("tape.pdf"));
  desk.driver.click("1 2 plus 3 equals");
  desk.writeAtTheEnd(QString::fromUtf8("note: caf\u00E9 \u00FCber"));
  for (int line = 1; line <= 200; ++line) desk.tape().MyPrint("line " + std::to_string(line));
  // 300 digits, too wide for one row of the page. Their repeating pattern would show a digit lost
  // where the line wraps.
  const QString wide = QStringLiteral("0123456789").repeated(30);  // wraps into rows
  desk.tape().MyPrint(wide.toStdString());
  desk.driver.click("2 times 2 equals");

  desk.pressCtrl(Qt::Key_P);

  QVERIFY(desk.dialogs.problems.isEmpty());
  const QStringList pages = pdfPages(desk.dialogs.pdfFile);
  // Three pages at least give a first, a middle and a last one to check.
  QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
  QStringList printed;
  for (int page = 0; page < pages.size(); ++page) {
    QStringList rows = nonEmptyLines(pages[page]);
    QVERIFY(!rows.isEmpty());
    // Takes the footer off as it checks it, for instance "Page 1 of 3", so that the rows left are
    // the tape's text alone.
    QCOMPARE(rows.takeLast(), QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages.size()));
    // The wide line's rows stay together on one page.
    if (std::any_of(rows.cbegin(), rows.cend(),
                    [&wide](const QString& row) { return row.startsWith(wide.left(20)); }))
      QVERIFY(rows.join(QString()).contains(wide));
    printed += rows;
  }
  QStringList lines = nonEmptyLines(desk.driver.tape());
  // Joined without breaks, because the wide line covers several rows in print but is one line on
  // the tape. Equal text means that nothing is missing, repeated or out of order across the pages.
  QCOMPARE(printed.join(QString()), lines.join(QString()));
  // The wide line is in no single row, so it is left out before each other line is looked for as a
  // row of its own.
  lines.removeAll(wide);
  for (const QString& line : lines) QVERIFY2(printed.contains(line), qPrintable(line));
  QTRY_COMPARE(desk.spoken(), QStringLiteral("Tape printed, %1 pages").arg(pages.size()));
}

void TapeOutputTest::anEmptyTapePrintsNothing() {
  TapeDesk desk;
  QVERIFY(desk.ready());
  QTemporaryDir folder;
  // A file name is given so that a print made by mistake would leave a file to find.
  desk.dialogs.pdfFile = folder.filePath(QStringLiteral("tape.pdf"));
  // A tape with breaks but no text counts as empty.
  desk.writeAtTheEnd(QStringLiteral("\n\n"));  // only line breaks
  desk.pressCtrl(Qt::Key_P);
  QCOMPARE(desk.dialogs.notices, QStringList("The tape is empty: there is nothing to print."));
  QVERIFY(!QFile::exists(desk.dialogs.pdfFile));
}

void TapeOutputTest::printingWithoutItsModuleSaysWhy() {
  TapeDesk desk;
  QVERIFY(desk.ready());
  QTemporaryDir folder;
  // Replaces the folder that the desk set with an empty one, where no module can be found.
  desk.window().tapeOutput().loadPrintModuleFrom(folder.path());
  desk.driver.click("1 plus 1 equals");
  desk.pressCtrl(Qt::Key_P);
  QCOMPARE(desk.dialogs.problems.size(), 1);
  QVERIFY2(desk.dialogs.problems.front().startsWith(QStringLiteral("Printing is not available: ")),
           qPrintable(desk.dialogs.problems.front()));
}

void TapeOutputTest::theTapesMenuEndsWithOpenSaveAndPrint() {
  TapeDesk desk;
  QVERIFY(desk.ready());
  desk.driver.click("1 plus 1 equals");
  QStringList entries;
  // The menu runs an event loop of its own, and sendEvent below does not return until it closes.
  // The timer is therefore set first; it fires inside that loop, notes the entries and closes the
  // menu.
  QTimer::singleShot(0, [&entries] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // With no menu open the list stays empty, and the check of its size fails.
    if (!menu) return;
    for (const QAction* action : menu->actions())
      entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    menu->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                          desk.tape().mapToGlobal(QPoint(5, 5)));
  // Sent to the viewport, the part of a scrolling widget that receives its context menu events.
  QApplication::sendEvent(desk.tape().viewport(), &event);
  QVERIFY2(entries.size() > 5, qPrintable(entries.join(", ")));
  // The box's usual entries are still there, and there once: the tape's own are added to them.
  QVERIFY2(entries.filter(QStringLiteral("Select All")).size() == 1,
           qPrintable(entries.join(", ")));
  // The last four entries: a separator and the three commands in their order.
  QCOMPARE(entries.mid(entries.size() - 4), QStringList({"-", QString::fromUtf8("Open Tape\u2026"),
                                                         QString::fromUtf8("Save Tape As\u2026"),
                                                         QString::fromUtf8("Print Tape\u2026")}));
}

// Supplies main with a QApplication. The include after it brings in the meta-object code, needed
// because the test class is declared in a source file and not in a header.
QTEST_MAIN(TapeOutputTest)
#include "tape_output_test.moc"
