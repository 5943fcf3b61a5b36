#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

#include "tape/tape_document.h"
#include "ui/desktop/print_module.h"

class QAction;
class QDate;
class QWidget;

namespace tallyfern {

class Announcer;
class TapeOpening;
class TapeView;

// A file's name as the system takes it.
std::filesystem::path filePathOf(const QString& fileName);

// The calendar day of a date, as a save is named after it.
std::chrono::year_month_day dayOf(const QDate& date);

// How Open, Save and Print ask the user and report a problem: the desktop's
// file dialogs, the system's print dialog and message boxes. Tests answer in
// their place without opening a modal dialog.
class TapeOutputDialogs {
 public:
  enum class ChangesAnswer { Save, Discard, Cancel };

  virtual ~TapeOutputDialogs() = default;
  // The file to save to, or none when the user cancelled.
  virtual std::optional<QString> saveFileName(QWidget* parent, const QString& proposed);
  // The file to open, looked for in `folder`, or none when the user cancelled.
  virtual std::optional<QString> openFileName(QWidget* parent, const QString& folder);
  // Whether the tape's changes are saved or discarded before another takes its place.
  virtual ChangesAnswer askAboutChanges(QWidget* parent, const QString& title, const QString& text);
  virtual void tellNotice(QWidget* parent, const QString& title, const QString& text);
  // A PDF file to print to without asking; empty, the print dialog asks for a printer.
  virtual QString printToPdfFile() { return {}; }
  virtual void tellProblem(QWidget* parent, const QString& title, const QString& text);
  virtual void tellNothingToPrint(QWidget* parent, const QString& title, const QString& text);
};

// The tape's file commands: Save Tape As writes the tape's text to a file of
// the user's choosing, whole or not at all; Print Tape puts it on paper;
// Open Tape (TapeOpening) reads one back. Their actions sit in the tape's
// context menu and answer Ctrl+O, Ctrl+S and Ctrl+P anywhere in the window.
class TapeOutput final : public QObject {
  Q_OBJECT

 public:
  // Gives the day a save is named after.
  using Calendar = std::function<std::chrono::year_month_day()>;

  TapeOutput(TapeView& tape, Announcer& announcer, QWidget& window);
  ~TapeOutput() override;

  void open();
  // Whether the tape was saved.
  bool saveAs();
  void print();

  // Tests answer the dialogs; the output keeps them no longer than it lives.
  void answerDialogsWith(TapeOutputDialogs& dialogs) { dialogs_ = &dialogs; }
  TapeOutputDialogs& dialogs() const { return *dialogs_; }
  void loadPrintModuleFrom(const QString& folder) { printModule_.lookIn(folder); }
  // The system's date, unless tests give another.
  void readDaysFrom(Calendar calendar) { calendar_ = std::move(calendar); }

  // The file last saved or opened, and whether the tape changed since.
  TapeDocument& document() { return document_; }
  // The folder Open starts in: the last file's, else the documents folder.
  QString openFolder() const;

  QAction* openAction() const;
  QAction* saveAction() const { return save_; }
  QAction* printAction() const { return print_; }

 private:
  QString proposedSaveFile() const;
  // Writes the tape to `fileName`; the reason it could not, or none.
  std::optional<QString> write(const QString& fileName) const;

  TapeView& tape_;
  Announcer& announcer_;
  QWidget& window_;
  TapeOutputDialogs desktopDialogs_;
  TapeOutputDialogs* dialogs_ = &desktopDialogs_;
  Calendar calendar_;
  TapeDocument document_;
  PrintModule printModule_;
  TapeOpening* opening_;
  QAction* save_;
  QAction* print_;
};

}  // namespace tallyfern
