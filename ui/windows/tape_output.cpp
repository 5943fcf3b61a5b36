/*
 * Runs the tape's save and print commands and passes Open on to TapeOpening, which comes back for
 * the dialogs, the start folder and saveAs(). The text document's change signal marks document_ as
 * changed, and a finished save or open marks it as up to date; opening asks about unsaved changes
 * on that basis. Questions and problems go through dialogs_, successes through the announcer.
 */
#include "ui/windows/tape_output.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextDocument>
#include <algorithm>
#include <chrono>

#include "tape/tape_file.h"
#include "ui/accessibility/announcer.h"
#include "ui/widgets/tape_view.h"
#include "ui/windows/tape_opening.h"

namespace tallyfern {
namespace {

QString saveTitle() { return TapeOutput::tr("Save Tape As"); }
QString printTitle() { return TapeOutput::tr("Print Tape"); }

// The user's documents folder, or the home folder on a system that has none.
QString documentsFolder() {
  // Qt can name a documents folder that does not exist, so its presence is tested before it is
  // used.
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QDir(documents).exists() ? documents : QDir::homePath();
}

std::chrono::year_month_day systemToday() { return dayOf(QDate::currentDate()); }

// Undoes filePathOf. The two must keep to QFile's matching encode and decode, or names outside
// ASCII could change on the way.
QString fileNameOf(const std::filesystem::path& path) {
  return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

// The file dialogs offer text files first.
QString tapeFileFilter() { return TapeOutput::tr("Text files (*.txt);;All files (*)"); }

// Qt's file dialogs return an empty string on cancel; turning it into none keeps it from being
// taken for a file name.
std::optional<QString> chosenFile(const QString& chosen) {
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}

}  // namespace

std::filesystem::path filePathOf(const QString& fileName) {
  return QFile::encodeName(fileName).toStdString();
}

std::chrono::year_month_day dayOf(const QDate& date) {
  return {std::chrono::year(date.year()), std::chrono::month(static_cast<unsigned>(date.month())),
          std::chrono::day(static_cast<unsigned>(date.day()))};
}

std::optional<QString> TapeOutputDialogs::saveFileName(QWidget* parent, const QString& proposed) {
  return chosenFile(QFileDialog::getSaveFileName(parent, saveTitle(), proposed, tapeFileFilter()));
}

std::optional<QString> TapeOutputDialogs::openFileName(QWidget* parent, const QString& folder) {
  return chosenFile(
      QFileDialog::getOpenFileName(parent, TapeOpening::title(), folder, tapeFileFilter()));
}

TapeOutputDialogs::ChangesAnswer TapeOutputDialogs::askAboutChanges(QWidget* parent,
                                                                    const QString& title,
                                                                    const QString& text) {
  switch (QMessageBox::warning(parent, title, text,
                               QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                               QMessageBox::Save)) {
    case QMessageBox::Save:
      return ChangesAnswer::Save;
    case QMessageBox::Discard:
      return ChangesAnswer::Discard;
    // Escape and the box's close button count as Cancel, so leaving without an answer keeps the
    // tape.
    default:
      return ChangesAnswer::Cancel;
  }
}

void TapeOutputDialogs::tellNotice(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::information(parent, title, text);
}

void TapeOutputDialogs::tellProblem(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::warning(parent, title, text);
}

void TapeOutputDialogs::tellNothingToPrint(QWidget* parent, const QString& title,
                                           const QString& text) {
  QMessageBox::information(parent, title, text);
}

// The window is the parent of this object, the opening and the actions, and so deletes them.
// TapeOpening gets *this while save_ and print_ are still unset, as members are initialized in the
// order of their declaration; its constructor may store the reference but must not use those
// actions.
TapeOutput::TapeOutput(TapeView& tape, Announcer& announcer, QWidget& window)
    : QObject(&window),
      tape_(tape),
      announcer_(announcer),
      window_(window),
      calendar_(systemToday),
      opening_(new TapeOpening(tape, announcer, window, *this)),
      save_(new QAction(tr("Save Tape As\u2026"), &window)),
      print_(new QAction(tr("Print Tape\u2026"), &window)) {
  save_->setObjectName(QStringLiteral("mnuSaveTape"));
  save_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  print_->setObjectName(QStringLiteral("mnuPrintTape"));
  print_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  for (QAction* action : {save_, print_}) {
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
  }
  tape.addContextActions({opening_->action(), save_, print_});
  connect(save_, &QAction::triggered, this, &TapeOutput::saveAs);
  connect(print_, &QAction::triggered, this, &TapeOutput::print);
  // Signals that neither remove nor add characters are ignored. Passing this as context ends the
  // connection with the object, so the lambda does not outlive document_.
  connect(tape.document(), &QTextDocument::contentsChange, this,
          [this](int, int removed, int added) {
            if (removed > 0 || added > 0) document_.noteChange();
          });
}

TapeOutput::~TapeOutput() = default;

void TapeOutput::open() { opening_->open(); }

QAction* TapeOutput::openAction() const { return opening_->action(); }

QString TapeOutput::openFolder() const {
  return fileNameOf(document_.openFolder(filePathOf(documentsFolder())));
}

QString TapeOutput::proposedSaveFile() const {
  // The day is asked for at each save, so a program left running past midnight proposes the new
  // date.
  return fileNameOf(document_.proposedSaveFile(calendar_(), filePathOf(documentsFolder())));
}

bool TapeOutput::saveAs() {
  const std::optional<QString> chosen = dialogs_->saveFileName(&window_, proposedSaveFile());
  if (!chosen) return false;
  const QString shown = QDir::toNativeSeparators(*chosen);
  if (const std::optional<QString> reason = write(*chosen)) {
    dialogs_->tellProblem(&window_, saveTitle(),
                          tr("The tape could not be saved to \u201C%1\u201D: %2. The tape is "
                             "unchanged, and so is any file of that name.")
                              .arg(shown, *reason));
    return false;
  }
  // Reached only after a finished write: after a cancel or a failure the changes stay noted, and
  // an open that waits for this save stops on the false.
  document_.savedOrOpened(filePathOf(*chosen));
  announcer_.sayResult(tr("Tape saved to %1").arg(shown));
  return true;
}

std::optional<QString> TapeOutput::write(const QString& fileName) const {
  const std::string text = tapeFileText(tape_.tapeText());
  // QSaveFile writes to a temporary file that takes the target's place at commit. An early return
  // skips the commit, so an existing file keeps its content.
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  // A write the file system cut short (a full disk, a size limit) reports no
  // reason; writing on from there meets the error that gives one.
  const auto size = static_cast<qint64>(text.size());
  for (qint64 written = 0; written < size;) {
    const qint64 more = file.write(text.data() + written, size - written);
    // If a first write takes 60 of 100 bytes, the next one offers the other 40 from offset 60. A
    // result of 0 ends the loop as an error does, since repeating it might never finish.
    if (more <= 0) return file.errorString();
    written += more;
  }
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

void TapeOutput::print() {
  TapePrintRequest request;
  for (const std::string& line : tapeLines(tape_.tapeText()))
    request.lines << QString::fromStdString(line);
  // all_of is also true for no lines at all, so an empty list and one of blank lines both stop
  // here. A line holding just a space counts as something to print.
  if (std::all_of(request.lines.cbegin(), request.lines.cend(),
                  [](const QString& line) { return line.isEmpty(); })) {
    dialogs_->tellNothingToPrint(&window_, printTitle(),
                                 tr("The tape is empty: there is nothing to print."));
    return;
  }
  // Fetched after the check for text, so an empty tape is reported as empty even where the print
  // module gives no entry.
  const PrintTapeEntry printTape = printModule_.entry();
  if (!printTape) {
    dialogs_->tellProblem(&window_, printTitle(),
                          tr("Printing is not available: %1.").arg(printModule_.errorString()));
    return;
  }
  request.parent = &window_;
  request.pdfFile = dialogs_->printToPdfFile();
  TapePrintResult result;
  printTape(&request, &result);
  switch (result.outcome) {
    case TapePrintResult::Outcome::Printed:
      announcer_.sayResult(result.pages == 1 ? tr("Tape printed, 1 page")
                                             : tr("Tape printed, %1 pages").arg(result.pages));
      break;
    case TapePrintResult::Outcome::Cancelled:
      break;
    case TapePrintResult::Outcome::Failed:
      dialogs_->tellProblem(&window_, printTitle(),
                            tr("The tape could not be printed: %1.").arg(result.reason));
      break;
  }
}

}  // namespace tallyfern
