#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "ui/desktop/print_module.h"

class QAction;
class QWidget;

namespace tallyfern {

class Announcer;
class TapeView;

// How Save and Print ask the user and report a problem: the desktop's file
// dialog, the system's print dialog and message boxes. Tests answer in their
// place without opening a modal dialog.
class TapeOutputDialogs {
 public:
  virtual ~TapeOutputDialogs() = default;
  // The file to save to, or none when the user cancelled.
  virtual std::optional<QString> saveFileName(QWidget* parent, const QString& proposed);
  // A PDF file to print to without asking; empty, the print dialog asks for a printer.
  virtual QString printToPdfFile() { return {}; }
  virtual void tellProblem(QWidget* parent, const QString& title, const QString& text);
  virtual void tellNothingToPrint(QWidget* parent, const QString& title, const QString& text);
};

// Save Tape As and Print Tape: the tape's text to a file of the user's
// choosing, written whole or not at all, and the tape on paper. Their
// actions sit in the tape's context menu and answer Ctrl+S and Ctrl+P
// anywhere in the window.
class TapeOutput final : public QObject {
  Q_OBJECT

 public:
  TapeOutput(TapeView& tape, Announcer& announcer, QWidget& window);
  ~TapeOutput() override;

  void saveAs();
  void print();

  // Tests answer the dialogs; the output keeps them no longer than it lives.
  void answerDialogsWith(TapeOutputDialogs& dialogs) { dialogs_ = &dialogs; }
  void loadPrintModuleFrom(const QString& folder) { printModule_.lookIn(folder); }

  QAction* saveAction() const { return save_; }
  QAction* printAction() const { return print_; }

 private:
  // Writes the tape to `fileName`; the reason it could not, or none.
  std::optional<QString> write(const QString& fileName) const;

  TapeView& tape_;
  Announcer& announcer_;
  QWidget& window_;
  TapeOutputDialogs desktopDialogs_;
  TapeOutputDialogs* dialogs_ = &desktopDialogs_;
  PrintModule printModule_;
  QAction* save_;
  QAction* print_;
};

}  // namespace tallyfern
