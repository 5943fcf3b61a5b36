/*
 * Replaces the tape with the text of a chosen file, in one pass through open(): ask about unsaved
 * changes, ask for a file, read it, then swap the text, record the file and say the result. A
 * cancel or a problem before the swap ends the command with the tape's text as it was. The
 * dialogs, the start folder and the record of unsaved changes come from TapeOutput, so opening and
 * saving share one state.
 */
#include "ui/windows/tape_opening.h"

#include <QAction>
#include <QDir>
#include <QTextDocument>
#include <QWidget>

#include "ui/accessibility/announcer.h"
#include "ui/widgets/tape_view.h"
#include "ui/windows/tape_output.h"

namespace tallyfern {
namespace {

QString quoted(const QString& text) { return QString::fromUtf8("\u201C%1\u201D").arg(text); }

}  // namespace

TapeOpening::TapeOpening(TapeView& tape, Announcer& announcer, QWidget& window, TapeOutput& output)
    : QObject(&window),
      tape_(tape),
      announcer_(announcer),
      window_(window),
      output_(output),
      action_(new QAction(tr("Open Tape\u2026"), &window)) {
  action_->setObjectName(QStringLiteral("mnuOpenTape"));
  action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  action_->setShortcutContext(Qt::WindowShortcut);
  // Being the action's parent is not enough: a shortcut answers only once its action is added to a
  // widget.
  window.addAction(action_);
  connect(action_, &QAction::triggered, this, &TapeOpening::open);
}

QString TapeOpening::title() { return tr("Open Tape"); }

void TapeOpening::open() {
  if (!mayReplaceTape()) return;
  TapeOutputDialogs& dialogs = output_.dialogs();
  const std::optional<QString> chosen = dialogs.openFileName(&window_, output_.openFolder());
  if (!chosen) return;
  const QString shown = QDir::toNativeSeparators(*chosen);
  const auto read = readTapeFile(filePathOf(*chosen).string(), TapeView::kLimits);
  if (const auto* problem = std::get_if<TapeFileProblem>(&read)) {
    refuse(shown, *problem);
    return;
  }
  const ReadTape& opened = std::get<ReadTape>(read);
  tape_.replaceText(opened.text);
  // Must follow replaceText: new text makes the document emit contentsChange, which TapeOutput
  // notes as a change. The other way round, a freshly opened tape would count as unsaved.
  output_.document().savedOrOpened(filePathOf(*chosen));
  announcer_.sayResult(opened.lines == 1
                           ? tr("Tape opened from %1, 1 line").arg(shown)
                           : tr("Tape opened from %1, %2 lines").arg(shown).arg(opened.lines));
  tellWhatWasLeftOut(shown, opened);
}

// Asked only where something would be lost: a tape with text that changed
// since it was last saved or opened.
bool TapeOpening::mayReplaceTape() {
  // An emptied tape has nothing to lose, even though emptying it was itself a change.
  if (!output_.document().changedSinceSavedOrOpened() || tape_.document()->isEmpty()) return true;
  using Answer = TapeOutputDialogs::ChangesAnswer;
  switch (output_.dialogs().askAboutChanges(
      &window_, title(),
      tr("The tape has changes that were not saved. Save them before opening another tape?"))) {
    case Answer::Save:
      return output_.saveAs();  // a save cancelled or failed opens nothing
    case Answer::Discard:
      return true;
    case Answer::Cancel:
      break;
  }
  return false;
}

void TapeOpening::refuse(const QString& shownName, const TapeFileProblem& problem) {
  QString why;
  switch (problem.kind) {
    case TapeFileProblem::Kind::CannotRead:
      why = QString::fromStdString(problem.reason);
      break;
    case TapeFileProblem::Kind::NotAFile:
      why = tr("it is a device or a pipe, not a file");
      break;
    case TapeFileProblem::Kind::NotText: {
      // The offset counts from 0 and the message from 1: a bad first byte has offset 0 and is told
      // as byte 1.
      const QString byte = QString::number(problem.notText.offset + 1);
      why = problem.notText.reason == NotText::Reason::ZeroByte
                ? tr("it is not a text file (byte %1 is a zero byte)").arg(byte)
                : tr("it is not UTF-8 text (byte %1 is not part of a UTF-8 character), and "
                     "tapes are read in UTF-8, as they are saved")
                      .arg(byte);
      break;
    }
  }
  // Both values go in with one arg call, so a file name that itself holds %2 is not filled in with
  // the reason.
  output_.dialogs().tellProblem(
      &window_, title(),
      tr("%1 could not be opened: %2. The tape is unchanged.").arg(quoted(shownName), why));
}

void TapeOpening::tellWhatWasLeftOut(const QString& shownName, const ReadTape& read) {
  if (!read.startLeftOut && read.linesCut == 0) return;
  QStringList told;
  if (read.startLeftOut) {
    told << tr("The tape holds at most %L1 characters: the start of %2 was left out.")
                .arg(TapeView::kMostCharacters)
                .arg(quoted(shownName));
  }
  if (read.linesCut > 0) {
    // One arg call fills each place of the same number, so the limit is passed once though the
    // sentence shows it twice. The L writes it with the locale's digit grouping.
    told << (read.linesCut == 1
                 ? tr("A line longer than %L1 characters kept only its last %L1.")
                       .arg(TapeView::kLongestLine)
                 : tr("%1 lines longer than %L2 characters kept only their last %L2.")
                       .arg(read.linesCut)
                       .arg(TapeView::kLongestLine));
  }
  output_.dialogs().tellNotice(&window_, title(), told.join(QLatin1Char(' ')));
}

}  // namespace tallyfern
